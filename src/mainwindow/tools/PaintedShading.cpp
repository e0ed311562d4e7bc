/*
 * Keeps a tinted image of the painted mask on the spectrum panel's widget in step with the row's
 * engine. One path redraws the whole image, the other just the boxes a brush stroke changed, and
 * both fill pixels through the same loop. The row's brush state remembers whether the shading is
 * shown and which mask stamp it was drawn from.
 */
#include "mainwindow/tools/PaintedShading.h"

#include "mainwindow/rows/Row.h"
#include "platform/PanelWidget.h"

namespace {

// The shading's pixels within a box, from the mask.
void drawBox(QImage& shading, const PaintedMask& mask, const PaintedMask::Box& box)
{
    // The image format is premultiplied, so the tint must be too: with alpha 120, (70, 120, 255)
    // becomes about (33, 56, 120).
    const QRgb tint = qPremultiply(PaintedShadingColour.rgba());
    for (int y = box.top; y <= box.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shading.scanLine(y));
        for (int x = box.left; x <= box.right; ++x) line[x] = mask.erased(x, y) ? tint : 0;
    }
}

QRect pixelsOf(const PaintedMask::Box& box)
{
    // Box edges are inclusive and so are QRect's corner points: 3 to 5 is three pixels wide.
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

} // namespace

void followPaintedMask(Row& row)
{
    PanelWidget* view = row.view(Row::Spectrum);
    if (!view) return;
    const clComplexImage& engine = row.engine;
    const bool wanted = engine.FilterPainted && !engine.paintedMask.empty();
    BrushState& brush = row.brush;
    if (!wanted) {
        if (brush.shadingShown) {
            view->shading = QImage();
            view->update();
        }
        brush.shadingShown = false;
        return;
    }
    if (brush.shadingShown && brush.shadingStamp == engine.paintedMask.stamp()) return;
    const int side = PaintedMask::Side;
    if (view->shading.isNull()) view->shading = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    drawBox(view->shading, engine.paintedMask, {0, 0, side - 1, side - 1});
    brush.shadingShown = true;
    brush.shadingStamp = engine.paintedMask.stamp();
    view->update();
}

void updatePaintedShading(Row& row, const std::array<PaintedMask::Box, 2>& changed)
{
    PanelWidget* view = row.view(Row::Spectrum);
    if (!view) return;
    if (!row.brush.shadingShown || view->shading.isNull()) {
        followPaintedMask(row);   // nothing shown yet: all of it
        return;
    }
    for (const PaintedMask::Box& box : changed) {
        if (box.empty()) continue;
        drawBox(view->shading, row.engine.paintedMask, box);
        view->updatePixels(pixelsOf(box));
    }
    // Without the new stamp the next followPaintedMask() would redraw the whole image.
    row.brush.shadingStamp = row.engine.paintedMask.stamp();
}
