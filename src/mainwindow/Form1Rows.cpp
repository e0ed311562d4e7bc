// The window's two rows: panels, widgets and frames found by panel number,
// and the routines that act on a row chosen by number or on both rows.
#include "mainwindow/Form1.h"

#include "mainwindow/tools/FilterTools.h"
#include "mainwindow/tools/PaintedShading.h"

#include <stdexcept>

namespace {

// The place in its row of panel 1..6.
Row::Place placeOf(int number)
{
    if (number < 1 || number > 6) throw std::out_of_range("Subscript out of range");
    return static_cast<Row::Place>((number - 1) % 3);
}

} // namespace

PictureSurface& Form1::panel(int number)
{
    return rowOf(number).surface(placeOf(number));
}

PanelWidget* Form1::panelView(int number)
{
    return rowOf(number).view(placeOf(number));
}

CaptionFrame* Form1::frame(int number)
{
    return rowOf(number).frame(placeOf(number));
}

void Form1::ClearRowTags(int panelNumber)
{
    rowOf(panelNumber).clearTags();
}

void Form1::SetFilterRadius(float r)
{
    SetRowFilterRadius(0, r);
    SetRowFilterRadius(1, r);
}

void Form1::SetRowFilterRadius(int row, float r)
{
    // Row 0 is the top row, any other value the bottom one. A smooth shape
    // shows no disc: it takes the radius as it is.
    Row& chosen = rowOf(row == 0 ? 1 : 4);
    if (!chosen.engine.FilterShaped()) return chosen.setFilterRadius(r);
    chosen.placeFilterCircle(r);
    chosen.engine.SetFilterRad(r);
}

// With them the painted masks' shading, which follows every drawing.
void Form1::DrawMasks(int /*row*/)
{
    for (Row& row : rows_) {
        drawMaskOutlines(row);
        followPaintedMask(row);
    }
}
