/*
 * Turns a drag on the spectrum into new inner and outer radii of the band-pass. The press fixes
 * which edge moves, and each move sets that radius, redraws the shading and, with Auto-Calculate
 * on, recomputes; the release recomputes in either case.
 */
#include "mainwindow/tools/BandPassDragTool.h"

#include "mainwindow/Cursors.h"
#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/FilterShading.h"
#include "mainwindow/tools/FilterToolHost.h"

#include <algorithm>

void BandPassDragTool::press(QPointF pixel)
{
    const clComplexImage& engine = row_.engine;
    const float d = pointerRadius(row_.surface(Row::Spectrum), pixel);
    // With radii 20 and 60 the middle is 40: a press at 45 takes the outer edge, one at exactly 40
    // the inner.
    movesOuter_ = d > (engine.FilterInnerRadius + engine.FilterOuterRadius) / 2;
}

void BandPassDragTool::move(QPointF pixel)
{
    clComplexImage& engine = row_.engine;
    const float d = pointerRadius(row_.surface(Row::Spectrum), pixel);
    // With an inner radius of 20, dragging the outer edge to 15 leaves it at 20.
    if (movesOuter_) engine.SetBandPass(engine.FilterInnerRadius, std::max(d, engine.FilterInnerRadius));
    else engine.SetBandPass(std::min(d, engine.FilterOuterRadius), engine.FilterOuterRadius);
    drawFilterShading(row_.surface(Row::Spectrum), engine);
    if (host_.autoCalculate()) engine.runFOURN(0, 0);
}

void BandPassDragTool::release(QPointF)
{
    row_.engine.runFOURN(0, 0);
}

QCursor BandPassDragTool::cursor() const
{
    return cursors(5);
}
