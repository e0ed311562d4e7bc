/*
 * Keeps two pixel buffers, image_ and screen_, and lets temporary_ decide which of them shown()
 * returns. The drawing methods go through paint(), which takes the buffer chosen by target() and
 * sets raster mode and pen, while the block transfers and invertColours() act on image_ directly.
 * temporary_ is true only while persistent_ is false. Changes mark dirtyAll_ or widen dirtyBox_,
 * and the repaint handler hears of them when refresh() is called. imageGeneration_ rises with
 * image changes, which tells coverOutsideSpans() whether its old buffer still matches.
 */
#include "platform/PictureSurface.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

// Bits 24-31 are ignored: 0x00FF8000 gives red 0, green 128 and blue 255, and -1 passed straight
// in gives white.
QColor colourOf(int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

PictureSurface::PictureSurface(int width, int height)
    : image_(width, height, QImage::Format_RGB32)
{
    resetImage();
}

void PictureSurface::resize(int width, int height)
{
    // At least 1 x 1, because a QImage with a zero side is null and has no pixels to draw on.
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    temporary_ = false;
    resetImage();
    cover_.valid = false;
}

void PictureSurface::imageChanged()
{
    // The new number makes a cover drawn from the earlier image fail the reuse test in
    // coverOutsideSpans().
    ++imageGeneration_;
    shownChanged();
}

void PictureSurface::resetImage()
{
    imageChanged();
    // The fill comes first, since a new QImage holds undefined pixels and the picture may be
    // smaller than the image. A larger picture is clipped.
    image_.fill(colourOf(backColor_));
    if (hasPicture()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
}

void PictureSurface::setPicture(const QImage& picture)
{
    picture_ = picture;
    temporary_ = false;
    resetImage();
}

void PictureSurface::removePicture()
{
    picture_ = QImage();
    temporary_ = false;
    resetImage();
}

void PictureSurface::setPersistentDrawing(bool on)
{
    if (on && temporary_) {
        temporary_ = false;
        shownChanged();
    }
    persistent_ = on;
}

void PictureSurface::setBackColor(int32_t colour)
{
    backColor_ = colour;
    temporary_ = false;
    resetImage();
}

void PictureSurface::clear()
{
    // With persistent drawing off only the flag goes: screen_ and cover_ keep their contents, so a
    // cover set after this can still reuse the buffer.
    if (persistent_) resetImage();
    else if (temporary_) shownChanged();
    temporary_ = false;
}

QImage& PictureSurface::target()
{
    if (persistent_) {
        temporary_ = false;
        imageChanged();
        return image_;
    }
    // The layer is drawn on: no longer a cover alone.
    shownChanged();
    layerIsCover_ = false;
    cover_.valid = false;
    if (!temporary_) {
        // The layer starts as the image; its buffer is kept between uses so
        // that a drawing repeated on every mouse move allocates nothing.
        if (screen_.size() != image_.size() || screen_.format() != image_.format())
            screen_ = QImage(image_.size(), image_.format());
        // Size and format match by now and RGB32 rows have no padding, so one block copy takes the
        // whole image.
        std::memcpy(screen_.bits(), image_.constBits(), static_cast<size_t>(image_.sizeInBytes()));
        temporary_ = true;
    }
    return screen_;
}

// Any negative colour selects the foreground colour. The painter lives for this one call, so a
// pen, brush or hint set by draw does not carry over to the next drawing.
template <typename Draw> void PictureSurface::paint(int32_t colour, Draw draw)
{
    QPainter painter(&target());
    const QColor c = colourOf(colour < 0 ? foreColor_ : colour);
    switch (rasterMode_) {
    case RasterMode::Copy: break;
    case RasterMode::Xor: painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case RasterMode::Invert: painter.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    }
    QPen pen(c, drawWidth_);
    painter.setPen(pen);
    draw(painter, c);
}

void PictureSurface::drawLine(double x1, double y1, double x2, double y2, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor&) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); });
}

void PictureSurface::drawRectangle(double x1, double y1, double x2, double y2, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor& c) {
        // Without a brush the painter draws the outline alone, with the pen from paint().
        if (fillStyle_ == FillStyle::Solid) p.setBrush(colourOf(fillColor_));
        (void)c;
        p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    });
}

