#pragma once
// A picture box without a window: a background picture, the persistent image
// that drawing and block transfers act on, and a temporary layer of screen
// drawings. A PanelWidget attaches to it to show it; without one it works
// entirely in memory.

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "platform/RowSpans.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How drawing combines with what is there: plain copy, exclusive-or with the
// drawing colour, or inversion of the pixels under the stroke.
enum class RasterMode { Copy, Xor, Invert };

enum class FillStyle { Solid, Transparent };

class PictureSurface {
public:
    explicit PictureSurface(int width = 256, int height = 256);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // Changes the size; the image is reset to the picture or the background.
    void resize(int width, int height);

    // The background picture, drawn at the top-left corner at its own size.
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setPicture(const QImage& picture);
    void removePicture();

    // The persistent image (QImage::Format_RGB32: blue in bits 0-7).
    const QImage& image() const { return image_; }
    // What the screen shows: the image with the temporary drawings over it.
    // Only the widget paints this; everything that reads a panel's picture
    // (saving, copying, read-outs, histograms) takes image(), so that screen
    // drawings such as the low-pass surround never reach a file.
    const QImage& shown() const { return temporary_ ? screen_ : image_; }
    bool showsTemporaryDrawings() const { return temporary_; }

    // With persistent drawing on, drawing goes into the image; with it off,
    // into the temporary layer, which clear() erases. Switching it on again
    // discards the temporary layer.
    bool persistentDrawing() const { return persistent_; }
    void setPersistentDrawing(bool on);

    // Drawing state. Colours are colour values: red in bits 0-7, blue in 16-23.
    int32_t backColor() const { return backColor_; }
    // Like a picture box, a new background colour erases all drawings.
    void setBackColor(int32_t colour);
    int32_t foreColor() const { return foreColor_; }
    void setForeColor(int32_t colour) { foreColor_ = colour; }
    int32_t fillColor() const { return fillColor_; }
    void setFillColor(int32_t colour) { fillColor_ = colour; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
    RasterMode rasterMode() const { return rasterMode_; }
    void setRasterMode(RasterMode mode) { rasterMode_ = mode; }

    // Clears the drawings: persistent drawing resets the image to the
    // picture (or the background colour); otherwise the temporary layer goes.
    void clear();

    // Drawing operations, in pixel coordinates; colour -1 means foreColor().
    void drawLine(double x1, double y1, double x2, double y2, int32_t colour = -1);
    void drawRectangle(double x1, double y1, double x2, double y2, int32_t colour = -1);
    void fillBox(double x1, double y1, double x2, double y2, int32_t colour = -1);
    void drawPolyline(const std::vector<QPointF>& points, int32_t colour = -1);
    // Many lines of their own colours in one go (the relief draws 65,536).
    struct ColouredLine {
        int x1, y1, x2, y2;
        int32_t colour;
    };
    void drawLines(const std::vector<ColouredLine>& lines);
    // Sets exactly one pixel, whatever the drawing width.
    void setPixel(double x, double y, int32_t colour = -1);
    // Sets many single pixels in one go (a lattice sets hundreds).
    void setPixels(const std::vector<QPoint>& points, int32_t colour = -1);
    void drawText(double x, double y, const QString& text, int32_t colour = -1);
    // The width in pixels that drawText gives the text.
    double textWidth(const QString& text) const;
    // Copies source scaled into target with the surface's raster mode.
    void drawScaled(const QImage& source, const QRectF& target, const QRectF& sourceRect = QRectF());
    // Inverts every colour channel of the persistent image (v -> 255 - v).
    void invertColours();
    // Replaces the temporary drawings with a cover in colour over all but
    // one span of each row (see RowSpans.h), switching persistent drawing
    // off: the image itself is untouched. A drag redraws it on every mouse
    // move, so a cover after a cover redraws, and refreshes, only the
    // columns whose spans changed.
    void coverOutsideSpans(RowSpans kept, int32_t colour);

    // Colour value of the image's pixel (red in bits 0-7), -1 outside.
    int32_t pixel(int x, int y) const;

    // Block transfer of the persistent image, row by row from the top, as
    // 32-bit pixel values. Returns the number of bytes delivered or taken.
    size_t readPixels(uint32_t* destination, size_t byteCount) const;
    size_t writePixels(const uint32_t* source, size_t byteCount);
    // The persistent image's pixels to read in place, row by row from the
    // top with no gaps, when it is width x height; null otherwise. Only
    // the low 24 bits of each are the pixel value.
    const uint32_t* pixelsToRead(int width, int height) const;
    // The same transfer in place: the persistent image's pixels, row by row
    // from the top with no gaps, to be written with the top byte 0xFF.
    uint32_t* pixelsInPlace();
    // The rows that drawing goes to (the image, or the temporary layer with
    // persistent drawing off), width() pixels each with no gaps, for a
    // drawing that sets its pixels itself as a copy with width 1 would;
    // null when the raster mode or the width is any other.
    uint32_t* plainDrawingRows();
    // A temporary layer to be written all over, replacing the temporary
    // drawings (persistent drawing off): width() pixels a row with no gaps,
    // as they were last, not a copy of the image, so that a layer made from
    // the image pixel by pixel (a shading) costs no copy first.
    uint32_t* temporaryLayerToFill();

    // Marker text, tooltip and cursor of the panel.
    std::string tag;
    QString toolTip;
    int cursor = 0;

    // Repaints the attached widget, if any: what changed on screen since
    // the last refresh (everything, unless only covers changed).
    void refresh();
    void setRepaintHandler(std::function<void(const QRect& pixels)> handler) { repaint_ = std::move(handler); }
    // Repaints all of it, as after the surface was put back as a whole.
    void refreshAll()
    {
        dirtyAll_ = true;
        refresh();
    }

private:
    QImage& target();
    void resetImage();
    // Every change to the image goes through here; changes to what the
    // screen shows mark it all for the next refresh.
    void imageChanged();
    void shownChanged() { dirtyAll_ = true; }
    template <typename Draw> void paint(int32_t colour, Draw draw);

    QImage picture_;
    QImage image_;
    QImage screen_;
    bool temporary_ = false;
    bool persistent_ = true;
    int32_t backColor_ = 0;
    int32_t foreColor_ = 0;
    int32_t fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    RasterMode rasterMode_ = RasterMode::Copy;
    std::function<void(const QRect&)> repaint_;

    // The screen_ buffer as the last cover left it: the image (as it was at
    // imageGeneration) filled outside the spans; valid until anything else
    // draws into the buffer.
    struct Cover {
        bool valid = false;
        uint64_t imageGeneration = 0;
        QRgb fill = 0;
        RowSpans spans;
    };
    Cover cover_;
    bool layerIsCover_ = false;   // the temporary layer shown is cover_
    uint64_t imageGeneration_ = 0;
    bool dirtyAll_ = true;
    QRect dirtyBox_;
};

// Qt colour of a colour value (red in bits 0-7).
QColor colourOf(int32_t colourValue);
