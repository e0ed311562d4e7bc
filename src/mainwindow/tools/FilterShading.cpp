/*
 * Darkens a copy of the stored spectrum by the filter's attenuation and puts it in the panel's
 * temporary layer. drawFilterShading walks the rows, and weighPixels multiplies the pixels the
 * attenuation table covers; the rest is copied as it is. The other two functions decide when to
 * draw: at once with the circle hidden, or just when the shading has gone from the screen.
 */
#include "mainwindow/tools/FilterShading.h"

#include "engine/clComplexImage.h"
#include "mainwindow/rows/Row.h"
#include "platform/PanelWidget.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Pixels times their weights, weight = attenuation * 256 rounded (0 ..
// 256): each channel c becomes c * weight / 256, opaque as an RGB32
// picture holds it. Four pixels at a time in 16-bit lanes.
void weighPixels(const uint32_t* from, uint32_t* pixels, const float* attenuation, int n)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128 full = _mm_set1_ps(256.0f), half = _mm_set1_ps(0.5f);
    for (; x + 4 <= n; x += 4) {
        // Adding a half before the cut rounds the weight: 0.5 becomes 128, and 1.0 becomes 256,
        // which keeps a channel unchanged. The attenuation must lie in 0 to 1.
        const __m128i w32 = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_loadu_ps(attenuation + x), full), half));
        const __m128i w16 = _mm_unpacklo_epi16(_mm_packs_epi32(w32, w32), _mm_packs_epi32(w32, w32));
        // Each weight is repeated four times, once for each channel of its pixel: wFirst serves
        // pixels 0 and 1, wSecond pixels 2 and 3.
        const __m128i wFirst = _mm_unpacklo_epi32(w16, w16), wSecond = _mm_unpackhi_epi32(w16, w16);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        // The largest product, 255 * 256 = 65280, still fits 16 unsigned bits, so the low half is
        // the whole product; the shift must be the logical one, as the top bit may be set.
        const __m128i first = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), wFirst), 8);
        const __m128i second = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), wSecond), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_or_si128(_mm_packus_epi16(first, second), opaque));
    }
#endif
    // Takes the last pixels of a row, or the whole row without SSE2, with the same results.
    for (; x < n; ++x) {
        const uint32_t weight = static_cast<uint32_t>(attenuation[x] * 256.0f + 0.5f), p = from[x];
        // Red and blue share one multiplication: blue's product stays below bit 16, where red's
        // begins, and the mask drops the fraction of red that the shift moves between them.
        const uint32_t redBlue = ((p & 0xFF00FFu) * weight >> 8) & 0xFF00FFu;
        const uint32_t green = ((p & 0x00FF00u) * weight >> 8) & 0x00FF00u;
        pixels[x] = 0xFF000000u | redBlue | green;
    }
}

} // namespace

void drawFilterShading(PictureSurface& spectrum, clComplexImage& engine)
{
    const AttenuationTable& table = engine.shapedAttenuation();
    const QImage& stored = spectrum.image();
    uint32_t* rows = spectrum.temporaryLayerToFill();
    const int width = spectrum.width(), height = spectrum.height();
    // The table has Side columns and Side rows; a larger panel keeps its pixels beyond them
    // unshaded.
    const int shadedWidth = std::min(width, AttenuationTable::Side);
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = reinterpret_cast<const uint32_t*>(stored.constScanLine(y));
        uint32_t* row = rows + static_cast<size_t>(y) * width;
        if (y >= AttenuationTable::Side) {
            std::copy(from, from + width, row);
            continue;
        }
        weighPixels(from, row, table.row(y), shadedWidth);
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
    // Temporary drawings still on the panel mean that the shading has not been replaced, so the
    // work is skipped.
    if (row.engine.FilterShaped() && !spectrum.showsTemporaryDrawings()) drawFilterShading(spectrum, row.engine);
}