void PictureSurface::fillBox(double x1, double y1, double x2, double y2, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor& c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        // The far corner's column and row belong to the box: corners (2, 3) and (5, 3) give a
        // rectangle 4 wide and 1 high, which fills columns 2 to 5 of row 3.
        p.drawRect(box.adjusted(0, 0, 1, 1));
    });
}

void PictureSurface::drawPolyline(const std::vector<QPointF>& points, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor&) {
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
    });
}

void PictureSurface::drawLines(const std::vector<ColouredLine>& lines)
{
    paint(-1, [&](QPainter& p, const QColor&) {
        // The copied pen keeps the drawing width, and only its colour changes from line to line.
        QPen pen = p.pen();
        for (const ColouredLine& line : lines) {
            pen.setColor(colourOf(line.colour));
            p.setPen(pen);
            p.drawLine(line.x1, line.y1, line.x2, line.y2);
        }
    });
}

void PictureSurface::setPixel(double x, double y, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor& c) {
        p.setPen(QPen(c, 1));
        p.drawPoint(QPointF(x, y));
    });
}

void PictureSurface::setPixels(const std::vector<QPoint>& points, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor& c) {
        p.setPen(QPen(c, 1));
        p.drawPoints(points.data(), static_cast<int>(points.size()));
    });
}

void PictureSurface::drawText(double x, double y, const QString& text, int32_t colour)
{
    paint(colour, [&](QPainter& p, const QColor&) {
        // (x, y) is the top-left corner of the text, not its baseline.
        p.drawText(QRectF(x, y, width(), height()), Qt::AlignLeft | Qt::AlignTop, text);
    });
}

double PictureSurface::textWidth(const QString& text) const
{
    // The image is passed as the paint device so that the font is measured at the resolution
    // drawText() paints with.
    return QFontMetricsF(QFont(), &image_).horizontalAdvance(text);
}

void PictureSurface::drawScaled(const QImage& source, const QRectF& target, const QRectF& sourceRect)
{
    paint(-1, [&](QPainter& p, const QColor&) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(target, source, sourceRect.isNull() ? QRectF(source.rect()) : sourceRect);
    });
}

void PictureSurface::invertColours()
{
    temporary_ = false;
    imageChanged();
    image_.invertPixels(QImage::InvertRgb);
}

// Two differences are worked out for each row: what changes on screen, which gives the area to
// repaint, and what changes in screen_, which gives the columns to redraw. They part after
// clear(), when the screen shows the bare image but the buffer still holds the last cover.
void PictureSurface::coverOutsideSpans(RowSpans kept, int32_t colour)
{
    persistent_ = false;
    const QRgb fill = colourOf(colour).rgb();
    const int w = image_.width(), h = image_.height();
    // What the screen showed: this cover's last spans, the image alone (all
    // kept), or other drawings.
    const bool fromCover = temporary_ && layerIsCover_;
    // Spans tell the whole change only between covers of one fill colour, or from the bare image.
    // After other drawings or another fill, everything is marked.
    const bool comparable = (fromCover && cover_.fill == fill) || !temporary_;
    // The buffer is redrawn where its last cover differs, or all over.
    const bool reuse = cover_.valid && cover_.imageGeneration == imageGeneration_ && cover_.fill == fill &&
                       screen_.size() == image_.size() && screen_.format() == image_.format();
    if (!reuse && (screen_.size() != image_.size() || screen_.format() != image_.format()))
        screen_ = QImage(image_.size(), image_.format());

    // The box starts inside out, so changedBottom stays -1 when no row changes.
    int changedTop = h, changedBottom = -1, changedLeft = w, changedRight = 0;
    for (int y = 0; y < h; ++y) {
        const RowSpan now = keptColumns(kept, y, w);
        const RowSpan last = fromCover || reuse ? keptColumns(cover_.spans, y, w) : RowSpan{0, w};
        const RowSpan before = fromCover ? last : RowSpan{0, w};
        const RowSpan shownChange = changedColumns(before, now);
        if (shownChange.first < shownChange.second) {
            changedTop = std::min(changedTop, y);
            changedBottom = y;
            changedLeft = std::min(changedLeft, shownChange.first);
            changedRight = std::max(changedRight, shownChange.second);
        }
        const RowSpan redraw = reuse ? changedColumns(last, now) : RowSpan{0, w};
        if (redraw.first < redraw.second)
            coverRow(reinterpret_cast<QRgb*>(screen_.scanLine(y)),
                     reinterpret_cast<const QRgb*>(image_.constScanLine(y)), now, redraw, fill);
    }
    // Stored only after the loop, which still reads the old spans from cover_ and the new ones
    // from kept.
    cover_ = Cover{true, imageGeneration_, fill, std::move(kept)};
    temporary_ = true;
    layerIsCover_ = true;
    if (!comparable) shownChanged();
    else if (changedBottom >= 0)
        dirtyBox_ |= QRect(changedLeft, changedTop, changedRight - changedLeft, changedBottom - changedTop + 1);
}

