#pragma once
// Lets the user drag a child widget within its parent by pressing the left
// mouse button on it with no Shift, Ctrl or Alt key held, as if it had a
// caption bar. The histogram box and the colour-scheme selector use it.

#include <QObject>
#include <QPoint>

class QWidget;

class ChildDrag : public QObject {
public:
    // Drags target when the mouse is pressed on handle (often the target itself).
    ChildDrag(QWidget* target, QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* target_;
    bool dragging_ = false;
    QPoint grab_;
};
