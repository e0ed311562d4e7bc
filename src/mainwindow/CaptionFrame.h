#pragma once
// A frame with a caption on its top border, as around each panel. The border
// can be switched off (the caption stays); the tag holds a short marker text.

#include <QWidget>

#include <string>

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

    std::string tag;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool border_ = true;
};
