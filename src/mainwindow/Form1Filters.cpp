// The filter of a row: chosen from its FT menu or a script, which installs
// the mouse tool of its spectrum panel (the radius drag of the low-pass and
// high-pass filters, the mask rectangle of custom masks, the brush of Paint
// Mask).
#include "mainwindow/Form1.h"

#include "platform/PanelWidget.h"
#include "platform/Prompts.h"
#include "mainwindow/tools/FilterShading.h"
#include "mainwindow/tools/FilterTools.h"
#include "mainwindow/tools/PaintedShading.h"
#include "mainwindow/tools/LowPassSurround.h"
#include "shell/AppInfo.h"

void Form1::SelectFilter(int panelNumber, int kind)
{
    selectFilter(rowOf(panelNumber), kind);
}

void Form1::selectFilter(Row& row, int kind)
{
    PictureSurface& spectrum = row.surface(Row::Spectrum);
    OverlayCircle& circle = row.filterCircle();

    row.engine.SetFilterFT(kind);
    if (!spectrum.persistentDrawing()) {
        spectrum.clear();
        spectrum.setPersistentDrawing(true);
        spectrum.refresh();
    }
    switch (kind) {
    case 2:
        circle.visible = false;
        circle.filled = false;
        row.engine.SetFilterRad(20);
        markLowPassSurround(true);
        drawLowPassSurround(row);
        break;
    case 3:
        circle.visible = true;
        circle.filled = true;
        row.engine.SetFilterRad(20);
        row.placeFilterCircle(20);   // the disc shows the radius, not the last drag's
        break;
    default: circle.visible = false; break;
    }
    if (row.engine.FilterShaped()) showFilterShading(row);
    row.view(Row::Spectrum)->update();
    row.installSpectrumTool(filterToolFor(row, *this));
}

// Paint Mask: no other filter, an empty painting, the brush on the panel.
void Form1::choosePaintMask(Row& row)
{
    selectFilter(row, 1);
    row.engine.SetPaintedFilter();
    row.installSpectrumTool(filterToolFor(row, *this));
    followPaintedMask(row);
}

void Form1::DrawLowPassOverlay(int panelNumber, PictureSurface& picture)
{
    if (mem.tag != "low") return;
    clComplexImage& engine = rowEngine(panelNumber);
    if (engine.FilterShaped()) drawFilterShading(picture, engine);
    else ::drawLowPassSurround(picture, engine.FilterRadius);
}

// The mark of mem tells the drawing and the Options menu that the surround is on.
void Form1::markLowPassSurround(bool on)
{
    if (on) mem.tag = "low";
    else mem.tag.clear();
}

void Form1::drawLowPassSurround(Row& row)
{
    DrawLowPassOverlay(row.panelNumber(Row::Spectrum), row.surface(Row::Spectrum));
}

void Form1::tellMaskListFull()
{
    services.prompts.messageBox(
        QStringLiteral("No more masks can be added: the list is full (%1 masks).").arg(clComplexImage::MaxMasks),
        AppTitle);
}
