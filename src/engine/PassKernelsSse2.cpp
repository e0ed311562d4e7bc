// The inverse pass's array work with SSE2, which every x86-64 processor has.
// Each float and double sees the operations of the portable loops; the
// vectors only do several at once. Leftovers that fill no vector go to the
// portable kernels.
#if defined(__x86_64__)

#include <emmintrin.h>

#include "engine/GreyTiles.h"
#include "engine/PassKernels.h"

namespace passkernels {
namespace {

// Four samples at a time of a filtered column: clears(d) is the mask of the
// samples whose squared distances are d. Wholly cleared groups read nothing.
template <class Clears>
void scaleAndClearWith(const float* from, float* to, int n, float scale, const RadialClear& clear, Clears clears)
{
    const __m128 s = _mm_set1_ps(scale);
    const __m128d dx2 = _mm_set1_pd(clear.dx2);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128 d2 = _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(dx2, _mm_loadu_pd(clear.dy2 + i))),
                                        _mm_cvtpd_ps(_mm_add_pd(dx2, _mm_loadu_pd(clear.dy2 + i + 2))));
        const __m128 c = clears(d2);
        if (_mm_movemask_ps(c) == 0xF) {
            _mm_storeu_ps(to + 2 * i, _mm_setzero_ps());
            _mm_storeu_ps(to + 2 * i + 4, _mm_setzero_ps());
            continue;
        }
        // One mask per sample, doubled for its two parts; a cleared part is +0.
        const __m128 a = _mm_mul_ps(_mm_loadu_ps(from + 2 * i), s);
        const __m128 b = _mm_mul_ps(_mm_loadu_ps(from + 2 * i + 4), s);
        _mm_storeu_ps(to + 2 * i, _mm_andnot_ps(_mm_unpacklo_ps(c, c), a));
        _mm_storeu_ps(to + 2 * i + 4, _mm_andnot_ps(_mm_unpackhi_ps(c, c), b));
    }
    portableKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, fromSample(clear, i));
}

void scaleAndClear(const float* from, float* to, int n, float scale, const RadialClear& clear)
{
    int i = 0;
    if (clear.dy2 && clear.clearsAll()) {
        for (; i + 2 <= n; i += 2) _mm_storeu_ps(to + 2 * i, _mm_setzero_ps());
        return portableKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, fromSample(clear, i));
    }
    if (clear.dy2 && !clear.clearsNone()) {
        const __m128 r2 = _mm_set1_ps(clear.r2);
        if (clear.low && clear.high)
            return scaleAndClearWith(from, to, n, scale, clear,
                                     [=](__m128 d) { return _mm_or_ps(_mm_cmpge_ps(d, r2), _mm_cmple_ps(d, r2)); });
        if (clear.low)
            return scaleAndClearWith(from, to, n, scale, clear, [=](__m128 d) { return _mm_cmpge_ps(d, r2); });
        if (clear.high)
            return scaleAndClearWith(from, to, n, scale, clear, [=](__m128 d) { return _mm_cmple_ps(d, r2); });
    }
    const __m128 s = _mm_set1_ps(scale);
    for (; i + 2 <= n; i += 2) _mm_storeu_ps(to + 2 * i, _mm_mul_ps(_mm_loadu_ps(from + 2 * i), s));
    portableKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, RadialClear{});
}

// minps(re, lo) is re < lo ? re : lo, as MinOf(lo, re): a NaN keeps lo.
inline void rangeOfFour(const float* samples, __m128& lo, __m128& hi)
{
    const __m128 re = _mm_shuffle_ps(_mm_loadu_ps(samples), _mm_loadu_ps(samples + 4), _MM_SHUFFLE(2, 0, 2, 0));
    lo = _mm_min_ps(re, lo);
    hi = _mm_max_ps(re, hi);
}

void realRange(const float* re, size_t columnFloats, int width, int height, float* low, float* high)
{
    // Two pairs of running extremes, so that the loop does not wait on one chain.
    __m128 lo0 = _mm_set1_ps(*low), lo1 = lo0, hi0 = _mm_set1_ps(*high), hi1 = hi0;
    const int vectorHeight = height & ~7;
    for (int x = 0; x < width; ++x) {
        const float* column = re + x * columnFloats;
        for (int y = 0; y < vectorHeight; y += 8) {
            rangeOfFour(column + 2 * y, lo0, hi0);
            rangeOfFour(column + 2 * y + 8, lo1, hi1);
        }
    }
    // Every lane started at the given extreme and only moves past it (with a
    // range that includes 0, never onto a zero of the other sign), so the
    // order of the last comparisons does not matter.
    float lo[4], hi[4];
    _mm_storeu_ps(lo, _mm_min_ps(lo0, lo1));
    _mm_storeu_ps(hi, _mm_max_ps(hi0, hi1));
    float l = *low, h = *high;
    for (int k = 0; k < 4; ++k) {
        l = lo[k] < l ? lo[k] : l;
        h = hi[k] > h ? hi[k] : h;
    }
    portableKernels.realRange(re + 2 * vectorHeight, columnFloats, width, height - vectorHeight, &l, &h);
    *low = l;
    *high = h;
}

// Pixels of four rows of a column. roundEven adds and removes 1.5 * 2^52
// (a value too large for that stays too large for 0..255); the grey pixel
// g * 65793 is exact in a double, and what does not fit 32 bits converts to
// 0x80000000.
struct Sse2Levels {
    __m128d low, range;

    template <bool Invert>
    __m128i pixelsOfFour(__m128 parts) const
    {
        const __m128d k255 = _mm_set1_pd(255.0), shift = _mm_set1_pd(6755399441055744.0), grey = _mm_set1_pd(65793.0);
        __m128d first = _mm_cvtps_pd(parts), second = _mm_cvtps_pd(_mm_movehl_ps(parts, parts));
        first = _mm_div_pd(_mm_mul_pd(_mm_sub_pd(first, low), k255), range);
        second = _mm_div_pd(_mm_mul_pd(_mm_sub_pd(second, low), k255), range);
        first = _mm_sub_pd(_mm_add_pd(first, shift), shift);
        second = _mm_sub_pd(_mm_add_pd(second, shift), shift);
        if (Invert) {
            first = _mm_sub_pd(k255, first);
            second = _mm_sub_pd(k255, second);
        }
        return _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_mul_pd(first, grey)), _mm_cvttpd_epi32(_mm_mul_pd(second, grey)));
    }
};

bool greyPixels(const float* re, size_t columnFloats, int step, int width, int height, GreyScale scale,
                uint32_t* pixels, size_t rowPixels)
{
    const Sse2Levels levels{_mm_set1_pd(scale.low), _mm_set1_pd(scale.range)};
    return greyPixelsOf(re, columnFloats, step, width, height, scale, pixels, rowPixels, levels);
}

}  // namespace

const Kernels sse2Kernels = {scaleAndClear, realRange, greyPixels};

}  // namespace passkernels

#endif
