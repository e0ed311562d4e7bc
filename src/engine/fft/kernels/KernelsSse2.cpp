// The kernels with SSE2, which every x86-64 processor has: two complex
// samples per register.
#include "engine/fft/kernels/KernelPaths.h"

#if defined(ORBISK_KERNELS_SSE2)

#include <emmintrin.h>

#include "engine/fft/kernels/FournBlock.h"
#include "engine/fft/kernels/PassBody.h"
#include "engine/fft/kernels/SpectrumBody.h"
#include "engine/fft/kernels/VectorOps.h"

namespace {

struct Sse2Ops : VectorOps<Floats4, Sse2Ops> {
    static V broadcast(float x) { return _mm_set1_ps(x); }
    // The double only carries bits: two floats packed in x as (p, q) come out as (p, q, p, q).
    static V broadcastPair(double x) { return _mm_castpd_ps(_mm_set1_pd(x)); }
    // Exchanges real and imaginary parts within each sample: (r0, i0, r1, i1) becomes (i0, r0, i1,
    // r1).
    static V swapPairs(V a) { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)); }

    // Two lines: (a0, a1) and (b0, b1) become (a0, b0) and (a1, b1).
    static constexpr int kTileLanes = 2;
    static void gatherTile(float* row0, float* row1, const float* line, int64_t lineFloats)
    {
        const __m128 a = _mm_loadu_ps(line);
        const __m128 b = _mm_loadu_ps(line + lineFloats);
        _mm_store_ps(row0, _mm_movelh_ps(a, b));
        _mm_store_ps(row1, _mm_movehl_ps(b, a));
    }
    // The same two-by-two exchange as gatherTile, which is its own inverse.
    static void scatterTile(const float* row0, const float* row1, float* line, int64_t lineFloats)
    {
        const __m128 a = _mm_load_ps(row0);
        const __m128 b = _mm_load_ps(row1);
        _mm_storeu_ps(line, _mm_movelh_ps(a, b));
        _mm_storeu_ps(line + lineFloats, _mm_movehl_ps(b, a));
    }

    // The real parts of the two samples of a register, kept twice over in
    // the range's registers; minps(re, low) is re < low ? re : low, as the
    // scalar rule.
    struct RealRange {
        __m128 low, high;
    };
    static RealRange realRange(float low, float high) { return {_mm_set1_ps(low), _mm_set1_ps(high)}; }
    // The shuffle gives (re0, re1, re0, re1) and only the low two floats are stored, so exactly
    // two are written at `to`. The repeats cannot alter a minimum or maximum. The range must stay
    // the second operand: minps returns that one when either is NaN, so a NaN sample leaves the
    // range as it was.
    static void storeRealParts(float* to, V a, RealRange& range)
    {
        const __m128 re = _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 0, 2, 0));
        _mm_storel_pi(reinterpret_cast<__m64*>(to), re);
        range.low = _mm_min_ps(re, range.low);
        range.high = _mm_max_ps(re, range.high);
    }
    static void storeWithRange(float* to, V a, RealRange& range)
    {
        _mm_storeu_ps(to, a);
        range.low = _mm_min_ps(a, range.low);
        range.high = _mm_max_ps(a, range.high);
    }
    static void narrowest(const RealRange& range, float& low, float& high) { foldRange(range.low, range.high, low, high); }

    // Reads four doubles from dy2. The sums are formed in double and rounded to float once;
    // narrowing the terms first could change the last bit.
    static V distances(double dx2, const double* dy2)
    {
        const __m128d x = _mm_set1_pd(dx2);
        return _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(x, _mm_loadu_pd(dy2))),
                             _mm_cvtpd_ps(_mm_add_pd(x, _mm_loadu_pd(dy2 + 2))));
    }
    // Widens one mask lane per sample to two, covering its real and imaginary floats: (m0, m1, m2,
    // m3) gives (m0, m0, m1, m1) and (m2, m2, m3, m3).
    static void partMasks(V mask, V& first, V& second)
    {
        first = _mm_unpacklo_ps(mask, mask);
        second = _mm_unpackhi_ps(mask, mask);
    }
    static bool allSet(V mask) { return _mm_movemask_ps(mask) == 0xF; }

    static void loadTile(const float* column, size_t columnFloats, V* c)
    {
        for (int k = 0; k < 4; ++k) c[k] = _mm_loadu_ps(column + k * columnFloats);
    }
    // With columns a, b, c, d, t0 is (a0, b0, a1, b1) and t1 is (c0, d0, c1, d1); their low halves
    // make row 0 and their high halves row 1. t2 and t3 give rows 2 and 3 likewise.
    static void transposeTile(V* c)
    {
        const __m128 t0 = _mm_unpacklo_ps(c[0], c[1]), t1 = _mm_unpacklo_ps(c[2], c[3]);
        const __m128 t2 = _mm_unpackhi_ps(c[0], c[1]), t3 = _mm_unpackhi_ps(c[2], c[3]);
        c[0] = _mm_movelh_ps(t0, t1);
        c[1] = _mm_movehl_ps(t1, t0);
        c[2] = _mm_movelh_ps(t2, t3);
        c[3] = _mm_movehl_ps(t3, t2);
    }
    // Levels arrive already multiplied by 65793. The returned pixels lack the opaque byte, so a
    // level outside 0..255 still shows in the top byte: 255 gives 0x00FFFFFF, 256 gives
    // 0x01010100.
    static V storePixels(uint32_t* row, V levels)
    {
        const __m128i pixels = _mm_cvttps_epi32(levels);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_or_si128(pixels, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
        return _mm_castsi128_ps(pixels);
    }
    static __m128i folded(V bits) { return _mm_castps_si128(bits); }
    // Adding and taking away 1.5 * 2^23.
    static V nearestWhole(V q)
    {
        // Between 2^23 and 2^24 floats are whole numbers, so the addition itself rounds, ties to
        // even: 2.5 becomes 2 and 3.5 becomes 4. This holds for q within about 2^22 of zero, and
        // the two operations must not be simplified away.
        const V shift = _mm_set1_ps(12582912.0f);
        return _mm_sub_ps(_mm_add_ps(q, shift), shift);
    }
    static V larger(V a, V b) { return _mm_max_ps(a, b); }
    static bool anySet(V mask) { return _mm_movemask_ps(mask) != 0; }

    // roundEven adds and removes 1.5 * 2^52 (a value too large for that
    // stays too large for 0..255); the grey pixel g * 65793 is exact in a
    // double, and what does not fit 32 bits converts to 0x80000000.
    struct Levels {
        __m128d low, range;
    };
    static Levels levels(passkernels::GreyScale scale) { return {_mm_set1_pd(scale.low), _mm_set1_pd(scale.range)}; }
    template <bool Invert>
    static __m128i pixelsOfFour(__m128 parts, const Levels& scale)
    {
        const __m128d k255 = _mm_set1_pd(255.0), shift = _mm_set1_pd(6755399441055744.0), grey = _mm_set1_pd(65793.0);
        __m128d half[2] = {_mm_cvtps_pd(parts), _mm_cvtps_pd(_mm_movehl_ps(parts, parts))};
        for (__m128d& level : half) {
            // Multiplying before dividing matches the other paths; another order could round
            // differently and break their bit-for-bit agreement.
            level = _mm_div_pd(_mm_mul_pd(_mm_sub_pd(level, scale.low), k255), scale.range);
            level = _mm_sub_pd(_mm_add_pd(level, shift), shift);
            // Inverting follows rounding: a quotient of 127.5 rounds to 128 and inverts to 127,
            // whereas inverting first would leave 127.5 and end at 128.
            if (Invert) level = _mm_sub_pd(k255, level);
        }
        // Each conversion leaves its two integers in the low half, so joining the low halves
        // restores the order of the four parts.
        return _mm_unpacklo_epi64(_mm_cvttpd_epi32(_mm_mul_pd(half[0], grey)), _mm_cvttpd_epi32(_mm_mul_pd(half[1], grey)));
    }

    // _mm_min_pd(t, 255) is t < 255 ? t : 255, a NaN giving 255.
    struct LevelConstants {
        __m128d vMax, factor;
    };
    static LevelConstants levelConstants(const spectrumkernels::LevelScale& scale)
    {
        return {_mm_set1_pd(scale.vMax), _mm_set1_pd(scale.factor)};
    }
    template <bool SquareRoot>
    static __m128i levelsOfTwo(__m128d v, const LevelConstants& c)
    {
        const __m128d k255 = _mm_set1_pd(255.0), shift = _mm_set1_pd(6755399441055744.0);
        __m128d t = _mm_mul_pd(_mm_div_pd(v, c.vMax), k255);
        // Clears the root wherever t is below 1, which also removes the NaN that a negative t
        // produces. A NaN t fails the comparison, stays NaN and becomes 255 in the minimum below.
        if (SquareRoot) t = _mm_andnot_pd(_mm_cmplt_pd(t, _mm_set1_pd(1.0)), _mm_sqrt_pd(t));
        t = _mm_min_pd(_mm_mul_pd(t, c.factor), k255);
        return _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(t, shift), shift));
    }
    template <bool SquareRoot>
    static __m128i levelsOfFour(__m128 values, const LevelConstants& c)
    {
        return _mm_unpacklo_epi64(levelsOfTwo<SquareRoot>(_mm_cvtps_pd(values), c),
                                  levelsOfTwo<SquareRoot>(_mm_cvtps_pd(_mm_movehl_ps(values, values)), c));
    }
};

}  // namespace

const kernelpaths::PathKernels kernelpaths::sse2Kernels = {fournkernels::Block<Sse2Ops>::kernels,
                                                           passkernels::PassBody<Sse2Ops>::kernels,
                                                           spectrumkernels::SpectrumBody<Sse2Ops>::kernels};

#endif
