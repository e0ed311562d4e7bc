// The inverse pass's array work with AVX: eight floats or four doubles per
// register, with the same operations on each as the portable loops.
// Everything here is compiled for AVX (never FMA) whatever the build flags,
// and the pass uses it only on processors that report AVX.
#if defined(__x86_64__)

#include <immintrin.h>

#include "engine/PassKernels.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx")
#endif

#include "engine/GreyTiles.h"

namespace passkernels {
namespace {

// Eight samples at a time of a filtered column: clears(d) is the mask of the
// samples whose squared distances are d. Wholly cleared groups read nothing.
template <class Clears>
void scaleAndClearWith(const float* from, float* to, int n, float scale, const RadialClear& clear, Clears clears)
{
    const __m256 s = _mm256_set1_ps(scale);
    const __m256d dx2 = _mm256_set1_pd(clear.dx2);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128 first4 = _mm256_cvtpd_ps(_mm256_add_pd(dx2, _mm256_loadu_pd(clear.dy2 + i)));
        const __m128 last4 = _mm256_cvtpd_ps(_mm256_add_pd(dx2, _mm256_loadu_pd(clear.dy2 + i + 4)));
        const __m256 c = clears(_mm256_insertf128_ps(_mm256_castps128_ps256(first4), last4, 1));
        if (_mm256_movemask_ps(c) == 0xFF) {
            _mm256_storeu_ps(to + 2 * i, _mm256_setzero_ps());
            _mm256_storeu_ps(to + 2 * i + 8, _mm256_setzero_ps());
            continue;
        }
        // One mask per sample, doubled for its two parts; a cleared part is +0.
        const __m256 a = _mm256_mul_ps(_mm256_loadu_ps(from + 2 * i), s);
        const __m256 b = _mm256_mul_ps(_mm256_loadu_ps(from + 2 * i + 8), s);
        const __m256 low = _mm256_unpacklo_ps(c, c), high = _mm256_unpackhi_ps(c, c);   // samples 0145, 2367
        _mm256_storeu_ps(to + 2 * i, _mm256_andnot_ps(_mm256_permute2f128_ps(low, high, 0x20), a));
        _mm256_storeu_ps(to + 2 * i + 8, _mm256_andnot_ps(_mm256_permute2f128_ps(low, high, 0x31), b));
    }
    portableKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, fromSample(clear, i));
}

void scaleAndClear(const float* from, float* to, int n, float scale, const RadialClear& clear)
{
    int i = 0;
    if (clear.dy2 && clear.clearsAll()) {
        for (; i + 4 <= n; i += 4) _mm256_storeu_ps(to + 2 * i, _mm256_setzero_ps());
        return portableKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, fromSample(clear, i));
    }
    if (clear.dy2 && !clear.clearsNone()) {
        const __m256 r2 = _mm256_set1_ps(clear.r2);
        if (clear.low && clear.high)
            return scaleAndClearWith(from, to, n, scale, clear, [=](__m256 d) {
                return _mm256_or_ps(_mm256_cmp_ps(d, r2, _CMP_GE_OQ), _mm256_cmp_ps(d, r2, _CMP_LE_OQ));
            });
        if (clear.low)
            return scaleAndClearWith(from, to, n, scale, clear,
                                     [=](__m256 d) { return _mm256_cmp_ps(d, r2, _CMP_GE_OQ); });
        if (clear.high)
            return scaleAndClearWith(from, to, n, scale, clear,
                                     [=](__m256 d) { return _mm256_cmp_ps(d, r2, _CMP_LE_OQ); });
    }
    const __m256 s = _mm256_set1_ps(scale);
    for (; i + 4 <= n; i += 4) _mm256_storeu_ps(to + 2 * i, _mm256_mul_ps(_mm256_loadu_ps(from + 2 * i), s));
    portableKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, RadialClear{});
}

// minps(re, lo) is re < lo ? re : lo, as MinOf(lo, re): a NaN keeps lo.
inline void rangeOfEight(const float* samples, __m256& lo, __m256& hi)
{
    const __m256 re =
        _mm256_shuffle_ps(_mm256_loadu_ps(samples), _mm256_loadu_ps(samples + 8), _MM_SHUFFLE(2, 0, 2, 0));
    lo = _mm256_min_ps(re, lo);
    hi = _mm256_max_ps(re, hi);
}

void realRange(const float* re, size_t columnFloats, int width, int height, float* low, float* high)
{
    // Two pairs of running extremes, so that the loop does not wait on one chain.
    __m256 lo0 = _mm256_set1_ps(*low), lo1 = lo0, hi0 = _mm256_set1_ps(*high), hi1 = hi0;
    const int vectorHeight = height & ~15;
    for (int x = 0; x < width; ++x) {
        const float* column = re + x * columnFloats;
        for (int y = 0; y < vectorHeight; y += 16) {
            rangeOfEight(column + 2 * y, lo0, hi0);
            rangeOfEight(column + 2 * y + 16, lo1, hi1);
        }
    }
    // Every lane started at the given extreme and only moves past it (with a
    // range that includes 0, never onto a zero of the other sign), so the
    // order of the last comparisons does not matter.
    float lo[8], hi[8];
    _mm256_storeu_ps(lo, _mm256_min_ps(lo0, lo1));
    _mm256_storeu_ps(hi, _mm256_max_ps(hi0, hi1));
    float l = *low, h = *high;
    for (int k = 0; k < 8; ++k) {
        l = lo[k] < l ? lo[k] : l;
        h = hi[k] > h ? hi[k] : h;
    }
    portableKernels.realRange(re + 2 * vectorHeight, columnFloats, width, height - vectorHeight, &l, &h);
    *low = l;
    *high = h;
}

// Pixels of four rows of a column, as in the SSE2 variant.
struct AvxLevels {
    __m256d low, range;

    template <bool Invert>
    __m128i pixelsOfFour(__m128 parts) const
    {
        const __m256d k255 = _mm256_set1_pd(255.0), shift = _mm256_set1_pd(6755399441055744.0);
        __m256d level = _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(parts), low), k255), range);
        level = _mm256_sub_pd(_mm256_add_pd(level, shift), shift);
        if (Invert) level = _mm256_sub_pd(k255, level);
        return _mm256_cvttpd_epi32(_mm256_mul_pd(level, _mm256_set1_pd(65793.0)));
    }
};

bool greyPixels(const float* re, size_t columnFloats, int step, int width, int height, GreyScale scale,
                uint32_t* pixels, size_t rowPixels)
{
    const AvxLevels levels{_mm256_set1_pd(scale.low), _mm256_set1_pd(scale.range)};
    return greyPixelsOf(re, columnFloats, step, width, height, scale, pixels, rowPixels, levels);
}

}  // namespace

const Kernels avxKernels = {scaleAndClear, realRange, greyPixels};

}  // namespace passkernels

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
