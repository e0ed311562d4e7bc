#pragma once
// A frame with a caption on its top border, as around each panel. The border
// can be switched off (the caption stays); the tag holds a short marker text.
// Small controls on the caption line can keep their distance from the
// frame's right edge when the frame is widened.

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    CaptionFrame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool border() const { return border_; }
    void setBorder(bool on);
    // Background and caption colours, as colour values (red in bits 0-7).
    void setColours(int32_t background, int32_t captionColour);
    // A child that keeps its present distance from the right edge when the
    // width changes.
    void keepAtRightEdge(QWidget* child);

    std::string tag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct RightAligned {
        QPointer<QWidget> child;
        int distance;   // from the frame's right edge to the child's left
    };
    std::vector<RightAligned> rightAligned_;
    QString caption_;
    bool border_ = true;
};
