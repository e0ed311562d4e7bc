#pragma once
// The walk of greyPixels (see PassKernels.h) shared by the vector variants:
// 4 x 4 tiles of pixels, each made of four columns of four rows and
// transposed in registers into four rows. Each variant's source file
// includes this under its own target options, so everything here has
// internal linkage.

#include <emmintrin.h>

#include "engine/PassKernels.h"

namespace passkernels {
namespace {

// Four real parts of a column, Step floats apart.
template <int Step>
inline __m128 fourParts(const float* re)
{
    if constexpr (Step == 1) return _mm_loadu_ps(re);
    else return _mm_shuffle_ps(_mm_loadu_ps(re), _mm_loadu_ps(re + 4), _MM_SHUFFLE(2, 0, 2, 0));
}

// pixelsOfFour(parts) gives the pixels of four rows of one column from their
// real parts, as 32-bit integers; a level outside 0..255 gives bits in the
// top byte, which is set to 0xFF once checked.
template <int Step, class PixelsOfFour>
bool greyTiles(const float* re, size_t columnFloats, int width, int height, GreyScale scale, uint32_t* pixels,
               size_t rowPixels, PixelsOfFour pixelsOfFour)
{
    __m128i allBits = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const int tiledWidth = width & ~3, tiledHeight = height & ~3;
    // Sixteen columns at a time fill whole cache lines of each pixel row.
    for (int x0 = 0; x0 < tiledWidth; x0 += 16) {
        const int x1 = x0 + 16 < tiledWidth ? x0 + 16 : tiledWidth;
        for (int y = 0; y < tiledHeight; y += 4)
            for (int x = x0; x < x1; x += 4) {
                const float* column = re + x * columnFloats + Step * y;
                const __m128i c0 = pixelsOfFour(fourParts<Step>(column));
                const __m128i c1 = pixelsOfFour(fourParts<Step>(column + columnFloats));
                const __m128i c2 = pixelsOfFour(fourParts<Step>(column + 2 * columnFloats));
                const __m128i c3 = pixelsOfFour(fourParts<Step>(column + 3 * columnFloats));
                allBits = _mm_or_si128(allBits, _mm_or_si128(_mm_or_si128(c0, c1), _mm_or_si128(c2, c3)));
                const __m128i t0 = _mm_unpacklo_epi32(c0, c1), t1 = _mm_unpacklo_epi32(c2, c3);
                const __m128i t2 = _mm_unpackhi_epi32(c0, c1), t3 = _mm_unpackhi_epi32(c2, c3);
                uint32_t* row = pixels + y * rowPixels + x;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_or_si128(_mm_unpacklo_epi64(t0, t1), opaque));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + rowPixels), _mm_or_si128(_mm_unpackhi_epi64(t0, t1), opaque));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 2 * rowPixels), _mm_or_si128(_mm_unpacklo_epi64(t2, t3), opaque));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 3 * rowPixels), _mm_or_si128(_mm_unpackhi_epi64(t2, t3), opaque));
            }
    }
    const __m128i top = _mm_and_si128(allBits, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const bool tilesInRange = _mm_movemask_epi8(_mm_cmpeq_epi32(top, _mm_setzero_si128())) == 0xFFFF;

    // The rows under the tiles, then the columns beside them.
    const Kernels& rest = portableKernels;
    return tilesInRange &&
           rest.greyPixels(re + Step * tiledHeight, columnFloats, Step, tiledWidth, height - tiledHeight, scale,
                           pixels + tiledHeight * rowPixels, rowPixels) &&
           rest.greyPixels(re + tiledWidth * columnFloats, columnFloats, Step, width - tiledWidth, height, scale,
                           pixels + tiledWidth, rowPixels);
}

// greyPixels of a vector variant, whose pixelsOfFour<Invert>(parts) makes
// the pixels.
template <class Variant>
bool greyPixelsOf(const float* re, size_t columnFloats, int step, int width, int height, GreyScale scale,
                  uint32_t* pixels, size_t rowPixels, const Variant& variant)
{
    const auto inverted = [&](__m128 parts) { return variant.template pixelsOfFour<true>(parts); };
    const auto plain = [&](__m128 parts) { return variant.template pixelsOfFour<false>(parts); };
    if (step == 1)
        return scale.invert ? greyTiles<1>(re, columnFloats, width, height, scale, pixels, rowPixels, inverted)
                            : greyTiles<1>(re, columnFloats, width, height, scale, pixels, rowPixels, plain);
    return scale.invert ? greyTiles<2>(re, columnFloats, width, height, scale, pixels, rowPixels, inverted)
                        : greyTiles<2>(re, columnFloats, width, height, scale, pixels, rowPixels, plain);
}

}  // namespace
}  // namespace passkernels
