// The kernels with AVX: four complex samples, eight floats or four doubles
// per register. Everything here runs as AVX code (never FMA) whatever the
// build flags, and only on processors that report AVX.
#include "engine/fft/kernels/KernelPaths.h"

#if defined(ORBISK_KERNELS_AVX)

#include <immintrin.h>

// The shared bodies below are compiled without AVX where they stand; they
// reach AVX code only inlined into the entry points of AvxOps, compiled for
// AVX with every call in them inlined (flatten). GCC's note that their own
// copies would pass AVX vectors by another convention does not apply: no
// copy is emitted, and one that were called would fail the AVX path's
// bit-for-bit tests.
#pragma GCC diagnostic ignored "-Wpsabi"
#include "engine/fft/kernels/FournBlock.h"
#include "engine/fft/kernels/GreyPixelsAvx512.h"
#include "engine/fft/kernels/PassBody.h"
#include "engine/fft/kernels/SpectrumBody.h"
#include "engine/fft/kernels/VectorOps.h"

#pragma GCC push_options
#pragma GCC target("avx")
// Nothing is included below: an inline function of a header compiled here would be AVX code the linker may pick for every caller.

namespace {

struct AvxOps : VectorOps<Floats8, AvxOps> {
    static V broadcast(float x) { return _mm256_set1_ps(x); }
    static V broadcastPair(double x) { return _mm256_castpd_ps(_mm256_set1_pd(x)); }
    static V swapPairs(V a) { return _mm256_permute_ps(a, _MM_SHUFFLE(2, 3, 0, 1)); }

    // Four lines, with lines 0 and 2 sharing one register and lines 1 and 3
    // the other, so that unpacking pairs of samples does the whole tile.
    static constexpr int kTileLanes = 4;
    static void gatherTile(float* row0, float* row1, const float* line, int64_t lineFloats)
    {
        const __m256d even = _mm256_castps_pd(_mm256_insertf128_ps(
            _mm256_castps128_ps256(_mm_loadu_ps(line)), _mm_loadu_ps(line + 2 * lineFloats), 1));
        const __m256d odd = _mm256_castps_pd(_mm256_insertf128_ps(
            _mm256_castps128_ps256(_mm_loadu_ps(line + lineFloats)), _mm_loadu_ps(line + 3 * lineFloats), 1));
        _mm256_store_ps(row0, _mm256_castpd_ps(_mm256_unpacklo_pd(even, odd)));
        _mm256_store_ps(row1, _mm256_castpd_ps(_mm256_unpackhi_pd(even, odd)));
    }
    static void scatterTile(const float* row0, const float* row1, float* line, int64_t lineFloats)
    {
        const __m256d first = _mm256_castps_pd(_mm256_load_ps(row0));
        const __m256d second = _mm256_castps_pd(_mm256_load_ps(row1));
        const __m256 even = _mm256_castpd_ps(_mm256_unpacklo_pd(first, second));
        const __m256 odd = _mm256_castpd_ps(_mm256_unpackhi_pd(first, second));
        _mm_storeu_ps(line, _mm256_castps256_ps128(even));
        _mm_storeu_ps(line + lineFloats, _mm256_castps256_ps128(odd));
        _mm_storeu_ps(line + 2 * lineFloats, _mm256_extractf128_ps(even, 1));
        _mm_storeu_ps(line + 3 * lineFloats, _mm256_extractf128_ps(odd, 1));
    }

    // The real parts of the four samples of a register, four to a
    // register; minps(re, low) is re < low ? re : low, as the scalar rule.
    struct RealRange {
        __m128 low, high;
    };
    static RealRange realRange(float low, float high) { return {_mm_set1_ps(low), _mm_set1_ps(high)}; }
    static void storeRealParts(float* to, V a, RealRange& range)
    {
        const __m128 re = _mm_shuffle_ps(_mm256_castps256_ps128(a), _mm256_extractf128_ps(a, 1), _MM_SHUFFLE(2, 0, 2, 0));
        _mm_storeu_ps(to, re);
        range.low = _mm_min_ps(re, range.low);
        range.high = _mm_max_ps(re, range.high);
    }
    static void storeWithRange(float* to, V a, RealRange& range)
    {
        _mm256_storeu_ps(to, a);
        const __m128 first = _mm256_castps256_ps128(a), second = _mm256_extractf128_ps(a, 1);
        range.low = _mm_min_ps(second, _mm_min_ps(first, range.low));
        range.high = _mm_max_ps(second, _mm_max_ps(first, range.high));
    }
    static void narrowest(const RealRange& range, float& low, float& high) { foldRange(range.low, range.high, low, high); }

    static V distances(double dx2, const double* dy2)
    {
        const __m256d x = _mm256_set1_pd(dx2);
        const __m128 first = _mm256_cvtpd_ps(_mm256_add_pd(x, _mm256_loadu_pd(dy2)));
        const __m128 last = _mm256_cvtpd_ps(_mm256_add_pd(x, _mm256_loadu_pd(dy2 + 4)));
        return _mm256_insertf128_ps(_mm256_castps128_ps256(first), last, 1);
    }
    static void partMasks(V mask, V& first, V& second)
    {
        const V low = _mm256_unpacklo_ps(mask, mask), high = _mm256_unpackhi_ps(mask, mask);   // samples 0145, 2367
        first = _mm256_permute2f128_ps(low, high, 0x20);
        second = _mm256_permute2f128_ps(low, high, 0x31);
    }
    static bool allSet(V mask) { return _mm256_movemask_ps(mask) == 0xFF; }

