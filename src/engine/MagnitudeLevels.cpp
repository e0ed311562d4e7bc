#include "engine/MagnitudeLevels.h"

#include "engine/fft/kernels/KernelPaths.h"

#include <cmath>
#include <cstring>

#if defined(ORBISK_KERNELS_AVX)
// GCC 12 takes the undefined upper halves that the AVX-512 casts start from
// for uninitialised reads in its own header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#endif

namespace magnitudelevels {
namespace {

using spectrumkernels::LevelScale;

float magnitude(const ComplexValue& a)
{
    const double re = a.Re, im = a.Im;
    return static_cast<float>(std::sqrt(re * re + im * im));
}

bool exactLevel(const ComplexValue& a, const LevelScale& scale, int32_t* level)
{
    const float m = magnitude(a);
    return spectrumkernels::loopKernels.levels(&m, 1, scale, level);
}

#if defined(ORBISK_KERNELS_AVX)

// How far the float value of a level can lie from the exact one: each of
// the float steps (the reciprocal of the largest value, the parts scaled,
// squared and summed, one or two square roots, the factor) rounds once,
// half a unit of 2^-24 relative at most, and the exact rule rounds the
// magnitude to float once; together below 8 * 2^-24 of the value. The
// bound taken is eight times that, and an absolute 2^-30 for values near
// 0. The bound holds for sums of squares from 2^-100 (far enough above the
// normal floats' floor) up to the largest float; below, the value is under
// 2^-49, which makes level 0 under any factor below 2^48 (and under the
// square-root scale, below the cut); an overflow leaves no range at all.
constexpr float kRelative = 1.0f / (1 << 18);
constexpr float kAbsolute = 1.0f / (1 << 30);
constexpr float kSmallest = 0x1p-100f;
constexpr float kLargestTinyFactor = 0x1p48f;

// With `copy`, the samples are copied there on the way, as they are read.
__attribute__((target("avx"))) double largestSquareAvx(const float* parts, int n, double largest, float* copy = nullptr)
{
    // Four running maxima, so that each comparison need not wait for the
    // one before; the largest is the same in any order (a NaN square is
    // passed over by maxpd, which keeps its second operand then).
    __m256d most[4];
    for (__m256d& m : most) m = _mm256_set1_pd(largest);
    int k = 0;
    for (; k + 16 <= n; k += 16)
        for (int q = 0; q < 4; ++q) {
            const __m128 fa = _mm_loadu_ps(parts + 2 * k + 8 * q), fb = _mm_loadu_ps(parts + 2 * k + 8 * q + 4);
            if (copy) {
                _mm_storeu_ps(copy + 2 * k + 8 * q, fa);
                _mm_storeu_ps(copy + 2 * k + 8 * q + 4, fb);
            }
            const __m256d a = _mm256_cvtps_pd(fa);
            const __m256d b = _mm256_cvtps_pd(fb);
            // re * re + im * im of samples 0, 2, 1, 3.
            most[q] = _mm256_max_pd(_mm256_hadd_pd(_mm256_mul_pd(a, a), _mm256_mul_pd(b, b)), most[q]);
        }
    for (; k + 4 <= n; k += 4) {
        const __m128 fa = _mm_loadu_ps(parts + 2 * k), fb = _mm_loadu_ps(parts + 2 * k + 4);
        if (copy) {
            _mm_storeu_ps(copy + 2 * k, fa);
            _mm_storeu_ps(copy + 2 * k + 4, fb);
        }
        const __m256d a = _mm256_cvtps_pd(fa);
        const __m256d b = _mm256_cvtps_pd(fb);
        most[0] = _mm256_max_pd(_mm256_hadd_pd(_mm256_mul_pd(a, a), _mm256_mul_pd(b, b)), most[0]);
    }
    for (const __m256d& m : most) {
        double lanes[4];
        _mm256_storeu_pd(lanes, m);
        for (double lane : lanes)
            if (lane > largest) largest = lane;
    }
    for (; k < n; ++k) {
        const double re = parts[2 * k], im = parts[2 * k + 1];
        if (copy) {
            copy[2 * k] = parts[2 * k];
            copy[2 * k + 1] = parts[2 * k + 1];
        }
        const double s = re * re + im * im;
        if (s > largest) largest = s;
    }
    return largest;
}

// Eight samples at a time; the samples whose float level is not certain,
// and those beyond the last eight, by the exact rule.
template <bool SquareRoot, bool Invert>
__attribute__((target("avx"))) bool levelsAvx(const ComplexValue* samples, int n, const LevelScale& scale,
                                              float reciprocal, float factor, int32_t* levels, uint32_t* greyPixels)
{
    const __m256 grey = _mm256_set1_ps(65793.0f);   // 0x010101: exact products up to 255
    const float* parts = &samples[0].Re;
    const __m256 k = _mm256_set1_ps(reciprocal), f = _mm256_set1_ps(factor);
    const __m256 one = _mm256_set1_ps(1.0f), top = _mm256_set1_ps(255.0f), relative = _mm256_set1_ps(kRelative);
    const __m256 absolute = _mm256_set1_ps(kAbsolute), noSign = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    const __m256 smallest = _mm256_set1_ps(kSmallest);
    const bool tinyIsZero = SquareRoot || factor < kLargestTinyFactor;
    constexpr int kNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256 p0 = _mm256_loadu_ps(parts + 2 * i), p1 = _mm256_loadu_ps(parts + 2 * i + 8);
        // Samples 0, 1, 4, 5 and 2, 3, 6, 7, so that the pairwise sums
        // come out in the samples' order.
        const __m256 a = _mm256_mul_ps(_mm256_permute2f128_ps(p0, p1, 0x20), k);
        const __m256 b = _mm256_mul_ps(_mm256_permute2f128_ps(p0, p1, 0x31), k);
        const __m256 w = _mm256_hadd_ps(_mm256_mul_ps(a, a), _mm256_mul_ps(b, b));
        const __m256 u = _mm256_sqrt_ps(w);
        __m256 t, certain;
        if constexpr (SquareRoot) {
            // Below 1 the level is 0; near 1 the cut itself is uncertain.
            const __m256 below = _mm256_cmp_ps(u, one, _CMP_LT_OQ);
            t = _mm256_andnot_ps(below, _mm256_mul_ps(_mm256_sqrt_ps(u), f));
            certain = _mm256_cmp_ps(_mm256_and_ps(_mm256_sub_ps(u, one), noSign), relative, _CMP_GT_OQ);
        } else {
            t = _mm256_mul_ps(u, f);
            certain = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
        }
        // Certain where the value's whole range of error rounds to one
        // level; that level is then the exact rule's. A value out of range
        // (not a number, or an infinity less the bound) rounds to none.
        const __m256 bound = _mm256_add_ps(_mm256_mul_ps(t, relative), absolute);
        const __m256 low = _mm256_round_ps(_mm256_min_ps(top, _mm256_sub_ps(t, bound)), kNearest);
        __m256 level = _mm256_round_ps(_mm256_min_ps(top, _mm256_add_ps(t, bound)), kNearest);
        certain = _mm256_and_ps(certain, _mm256_cmp_ps(low, level, _CMP_EQ_OQ));
        if (!tinyIsZero) certain = _mm256_and_ps(certain, _mm256_cmp_ps(w, smallest, _CMP_GE_OQ));
        if constexpr (Invert) level = _mm256_sub_ps(top, level);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(levels + i), _mm256_cvttps_epi32(level));
        if (greyPixels)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(greyPixels + i), _mm256_cvttps_epi32(_mm256_mul_ps(level, grey)));
        const int sure = _mm256_movemask_ps(certain);
        if (sure == 0xFF) continue;
        for (int lane = 0; lane < 8; ++lane) {
            if (sure & (1 << lane)) continue;
            if (!exactLevel(samples[i + lane], scale, &levels[i + lane])) return false;
            if (greyPixels) greyPixels[i + lane] = static_cast<uint32_t>(levels[i + lane]) * 0x010101u;
        }
    }
    return exactLevels(samples + i, n - i, scale, levels + i, greyPixels ? greyPixels + i : nullptr);
}

