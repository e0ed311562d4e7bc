#include "engine/SquaredError.h"

#include "engine/ReconstructionQuality.h"
#include "engine/fft/kernels/KernelPaths.h"

#include <cstdint>
#include <cstring>

namespace {

// Nearest whole number, ties to even, for |r| below 2^22.
constexpr float RoundingShift = 12582912.0f;   // 1.5 * 2^23

// Whole differences within this bound keep the sums exact (see the header).
constexpr float LargestDifference = 511;

template <typename V> V loaded(const float* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V> double lanesSum(V v)
{
    double sum = 0;
    for (size_t k = 0; k < sizeof v / sizeof(float); ++k) sum += v[k];
    return sum;
}

typedef float Floats4 __attribute__((vector_size(16)));

// Four accumulators of four lanes, a column of n samples (n a multiple of
// 16) at a time.
double exactSum4(const float* reconstruction, size_t stride, const float* grey, int n)
{
    double sum = 0;
    for (int x = 0; x < n; ++x) {
        const float* r = reconstruction + static_cast<size_t>(x) * stride;
        const float* g = grey + static_cast<size_t>(x) * n;
        Floats4 a[4] = {};
        for (int y = 0; y < n; y += 16)
            for (int k = 0; k < 4; ++k) {
                const Floats4 e = ((loaded<Floats4>(r + y + 4 * k) + RoundingShift) - RoundingShift) -
                                  loaded<Floats4>(g + y + 4 * k);
                a[k] += e * e;
            }
        sum += lanesSum((a[0] + a[1]) + (a[2] + a[3]));
    }
    return sum;
}

#if defined(ORBISK_KERNELS_AVX)
typedef float Floats8 __attribute__((vector_size(32)));

__attribute__((target("avx"))) double exactSum8(const float* reconstruction, size_t stride, const float* grey, int n)
{
    double sum = 0;
    for (int x = 0; x < n; ++x) {
        const float* r = reconstruction + static_cast<size_t>(x) * stride;
        const float* g = grey + static_cast<size_t>(x) * n;
        Floats8 a0 = {}, a1 = {}, a2 = {}, a3 = {};
        for (int y = 0; y < n; y += 32) {
            Floats8 r0, r1, r2, r3, g0, g1, g2, g3;
            std::memcpy(&r0, r + y, 32);
            std::memcpy(&r1, r + y + 8, 32);
            std::memcpy(&r2, r + y + 16, 32);
            std::memcpy(&r3, r + y + 24, 32);
            std::memcpy(&g0, g + y, 32);
            std::memcpy(&g1, g + y + 8, 32);
            std::memcpy(&g2, g + y + 16, 32);
            std::memcpy(&g3, g + y + 24, 32);
            const Floats8 e0 = ((r0 + RoundingShift) - RoundingShift) - g0;
            const Floats8 e1 = ((r1 + RoundingShift) - RoundingShift) - g1;
            const Floats8 e2 = ((r2 + RoundingShift) - RoundingShift) - g2;
            const Floats8 e3 = ((r3 + RoundingShift) - RoundingShift) - g3;
            a0 += e0 * e0;
            a1 += e1 * e1;
            a2 += e2 * e2;
            a3 += e3 * e3;
        }
        const Floats8 a = (a0 + a1) + (a2 + a3);
        double lanes = 0;
        for (int k = 0; k < 8; ++k) lanes += a[k];
        sum += lanes;
    }
    return sum;
}
#endif

typedef float Pair4 __attribute__((vector_size(16)));
typedef int32_t Index4 __attribute__((vector_size(16)));

}  // namespace

void realParts(const float* parts, size_t count, float* to)
{
    size_t m = 0;
    for (; m + 4 <= count; m += 4) {
        const Pair4 a = loaded<Pair4>(parts + 2 * m), b = loaded<Pair4>(parts + 2 * m + 4);
#if defined(__clang__)
        const Pair4 re = __builtin_shufflevector(a, b, 0, 2, 4, 6);
#else
        const Pair4 re = __builtin_shuffle(a, b, Index4{0, 2, 4, 6});
#endif
        std::memcpy(to + m, &re, sizeof re);
    }
    for (; m < count; ++m) to[m] = parts[2 * m];
}

double squaredError(const float* reconstruction, size_t stride, const float* grey, int n, LevelRange range)
{
    // Written so that a range that is not a number takes the general way.
    const bool bounded = range.high <= LargestDifference && range.low >= 255 - LargestDifference;
    if (bounded && n % 32 == 0 && n <= 256) {
#if defined(ORBISK_KERNELS_AVX)
        static const bool avx = kernelpaths::pathAvailable(kernelpaths::Path::Avx);
        if (avx) return exactSum8(reconstruction, stride, grey, n);
#endif
        return exactSum4(reconstruction, stride, grey, n);
    }
    double sum = 0;
    for (int x = 0; x < n; ++x)
        sum += squaredErrorSum(reconstruction + static_cast<size_t>(x) * stride, grey + static_cast<size_t>(x) * n, n);
    return sum;
}