    // Columns k and k + 4 share register k, so that transposing within the
    // halves gives rows of eight pixels.
    static void loadTile(const float* column, size_t columnFloats, V* c)
    {
        for (int k = 0; k < 4; ++k)
            c[k] = _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(column + k * columnFloats)),
                                        _mm_loadu_ps(column + (k + 4) * columnFloats), 1);
    }
    static void transposeTile(V* c)
    {
        const __m256 t0 = _mm256_unpacklo_ps(c[0], c[1]), t1 = _mm256_unpacklo_ps(c[2], c[3]);
        const __m256 t2 = _mm256_unpackhi_ps(c[0], c[1]), t3 = _mm256_unpackhi_ps(c[2], c[3]);
        c[0] = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(1, 0, 1, 0));
        c[1] = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 2, 3, 2));
        c[2] = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(1, 0, 1, 0));
        c[3] = _mm256_shuffle_ps(t2, t3, _MM_SHUFFLE(3, 2, 3, 2));
    }
    static V storePixels(uint32_t* row, V levels)
    {
        const __m256 pixels = _mm256_castsi256_ps(_mm256_cvttps_epi32(levels));
        const __m256 opaque = _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(0xFF000000u)));
        _mm256_storeu_ps(reinterpret_cast<float*>(row), _mm256_or_ps(pixels, opaque));
        return pixels;
    }
    static __m128i folded(V bits)
    {
        return _mm_castps_si128(_mm_or_ps(_mm256_castps256_ps128(bits), _mm256_extractf128_ps(bits, 1)));
    }
    static V nearestWhole(V q) { return _mm256_round_ps(q, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
    static V larger(V a, V b) { return _mm256_max_ps(a, b); }
    static bool anySet(V mask) { return _mm256_movemask_ps(mask) != 0; }

    // As in Sse2Ops, four levels in one register.
    struct Levels {
        __m256d low, range;
    };
    static Levels levels(passkernels::GreyScale scale)
    {
        return {_mm256_set1_pd(scale.low), _mm256_set1_pd(scale.range)};
    }
    template <bool Invert>
    static __m128i pixelsOfFour(__m128 parts, const Levels& scale)
    {
        const __m256d k255 = _mm256_set1_pd(255.0), shift = _mm256_set1_pd(6755399441055744.0);
        __m256d level = _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(_mm256_cvtps_pd(parts), scale.low), k255), scale.range);
        level = _mm256_sub_pd(_mm256_add_pd(level, shift), shift);
        if (Invert) level = _mm256_sub_pd(k255, level);
        return _mm256_cvttpd_epi32(_mm256_mul_pd(level, _mm256_set1_pd(65793.0)));
    }

    // As in Sse2Ops, four levels in one register.
    struct LevelConstants {
        __m256d vMax, factor;
    };
    static LevelConstants levelConstants(const spectrumkernels::LevelScale& scale)
    {
        return {_mm256_set1_pd(scale.vMax), _mm256_set1_pd(scale.factor)};
    }
    template <bool SquareRoot>
    static __m128i levelsOfFour(__m128 values, const LevelConstants& c)
    {
        const __m256d k255 = _mm256_set1_pd(255.0), shift = _mm256_set1_pd(6755399441055744.0);
        __m256d t = _mm256_mul_pd(_mm256_div_pd(_mm256_cvtps_pd(values), c.vMax), k255);
        if (SquareRoot) t = _mm256_andnot_pd(_mm256_cmp_pd(t, _mm256_set1_pd(1.0), _CMP_LT_OQ), _mm256_sqrt_pd(t));
        t = _mm256_min_pd(_mm256_mul_pd(t, c.factor), k255);
        return _mm256_cvttpd_epi32(_mm256_sub_pd(_mm256_add_pd(t, shift), shift));
    }

    // Every kernel is entered here, as AVX code with the whole body inlined.
    template <auto kernel, class... Args>
    [[gnu::flatten]] static auto entry(Args... args)
    {
        return kernel(args...);
    }
};

}  // namespace

const kernelpaths::PathKernels kernelpaths::avxKernels = {fournkernels::Block<AvxOps>::kernels,
                                                          passkernels::PassBody<AvxOps>::kernels,
                                                          spectrumkernels::SpectrumBody<AvxOps>::kernels};

namespace {
constexpr passkernels::Kernels avx512PassKernels = {passkernels::PassBody<AvxOps>::kernels.scaleAndClear,
                                                    passkernels::PassBody<AvxOps>::kernels.weigh,
                                                    passkernels::greyPixelsAvx512};
}  // namespace

const kernelpaths::PathKernels kernelpaths::avx512Kernels = {fournkernels::Block<AvxOps>::kernels, avx512PassKernels,
                                                             spectrumkernels::SpectrumBody<AvxOps>::kernels};

#pragma GCC pop_options

#endif
