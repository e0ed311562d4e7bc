/*
 * Paints a captioned border and keeps registered children at a fixed distance from the right edge.
 * paintEvent() draws the border first and the caption over it, in the palette colours that
 * setColours() stores. keepAtRightEdge() records a distance once, and resizeEvent() turns it back
 * into a position.
 */
#include "mainwindow/CaptionFrame.h"

#include "platform/PictureSurface.h"

#include <QPainter>
#include <QResizeEvent>

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption)
{
    setAutoFillBackground(true);
}

void CaptionFrame::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void CaptionFrame::setBorder(bool on)
{
    border_ = on;
    update();
}

void CaptionFrame::setColours(int32_t background, int32_t captionColour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(background));
    p.setColor(QPalette::WindowText, colourOf(captionColour));
    setPalette(p);
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int middle = metrics.height() / 2;
    if (border_) {
        // An etched line: shadow, then highlight one pixel lower and right.
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(0, middle, width() - 2, height() - middle - 2);
        painter.setPen(Qt::white);
        painter.drawRect(1, middle + 1, width() - 2, height() - middle - 2);
    }
    if (caption_.isEmpty()) return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    // Filling with the background colour opens a gap in the border line, which runs through the
    // caption's middle.
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
}

void CaptionFrame::keepAtRightEdge(QWidget* child)
{
    // The distance is taken now, so frame and child need their design geometry first: x = 280 in a
    // width of 300 gives 20, and x = 380 at width 400.
    rightAligned_.push_back({child, width() - child->x()});
}

void CaptionFrame::resizeEvent(QResizeEvent* event)
{
    for (const RightAligned& each : rightAligned_)
        if (each.child) each.child->move(event->size().width() - each.distance, each.child->y());
    QWidget::resizeEvent(event);
}
