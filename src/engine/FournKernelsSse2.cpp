// The block work with SSE2, which every x86-64 processor has: two complex
// samples per register.
#if defined(__x86_64__)

#include <emmintrin.h>

#include <cstring>

#include "engine/FournBlock.h"

namespace fournkernels {
namespace {

struct Sse2Ops {
    static constexpr int kFloats = 4;
    using V = __m128;

    static V load(const float* p) { return _mm_load_ps(p); }
    static void store(float* p, V a) { _mm_store_ps(p, a); }
    static V add(V a, V b) { return _mm_add_ps(a, b); }
    static V sub(V a, V b) { return _mm_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm_mul_ps(a, b); }
    static V swapPairs(V a) { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(2, 3, 0, 1)); }
    static V broadcastRe(const float* re) { return _mm_load1_ps(re); }
    static V broadcastImPair(const float* pair)
    {
        double both;  // the pair as one 64-bit value, copied to both halves
        std::memcpy(&both, pair, sizeof both);
        return _mm_castpd_ps(_mm_set1_pd(both));
    }

    // Two lines: (a0, a1) and (b0, b1) become (a0, b0) and (a1, b1).
    static constexpr int kTileLanes = 2;
    static void gatherTile(float* row0, float* row1, const float* line, int64_t lineFloats)
    {
        const __m128 a = _mm_loadu_ps(line);
        const __m128 b = _mm_loadu_ps(line + lineFloats);
        _mm_store_ps(row0, _mm_movelh_ps(a, b));
        _mm_store_ps(row1, _mm_movehl_ps(b, a));
    }
    static void scatterTile(const float* row0, const float* row1, float* line, int64_t lineFloats)
    {
        const __m128 a = _mm_load_ps(row0);
        const __m128 b = _mm_load_ps(row1);
        _mm_storeu_ps(line, _mm_movelh_ps(a, b));
        _mm_storeu_ps(line + lineFloats, _mm_movehl_ps(b, a));
    }
};

}  // namespace

const Kernels sse2Kernels = Block<Sse2Ops>::kernels;

}  // namespace fournkernels

#endif
