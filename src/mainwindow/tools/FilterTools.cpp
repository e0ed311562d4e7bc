/*
 * Chooses the tool for a row's current filter, and holds the radius drag, the mask rectangles and
 * the redrawing of what a filter shows on the spectrum. The drags change the engine's filter first
 * and then the screen, and compute along the way if Auto-Calculate is on. Radii come from
 * pointerRadius, shared with the band-pass drag. Masks are added in pairs on release, and the keep
 * and outline functions put the marks back on a panel from the engine's state.
 */
#include "mainwindow/tools/FilterTools.h"

#include "engine/NumericRules.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/tools/BandPassDragTool.h"
#include "mainwindow/tools/BrushTool.h"
#include "mainwindow/tools/FilterShading.h"
#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/FilterToolHost.h"
#include "mainwindow/tools/LowPassSurround.h"
#include "platform/PanelWidget.h"

#include <algorithm>
#include <cmath>

float pointerRadius(const PictureSurface& spectrum, QPointF pixel)
{
    const float x = static_cast<float>(pixel.x()), y = static_cast<float>(pixel.y());
    // The centre is a whole pixel: a panel 256 wide and high has it at 128, 128, so a pointer at
    // 131, 132 is sqrt(9 + 16) = 5 away.
    const float cx = static_cast<float>(numeric::toInteger(spectrum.width() / 2.0));
    const float cy = static_cast<float>(numeric::toInteger(spectrum.height() / 2.0));
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
}

void RadiusDragTool::press(QPointF)
{
    // Other radial filters keep their circle on screen during the drag; the low-pass shows its
    // surround instead.
    if (!row_.engine.FilterLowPass) return;
    host_.markLowPassSurround(true);
    row_.filterCircle().visible = false;
    row_.view(Row::Spectrum)->update();
}

// The radius is the distance from the panel centre; the circle is centred on
// 127.5 with an odd width. A shaped filter shows its shading instead.
void RadiusDragTool::move(QPointF pixel)
{
    clComplexImage& engine = row_.engine;
    const float d = pointerRadius(row_.surface(Row::Spectrum), pixel);
    row_.placeFilterCircle(d);
    // The engine gets the radius before the drawing, because the shading takes its attenuation
    // table from the engine.
    engine.SetFilterRad(d);
    // Tested before the low-pass flag, so a shaped low-pass gets its shading and not the hard
    // surround.
    if (engine.FilterShaped()) drawFilterShading(row_.surface(Row::Spectrum), engine);
    else if (engine.FilterLowPass) host_.drawLowPassSurround(row_);
    if (host_.autoCalculate()) engine.runFOURN(0, 0);
}

void RadiusDragTool::release(QPointF)
{
    row_.engine.runFOURN(0, 0);
    // Taken off after the computation, so the mark is still on while the engine runs.
    host_.markLowPassSurround(false);
}

QCursor RadiusDragTool::cursor() const
{
    return cursors(5);
}

void MaskRectangleTool::press(QPointF pixel)
{
    start_ = pixel;
    // Clearing the rubber band then restores the spectrum as it is now.
    PictureSurface& spectrum = row_.surface(Row::Spectrum);
    spectrum.setPicture(spectrum.image());
}

// The rubber band from the start to the mouse, kept on the panel.
void MaskRectangleTool::move(QPointF pixel)
{
    PictureSurface& spectrum = row_.surface(Row::Spectrum);
    // The moving corner stops at the panel's edge when the mouse is dragged outside.
    const double cornerX = std::clamp(pixel.x(), 0.0, double(spectrum.width()));
    const double cornerY = std::clamp(pixel.y(), 0.0, double(spectrum.height()));
    // Removes the band of the previous move. The press made the spectrum the panel's picture, so
    // that picture comes back beneath.
    spectrum.clear();
    spectrum.drawRectangle(start_.x(), start_.y(), cornerX, cornerY, MaskOutlineBlue);
    spectrum.refresh();
}

void MaskRectangleTool::release(QPointF pixel)
{
    host_.markLowPassSurround(false);
    addMaskPair(pixel);
}

