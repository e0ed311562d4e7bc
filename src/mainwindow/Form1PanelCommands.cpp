// Panel commands of the menus: clearing a row for a new drawing, inverting a
// panel, shifting a panel's picture cyclically and placing the histogram.
#include "mainwindow/Form1.h"

#include "engine/NumericRules.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "platform/PanelWidget.h"

void Form1::NewPanelImage(int panelNumber)
{
    newRowImage(rowOf(panelNumber));
}

void Form1::newRowImage(Row& row)
{
    clComplexImage& engine = row.engine;
    engine.MaskCount = 0;

    PictureSurface& image = row.surface(Row::Source);
    image.removePicture();
    image.tag.clear();
    image.setBackColor(0);
    for (Row::Place place : {Row::Spectrum, Row::Reconstruction}) {
        row.surface(place).removePicture();
        row.surface(place).tag.clear();
    }
    // While the light is off, empty panels take the dark colour.
    const int32_t empty = presentation_->tag == "DIM" ? GuiColor[4] : GuiColor[1];
    for (Row::Place place : {Row::Spectrum, Row::Reconstruction}) {
        row.surface(place).setBackColor(empty);
        row.surface(place).refresh();
    }
    if (engine.GetInvert(0) && engine.DrawMode != 1) image.invertColours();
    image.refresh();
    row.clearTags();
}

void Form1::SetPanelInvert(int panelNumber, bool on)
{
    if (panelNumber >= 1 && panelNumber <= 6) {
        clComplexImage& engine = rowEngine(panelNumber);
        switch ((panelNumber - 1) % 3) {
        case 0:
            engine.SetInvert(0, on);
            panel(panelNumber).invertColours();
            panel(panelNumber).refresh();
            // The spectrum and the reconstruction follow the inverted source.
            engine.runFOURN(1, 0);
            break;
        case 1:
            engine.SetInvert(1, on);
            engine.RedrawFT(1, -1.0f);
            if (engine.FilterCustom) DrawMasks(panelNumber);
            break;
        case 2:
            engine.SetInvert(2, on);
            // A reconstruction redraw keeps the spectrum's linear intensity
            // factor: a positive factor here would overwrite the user's.
            engine.RedrawFT(0, -1.0f);
            break;
        }
    }
    for (Row& row : rows_) {
        PictureSurface& source = row.surface(Row::Source);
        source.setFillColor(source.foreColor());
    }
}

void Form1::ShiftPicture(float dx, float dy, PictureSurface& surface)
{
    const float w = static_cast<float>(surface.width()), h = static_cast<float>(surface.height());
    // Nine opaque copies of mem around the shifted position; together they
    // wrap what leaves one edge in at the opposite one.
    static constexpr int order[9][2] = {{-1, 1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}};
    const RasterMode mode = surface.rasterMode();
    surface.setRasterMode(RasterMode::Copy);
    const QImage& source = mem.image();
    for (const auto& [i, j] : order) {
        const int x = numeric::toInteger(dx + i * w), y = numeric::toInteger(dy + j * h);
        surface.drawScaled(source, QRectF(x, y, source.width(), source.height()));
    }
    surface.setRasterMode(mode);
    surface.refresh();
}

void Form1::shiftHalfSize(int panelNumber)
{
    PictureSurface& surface = panel(panelNumber);
    mem.resize(surface.width(), surface.height());
    mem.setPicture(surface.image());
    ShiftPicture(surface.width() / 2.0f, surface.height() / 2.0f, surface);
}