// The same sixteen samples at a time on AVX-512: the parts split into real
// and imaginary ones first, the lane masks in mask registers; each float
// step the same as above, so the same bound holds.
template <bool SquareRoot, bool Invert>
__attribute__((target("avx512f"))) bool levelsAvx512(const ComplexValue* samples, int n, const LevelScale& scale,
                                                     float reciprocal, float factor, int32_t* levels,
                                                     uint32_t* greyPixels)
{
    const __m512 grey = _mm512_set1_ps(65793.0f);
    const float* parts = &samples[0].Re;
    const __m512 k = _mm512_set1_ps(reciprocal), f = _mm512_set1_ps(factor);
    const __m512 one = _mm512_set1_ps(1.0f), top = _mm512_set1_ps(255.0f), relative = _mm512_set1_ps(kRelative);
    const __m512 absolute = _mm512_set1_ps(kAbsolute), smallest = _mm512_set1_ps(kSmallest);
    const __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const __m512i odds = _mm512_add_epi32(evens, _mm512_set1_epi32(1));
    const bool tinyIsZero = SquareRoot || factor < kLargestTinyFactor;
    constexpr int kNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512 p0 = _mm512_loadu_ps(parts + 2 * i), p1 = _mm512_loadu_ps(parts + 2 * i + 16);
        const __m512 a = _mm512_mul_ps(_mm512_permutex2var_ps(p0, evens, p1), k);
        const __m512 b = _mm512_mul_ps(_mm512_permutex2var_ps(p0, odds, p1), k);
        const __m512 w = _mm512_add_ps(_mm512_mul_ps(a, a), _mm512_mul_ps(b, b));
        const __m512 u = _mm512_sqrt_ps(w);
        __m512 t;
        __mmask16 certain = 0xFFFF;
        if constexpr (SquareRoot) {
            const __mmask16 below = _mm512_cmp_ps_mask(u, one, _CMP_LT_OQ);
            t = _mm512_maskz_mul_ps(static_cast<__mmask16>(~below), _mm512_sqrt_ps(u), f);
            certain = _mm512_cmp_ps_mask(_mm512_abs_ps(_mm512_sub_ps(u, one)), relative, _CMP_GT_OQ);
        } else {
            t = _mm512_mul_ps(u, f);
        }
        const __m512 bound = _mm512_add_ps(_mm512_mul_ps(t, relative), absolute);
        const __m512 low = _mm512_roundscale_ps(_mm512_min_ps(top, _mm512_sub_ps(t, bound)), kNearest);
        __m512 level = _mm512_roundscale_ps(_mm512_min_ps(top, _mm512_add_ps(t, bound)), kNearest);
        certain &= _mm512_cmp_ps_mask(low, level, _CMP_EQ_OQ);
        if (!tinyIsZero) certain &= _mm512_cmp_ps_mask(w, smallest, _CMP_GE_OQ);
        if constexpr (Invert) level = _mm512_sub_ps(top, level);
        _mm512_storeu_si512(levels + i, _mm512_cvttps_epi32(level));
        if (greyPixels) _mm512_storeu_si512(greyPixels + i, _mm512_cvttps_epi32(_mm512_mul_ps(level, grey)));
        if (certain == 0xFFFF) continue;
        for (int lane = 0; lane < 16; ++lane) {
            if (certain & (1u << lane)) continue;
            if (!exactLevel(samples[i + lane], scale, &levels[i + lane])) return false;
            if (greyPixels) greyPixels[i + lane] = static_cast<uint32_t>(levels[i + lane]) * 0x010101u;
        }
    }
    return exactLevels(samples + i, n - i, scale, levels + i, greyPixels ? greyPixels + i : nullptr);
}

