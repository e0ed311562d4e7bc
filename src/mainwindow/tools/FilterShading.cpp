/*
 * Fills a spectrum panel's temporary layer with its stored picture weighted by the engine's
 * attenuation table, then refreshes the panel. Each drawing starts from the stored image, so
 * repeated calls do not darken it further. One row function draws at once after hiding the circle;
 * the other draws only for a shaped filter whose panel shows no temporary drawings.
 */
#include "mainwindow/tools/FilterShading.h"

#include "engine/clComplexImage.h"
#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/PixelWeights.h"
#include "platform/PanelWidget.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cstdint>

void drawFilterShading(PictureSurface& spectrum, clComplexImage& engine)
{
    const AttenuationTable& table = engine.shapedAttenuation();
    const QImage& stored = spectrum.image();
    uint32_t* rows = spectrum.temporaryLayerToFill();
    const int width = spectrum.width(), height = spectrum.height();
    const int shadedWidth = std::min(width, AttenuationTable::Side);
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = reinterpret_cast<const uint32_t*>(stored.constScanLine(y));
        uint32_t* row = rows + static_cast<size_t>(y) * width;
        // The table has no entries from row Side on; such rows, like the columns past shadedWidth,
        // are copied unweighted.
        if (y >= AttenuationTable::Side) {
            std::copy(from, from + width, row);
            continue;
        }
        pixelweights::weigh(from, row, table.row(y), shadedWidth);
        std::copy(from + shadedWidth, from + width, row + shadedWidth);
    }
    spectrum.refresh();
}

void showFilterShading(Row& row)
{
    row.filterCircle().visible = false;
    row.view(Row::Spectrum)->update();
    drawFilterShading(row.surface(Row::Spectrum), row.engine);
}

void keepFilterShading(Row& row)
{
    PictureSurface& spectrum = row.surface(Row::Spectrum);
    if (row.engine.FilterShaped() && !spectrum.showsTemporaryDrawings()) drawFilterShading(spectrum, row.engine);
}