int32_t PictureSurface::pixel(int x, int y) const
{
    const QImage& img = image_;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return -1;
    const QRgb rgb = img.pixel(x, y);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

size_t PictureSurface::readPixels(uint32_t* destination, size_t byteCount) const
{
    const size_t rowBytes = static_cast<size_t>(image_.width()) * 4;
    const size_t available = rowBytes * image_.height();
    const size_t count = std::min(byteCount, available);
    // The last row may be partial: at width 256 a row is 1024 bytes, so a request for 1500 copies
    // row 0 and then 476 bytes of row 1.
    for (size_t done = 0, y = 0; done < count; done += rowBytes, ++y)
        std::memcpy(reinterpret_cast<char*>(destination) + done, image_.constScanLine(int(y)),
                    std::min(rowBytes, count - done));
    // Pixel values carry no alpha: bits 24-31 are zero.
    for (size_t i = 0; i < count / 4; ++i) destination[i] &= 0x00FFFFFFu;
    return count;
}

size_t PictureSurface::writePixels(const uint32_t* source, size_t byteCount)
{
    temporary_ = false;
    imageChanged();
    const size_t rowBytes = static_cast<size_t>(image_.width()) * 4;
    const size_t count = std::min(byteCount, rowBytes * image_.height());
    for (size_t done = 0, y = 0; done < count; done += rowBytes, ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(image_.scanLine(int(y)));
        const size_t n = std::min(rowBytes, count - done);
        const uint32_t* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(source) + done);
        // The alpha byte of an RGB32 image must stay 0xFF for Qt.
        for (size_t i = 0; i < n / 4; ++i) row[i] = from[i] | 0xFF000000u;
        // Up to three bytes of an unfinished pixel are copied as they are, without the alpha step
        // above.
        if (n % 4 != 0) std::memcpy(row + n / 4, from + n / 4, n % 4);
    }
    return count;
}

const uint32_t* PictureSurface::pixelsToRead(int width, int height) const
{
    if (image_.width() != width || image_.height() != height) return nullptr;
    // constBits() makes no copy, so the pointer serves only until the image is next changed or
    // replaced.
    return reinterpret_cast<const uint32_t*>(image_.constBits());
}

uint32_t* PictureSurface::pixelsInPlace()
{
    temporary_ = false;
    // The change is recorded before the caller writes, so call this again for later writes rather
    // than keeping the pointer across a cover or a refresh.
    imageChanged();
    // Rows of an RGB32 image are 4 * width bytes: no padding between them.
    return reinterpret_cast<uint32_t*>(image_.bits());
}

uint32_t* PictureSurface::plainDrawingRows()
{
    // Tested before target(), so that a refusal leaves the layer and the repaint marks as they
    // were.
    if (rasterMode_ != RasterMode::Copy || drawWidth_ != 1) return nullptr;
    return reinterpret_cast<uint32_t*>(target().bits());
}

uint32_t* PictureSurface::temporaryLayerToFill()
{
    persistent_ = false;
    if (screen_.size() != image_.size() || screen_.format() != image_.format())
        screen_ = QImage(image_.size(), image_.format());
    // The layer counts as shown from here on, with old or undefined pixels until the caller has
    // written every one.
    temporary_ = true;
    layerIsCover_ = false;
    cover_.valid = false;
    shownChanged();
    return reinterpret_cast<uint32_t*>(screen_.bits());
}

void PictureSurface::refresh()
{
    const bool nothing = !dirtyAll_ && dirtyBox_.isEmpty();
    const QRect pixels = dirtyAll_ ? QRect(0, 0, width(), height()) : dirtyBox_;
    // The marks are cleared before the handler runs, so changes made during the repaint stay
    // marked for the next refresh. They are cleared without a handler too.
    dirtyAll_ = false;
    dirtyBox_ = QRect();
    if (repaint_ && !nothing) repaint_(pixels);
}