QCursor MaskRectangleTool::cursor() const
{
    return cursors(4);
}

// The dragged rectangle (a click gives a 6-pixel square about it) and its
// partner reflected through the centre: both fit in the list, or neither is
// added.
void MaskRectangleTool::addMaskPair(QPointF corner)
{
    clComplexImage& engine = row_.engine;
    PictureSurface& spectrum = row_.surface(Row::Spectrum);
    const double cx = spectrum.width() / 2.0, cy = spectrum.height() / 2.0;
    double x1 = std::min(corner.x(), start_.x()), x2 = std::max(corner.x(), start_.x());
    double y1 = std::min(corner.y(), start_.y()), y2 = std::max(corner.y(), start_.y());
    // Both sides must be zero for a click. One at 100, 80 gives 97, 77 to 103, 83, while a
    // straight drag keeps its zero width or height.
    if (x1 == x2 && y1 == y2) {
        x1 = corner.x() - 3;
        y1 = corner.y() - 3;
        x2 = corner.x() + 3;
        y2 = corner.y() + 3;
    }
    // Room for two is asked before either is added. With one place left the list stays as it was,
    // and the rubber band is cleared and the existing outlines redrawn.
    if (engine.MaskCount + 2 > clComplexImage::MaxMasks) {
        host_.tellMaskListFull();
        spectrum.clear();
        host_.drawAllMasks();
        return;
    }
    using numeric::toInteger;
    engine.AddMask(toInteger(x1), toInteger(y1), toInteger(x2), toInteger(y2));
    // On a panel 256 wide, 100 to 110 reflects to 156 to 146: the corners arrive in reverse order,
    // the larger first.
    engine.AddMask(toInteger(2 * cx - x1), toInteger(2 * cy - y1), toInteger(2 * cx - x2), toInteger(2 * cy - y2));
    spectrum.drawRectangle(2 * cx - x1, 2 * cy - y1, 2 * cx - x2, 2 * cy - y2, MaskOutlineBlue);
    host_.drawAllMasks();
    spectrum.refresh();
    if (host_.autoCalculate()) engine.runFOURN(0, 0);
}

std::unique_ptr<PanelTool> filterToolFor(Row& row, FilterToolHost& host)
{
    // The order decides when more than one flag is set: a band-pass gets its own drag even if it
    // also counts as radial. With none set there is no tool, and the caller gets a null pointer.
    if (row.engine.FilterBandPass) return std::make_unique<BandPassDragTool>(row, host);
    if (row.engine.FilterRadial) return std::make_unique<RadiusDragTool>(row, host);
    if (row.engine.FilterCustom) return std::make_unique<MaskRectangleTool>(row, host);
    if (row.engine.FilterPainted) return std::make_unique<BrushTool>(row, host);
    return nullptr;
}

void drawMaskOutlines(Row& row)
{
    clComplexImage& engine = row.engine;
    // Masks matter to the custom filter alone, and an engine without a spectrum panel has nowhere
    // to draw them.
    if (!engine.FilterCustom || !engine.ftPanel()) return;
    PictureSurface& spectrum = *engine.ftPanel();
    for (int k = 0; k < engine.MaskCount; ++k) {
        double rect[4];
        engine.GetMask(k, rect);
        spectrum.drawRectangle(rect[0], rect[1], rect[2], rect[3], MaskOutlineBlue);
    }
    // One refresh after the loop shows all the outlines together.
    spectrum.refresh();
}

void keepLowPassSurround(Row& row)
{
    // A shaped filter is settled here, whatever its low-pass flag says, as in the radius drag.
    if (row.engine.FilterShaped()) return keepFilterShading(row);
    PictureSurface& spectrum = row.surface(Row::Spectrum);
    // The surround is drawn again just when no temporary drawings are left on the panel, so one
    // still in place is not drawn twice.
    if (row.engine.FilterLowPass && !spectrum.showsTemporaryDrawings())
        drawLowPassSurround(spectrum, row.engine.FilterRadius);
}
