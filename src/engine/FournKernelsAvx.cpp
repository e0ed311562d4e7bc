// The block work with AVX: four complex samples per register. Everything
// here is compiled for AVX (never FMA) whatever the build flags, and fourn
// uses it only on processors that report AVX.
#if defined(__x86_64__)

#include <immintrin.h>

#include <cstring>

#include "engine/FournKernels.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx")
#endif

#include "engine/FournBlock.h"

namespace fournkernels {
namespace {

struct AvxOps {
    static constexpr int kFloats = 8;
    using V = __m256;

    static V load(const float* p) { return _mm256_load_ps(p); }
    static void store(float* p, V a) { _mm256_store_ps(p, a); }
    static V add(V a, V b) { return _mm256_add_ps(a, b); }
    static V sub(V a, V b) { return _mm256_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    static V swapPairs(V a) { return _mm256_permute_ps(a, _MM_SHUFFLE(2, 3, 0, 1)); }
    static V broadcastRe(const float* re) { return _mm256_broadcast_ss(re); }
    static V broadcastImPair(const float* pair)
    {
        double both;  // the pair as one 64-bit value, copied to every quarter
        std::memcpy(&both, pair, sizeof both);
        return _mm256_castpd_ps(_mm256_set1_pd(both));
    }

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
};

}  // namespace

const Kernels avxKernels = Block<AvxOps>::kernels;

}  // namespace fournkernels

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
