#pragma once
// A text label that reports mouse presses and releases with their button:
// the tabs, the intensity buttons and the small close labels.

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Background and text colours, as colour values (red in bits 0-7).
    void setColours(int32_t background, int32_t text);

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
