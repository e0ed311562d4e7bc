#include "mainwindow/tools/FilterShading.h"

#include "engine/clComplexImage.h"
#include "mainwindow/rows/Row.h"
#include "platform/PanelWidget.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cstdint>

namespace {

// A pixel's three channels times weight / 256 (weight 0 .. 256), two
// channels per product; opaque, as an RGB32 picture holds it.
inline uint32_t weighed(uint32_t pixel, uint32_t weight)
{
    const uint32_t redBlue = ((pixel & 0xFF00FFu) * weight >> 8) & 0xFF00FFu;
    const uint32_t green = ((pixel & 0x00FF00u) * weight >> 8) & 0x00FF00u;
    return 0xFF000000u | redBlue | green;
}

} // namespace

void drawFilterShading(PictureSurface& spectrum, clComplexImage& engine)
{
    const AttenuationTable& table = engine.shapedAttenuation();
    spectrum.setPersistentDrawing(false);
    spectrum.clear();
    // The temporary layer starts as the stored picture.
    uint32_t* rows = spectrum.plainDrawingRows();
    if (!rows) return;
    const int width = spectrum.width();
    const int shadedWidth = std::min(width, AttenuationTable::Side);
    const int shadedHeight = std::min(spectrum.height(), AttenuationTable::Side);
    for (int y = 0; y < shadedHeight; ++y) {
        const float* attenuation = table.row(y);
        uint32_t* row = rows + static_cast<size_t>(y) * width;
        for (int x = 0; x < shadedWidth; ++x)
            row[x] = weighed(row[x], static_cast<uint32_t>(attenuation[x] * 256.0f + 0.5f));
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
