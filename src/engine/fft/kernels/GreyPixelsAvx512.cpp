// Tiles of sixteen columns by four rows: the levels in floats, as the AVX
// path takes them (see FloatLevels.h), and where one of a tile lies too
// near a tie, or the scale does not suit floats, the tile's levels from the
// quotient in doubles, eight at a time. Either way a level ends as the float
// level * 65793, transposed within the 128-bit lanes into rows of sixteen
// pixels. The columns beside the tiles and the rows under them go to the AVX
// path.
#include "engine/fft/kernels/GreyPixelsAvx512.h"

#include "engine/fft/kernels/FloatLevels.h"
#include "engine/fft/kernels/KernelPaths.h"

#if defined(ORBISK_KERNELS_AVX)

// GCC 12 takes the undefined upper halves that the AVX-512 casts start from
// for uninitialised reads in its own header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

namespace passkernels {
namespace {

#define AVX512 __attribute__((target("avx512f")))

constexpr int kNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;

struct TileScale {
    __m512 low, factor;       // in floats
    __m512d lowD, rangeD;     // for the quotient
    bool fast;
};

// c[k]: four rows from columns k, k + 4, k + 8 and k + 12, one per 128-bit
// lane.
AVX512 inline void loadTile(const float* column, size_t columnFloats, __m512* c)
{
    for (int k = 0; k < 4; ++k) {
        __m512 v = _mm512_castps128_ps512(_mm_loadu_ps(column + k * columnFloats));
        v = _mm512_insertf32x4(v, _mm_loadu_ps(column + (k + 4) * columnFloats), 1);
        v = _mm512_insertf32x4(v, _mm_loadu_ps(column + (k + 8) * columnFloats), 2);
        c[k] = _mm512_insertf32x4(v, _mm_loadu_ps(column + (k + 12) * columnFloats), 3);
    }
}

// Row k of the tile's sixteen columns in c[k].
AVX512 inline void transposeTile(__m512* c)
{
    const __m512 t0 = _mm512_unpacklo_ps(c[0], c[1]), t1 = _mm512_unpacklo_ps(c[2], c[3]);
    const __m512 t2 = _mm512_unpackhi_ps(c[0], c[1]), t3 = _mm512_unpackhi_ps(c[2], c[3]);
    c[0] = _mm512_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0));
    c[1] = _mm512_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2));
    c[2] = _mm512_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0));
    c[3] = _mm512_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2));
}

// Eight levels from the quotient in doubles, times 65793, as floats: exact
// for levels in 0..255, and for others a value whose pixel has bits in the
// top byte.
template <bool Invert>
AVX512 inline __m256 exactLevels(__m256 parts, const TileScale& s)
{
    __m512d level = _mm512_div_pd(_mm512_mul_pd(_mm512_sub_pd(_mm512_cvtps_pd(parts), s.lowD), _mm512_set1_pd(255.0)),
                                  s.rangeD);
    level = _mm512_roundscale_pd(level, kNearest);
    if (Invert) level = _mm512_sub_pd(_mm512_set1_pd(255.0), level);
    return _mm512_cvtpd_ps(_mm512_mul_pd(level, _mm512_set1_pd(65793.0)));
}

template <bool Invert>
AVX512 inline __m512 exactLevels(__m512 parts, const TileScale& s)
{
    const __m256 first = _mm512_castps512_ps256(parts);
    const __m256 second = _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(parts), 1));
    return _mm512_castpd_ps(_mm512_insertf64x4(_mm512_castps_pd(_mm512_castps256_ps512(exactLevels<Invert>(first, s))),
                                               _mm256_castps_pd(exactLevels<Invert>(second, s)), 1));
}

// One tile; returns its pixels without their top byte, or'ed into bits.
template <bool Invert>
AVX512 inline void tile(const float* column, size_t columnFloats, const TileScale& s, uint32_t* row, size_t rowPixels,
                        __m512i& bits)
{
    const __m512 grey = _mm512_set1_ps(65793.0f), k255 = _mm512_set1_ps(255.0f);
    __m512 c[4];
    loadTile(column, columnFloats, c);
    bool exact = !s.fast;
    if (s.fast) {
        __m512 levels[4], farthest = _mm512_setzero_ps();
        for (int k = 0; k < 4; ++k) {
            const __m512 q = _mm512_mul_ps(_mm512_sub_ps(c[k], s.low), s.factor);
            __m512 level = _mm512_roundscale_ps(q, kNearest);
            farthest = _mm512_max_ps(_mm512_abs_ps(_mm512_sub_ps(q, level)), farthest);
            if (Invert) level = _mm512_sub_ps(k255, level);
            levels[k] = _mm512_mul_ps(level, grey);
        }
        const __m512 limit = _mm512_set1_ps(0.5f - FloatLevels::kTieMargin);
        exact = _mm512_cmp_ps_mask(farthest, limit, _CMP_GE_OQ) != 0;
        if (!exact)
            for (int k = 0; k < 4; ++k) c[k] = levels[k];
    }
    if (exact)
        for (__m512& part : c) part = exactLevels<Invert>(part, s);
    transposeTile(c);
    const __m512i opaque = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    for (int k = 0; k < 4; ++k) {
        const __m512i pixels = _mm512_cvttps_epi32(c[k]);
        _mm512_storeu_si512(row + k * rowPixels, _mm512_or_si512(pixels, opaque));
        bits = _mm512_or_si512(bits, pixels);
    }
}

template <bool Invert>
AVX512 bool greyTiles(const float* re, size_t columnFloats, int width, int height, GreyScale scale, uint32_t* pixels,
                      size_t rowPixels)
{
    const FloatLevels f(scale);
    const TileScale s{_mm512_set1_ps(f.low), _mm512_set1_ps(f.factor), _mm512_set1_pd(scale.low),
                      _mm512_set1_pd(scale.range), f.fast};
    __m512i bits = _mm512_setzero_si512();
    const int tiledWidth = width & ~15, tiledHeight = height & ~3;
    for (int x = 0; x < tiledWidth; x += 16)
        for (int y = 0; y < tiledHeight; y += 4)
            tile<Invert>(re + x * columnFloats + y, columnFloats, s, pixels + y * rowPixels + x, rowPixels, bits);
    const bool tilesInRange = _mm512_test_epi32_mask(bits, _mm512_set1_epi32(static_cast<int>(0xFF000000u))) == 0;

    // The rows under the tiles, then the columns beside them.
    const Kernels& avx = kernelpaths::kernelsOn(kernelpaths::Path::Avx).pass;
    return tilesInRange &&
           avx.greyPixels(re + tiledHeight, columnFloats, tiledWidth, height - tiledHeight, scale,
                          pixels + tiledHeight * rowPixels, rowPixels) &&
           avx.greyPixels(re + tiledWidth * columnFloats, columnFloats, width - tiledWidth, height, scale,
                          pixels + tiledWidth, rowPixels);
}

}  // namespace

bool greyPixelsAvx512(const float* re, size_t columnFloats, int width, int height, GreyScale scale, uint32_t* pixels,
                      size_t rowPixels)
{
    return scale.invert ? greyTiles<true>(re, columnFloats, width, height, scale, pixels, rowPixels)
                        : greyTiles<false>(re, columnFloats, width, height, scale, pixels, rowPixels);
}

}  // namespace passkernels

#endif