#endif

}  // namespace

double largestSquare(const ComplexValue* samples, int n, double largest)
{
#if defined(ORBISK_KERNELS_AVX)
    static const bool avx = kernelpaths::pathAvailable(kernelpaths::Path::Avx);
    if (avx) return largestSquareAvx(&samples[0].Re, n, largest);
#endif
    for (int k = 0; k < n; ++k) {
        const double re = samples[k].Re, im = samples[k].Im;
        const double s = re * re + im * im;
        if (s > largest) largest = s;
    }
    return largest;
}

double copyTakingLargestSquare(const float* parts, ComplexValue* to, int n, double largest)
{
#if defined(ORBISK_KERNELS_AVX)
    static const bool avx = kernelpaths::pathAvailable(kernelpaths::Path::Avx);
    if (avx) return largestSquareAvx(parts, n, largest, &to[0].Re);
#endif
    std::memcpy(static_cast<void*>(to), parts, static_cast<size_t>(n) * sizeof(ComplexValue));
    return largestSquare(to, n, largest);
}

float magnitudeOf(double square)
{
    return static_cast<float>(std::sqrt(square));
}

bool levelsOn(kernelpaths::Path path, const ComplexValue* samples, int n, const LevelScale& scale, int32_t* levels,
              uint32_t* greyPixels)
{
#if defined(ORBISK_KERNELS_AVX)
    using kernelpaths::Path;
    // The float path needs a finite, normal reciprocal of the largest value
    // and a positive factor; anything else takes the exact rule.
    const double reciprocal = 255.0 / scale.vMax;
    const float factor = static_cast<float>(scale.factor);
    const bool floatsDo = std::isnormal(static_cast<float>(reciprocal)) && factor > 0 && std::isfinite(factor);
    const float k = static_cast<float>(reciprocal);
    if (path == Path::Avx512 && floatsDo) {
        if (scale.squareRoot)
            return scale.invert ? levelsAvx512<true, true>(samples, n, scale, k, factor, levels, greyPixels)
                                : levelsAvx512<true, false>(samples, n, scale, k, factor, levels, greyPixels);
        return scale.invert ? levelsAvx512<false, true>(samples, n, scale, k, factor, levels, greyPixels)
                            : levelsAvx512<false, false>(samples, n, scale, k, factor, levels, greyPixels);
    }
    if (path == Path::Avx && floatsDo) {
        if (scale.squareRoot)
            return scale.invert ? levelsAvx<true, true>(samples, n, scale, k, factor, levels, greyPixels)
                                : levelsAvx<true, false>(samples, n, scale, k, factor, levels, greyPixels);
        return scale.invert ? levelsAvx<false, true>(samples, n, scale, k, factor, levels, greyPixels)
                            : levelsAvx<false, false>(samples, n, scale, k, factor, levels, greyPixels);
    }
#endif
    (void)path;
    return exactLevels(samples, n, scale, levels, greyPixels);
}

bool levels(const ComplexValue* samples, int n, const LevelScale& scale, int32_t* levels, uint32_t* greyPixels)
{
    using kernelpaths::Path;
    static const Path fastest = kernelpaths::pathAvailable(Path::Avx512) ? Path::Avx512
                                : kernelpaths::pathAvailable(Path::Avx)  ? Path::Avx
                                                                         : Path::Portable;
    return levelsOn(fastest, samples, n, scale, levels, greyPixels);
}

bool exactLevels(const ComplexValue* samples, int n, const LevelScale& scale, int32_t* levels, uint32_t* greyPixels)
{
    for (int k = 0; k < n; ++k) {
        if (!exactLevel(samples[k], scale, &levels[k])) return false;
        if (greyPixels) greyPixels[k] = static_cast<uint32_t>(levels[k]) * 0x010101u;
    }
    return true;
}

}  // namespace magnitudelevels
