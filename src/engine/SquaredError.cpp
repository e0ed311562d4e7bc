#include "engine/SquaredError.h"

#include "engine/ReconstructionQuality.h"
#include "engine/fft/kernels/KernelPaths.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(ORBISK_KERNELS_AVX)
// GCC 12 takes the undefined upper halves that the AVX-512 casts start from
// for uninitialised reads in its own header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#endif

namespace {

// Whole differences within this bound keep the sums exact (see the header).
constexpr float LargestDifference = 511;

#if defined(__SSE2__)

typedef float Floats4 __attribute__((vector_size(16)));

// Four grey levels as floats.
Floats4 greyOfFour(const uint8_t* g)
{
    // Copying through an integer reads exactly four bytes and needs no alignment.
    int32_t bytes;
    std::memcpy(&bytes, g, 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero);
    return reinterpret_cast<Floats4>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero)));
}

// Four accumulators of four lanes, a column of n samples (n a multiple of
// 16) at a time; the nearest whole number, ties to even, by adding and
// taking away 1.5 * 2^23 (|r| is below 2^22 here).
double exactSum4(const float* reconstruction, size_t stride, const uint8_t* grey, int n)
{
    const Floats4 shift = Floats4{} + 12582912.0f;
    double sum = 0;
    for (int x = 0; x < n; ++x) {
        const float* r = reconstruction + static_cast<size_t>(x) * stride;
        const uint8_t* g = grey + static_cast<size_t>(x) * n;
        Floats4 a[4] = {};
        for (int y = 0; y < n; y += 16)
            for (int k = 0; k < 4; ++k) {
                Floats4 v;
                std::memcpy(&v, r + y + 4 * k, sizeof v);
                // The parentheses carry the rounding: from 2^23 to 2^24 floats are 1 apart, so 2.5
                // + shift lands on the even neighbour and gives 2. Floating-point options that
                // allow reassociation would cancel the two steps.
                const Floats4 e = ((v + shift) - shift) - greyOfFour(g + y + 4 * k);
                a[k] += e * e;
            }
        // Still exact in float: with n = 256 each lane gathers 64 squares of at most 511 * 511,
        // together 16711744, below 2^24.
        const Floats4 lanes = (a[0] + a[1]) + (a[2] + a[3]);
        sum += double(lanes[0]) + double(lanes[1]) + double(lanes[2]) + double(lanes[3]);
    }
    return sum;
}

#endif

#if defined(ORBISK_KERNELS_AVX)

__attribute__((target("avx"))) __m256 greyOfEight(const uint8_t* g)
{
    // Reads eight bytes and widens them in two halves of four, because AVX alone has no 256-bit
    // integer widening.
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(g));
    const __m128i low = _mm_cvtepu8_epi32(bytes), high = _mm_cvtepu8_epi32(_mm_srli_si128(bytes, 4));
    return _mm256_cvtepi32_ps(_mm256_insertf128_si256(_mm256_castsi128_si256(low), high, 1));
}

__attribute__((target("avx"))) double exactSum8(const float* reconstruction, size_t stride, const uint8_t* grey, int n)
{
    constexpr int Nearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    double sum = 0;
    for (int x = 0; x < n; ++x) {
        const float* r = reconstruction + static_cast<size_t>(x) * stride;
        const uint8_t* g = grey + static_cast<size_t>(x) * n;
        __m256 a[4] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps()};
        for (int y = 0; y < n; y += 32)
            for (int k = 0; k < 4; ++k) {
                const __m256 e = _mm256_sub_ps(_mm256_round_ps(_mm256_loadu_ps(r + y + 8 * k), Nearest),
                                               greyOfEight(g + y + 8 * k));
                a[k] = _mm256_add_ps(a[k], _mm256_mul_ps(e, e));
            }
        float lanes[8];
        _mm256_storeu_ps(lanes, _mm256_add_ps(_mm256_add_ps(a[0], a[1]), _mm256_add_ps(a[2], a[3])));
        for (float lane : lanes) sum += lane;
    }
    return sum;
}

// The same sum in whole numbers, sixteen samples at a time: the levels
// rounded as above, packed to 16 bits with the grey levels beside them
// (within 511 levels every difference fits), and the squares summed in
// pairs into 32-bit lanes, which is exact. A NaN, which rounds to no whole
// number, sends the sum back to exactSum8.
__attribute__((target("avx2"))) double exactSumAvx2(const float* reconstruction, size_t stride, const uint8_t* grey,
                                                    int n)
{
    constexpr int Nearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    int64_t sum = 0;
    __m256 unordered = _mm256_setzero_ps();
    for (int x = 0; x < n; ++x) {
        const float* r = reconstruction + static_cast<size_t>(x) * stride;
        const uint8_t* g = grey + static_cast<size_t>(x) * n;
        __m256i squares = _mm256_setzero_si256();
        for (int y = 0; y < n; y += 16) {
            const __m256 first = _mm256_loadu_ps(r + y), second = _mm256_loadu_ps(r + y + 8);
            unordered = _mm256_or_ps(unordered, _mm256_cmp_ps(first, second, _CMP_UNORD_Q));
            // Levels 0..3, 8..11, 4..7, 12..15, as the packing leaves them;
            // the grey levels taken in the same order.
            const __m256i levels = _mm256_packs_epi32(_mm256_cvtps_epi32(_mm256_round_ps(first, Nearest)),
                                                      _mm256_cvtps_epi32(_mm256_round_ps(second, Nearest)));
            const __m256i greys = _mm256_permute4x64_epi64(
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g + y))), _MM_SHUFFLE(3, 1, 2, 0));
            const __m256i d = _mm256_sub_epi16(levels, greys);
            squares = _mm256_add_epi32(squares, _mm256_madd_epi16(d, d));
        }
        alignas(32) int32_t lanes[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), squares);
        for (int32_t lane : lanes) sum += lane;
    }
    if (_mm256_movemask_ps(unordered) != 0) return exactSum8(reconstruction, stride, grey, n);
    return static_cast<double>(sum);
}

// The same in 32 lanes of 16 bits: the packing leaves the levels of 64-bit
// chunks 0, 4, 1, 5, 2, 6, 3, 7 (four samples each) in that order, and the
// grey levels are put in the same. A column's squares (at most 16 a lane)
// are summed in 32 bits, exactly, and the columns in 64.
__attribute__((target("avx512f,avx512bw"))) double exactSumAvx512(const float* reconstruction, size_t stride,
                                                                  const uint8_t* grey, int n)
{
    constexpr int Nearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    const __m512i chunkOrder = _mm512_setr_epi64(0, 4, 1, 5, 2, 6, 3, 7);
    __m512i sum = _mm512_setzero_si512();
    __mmask16 unordered = 0;
    for (int x = 0; x < n; ++x) {
        const float* r = reconstruction + static_cast<size_t>(x) * stride;
        const uint8_t* g = grey + static_cast<size_t>(x) * n;
        __m512i squares = _mm512_setzero_si512();
        for (int y = 0; y < n; y += 32) {
            const __m512 first = _mm512_loadu_ps(r + y), second = _mm512_loadu_ps(r + y + 16);
            unordered |= _mm512_cmp_ps_mask(first, second, _CMP_UNORD_Q);
            const __m512i levels = _mm512_packs_epi32(_mm512_cvt_roundps_epi32(first, Nearest),
                                                      _mm512_cvt_roundps_epi32(second, Nearest));
            const __m512i greys = _mm512_permutexvar_epi64(
                chunkOrder, _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + y))));
            const __m512i d = _mm512_sub_epi16(levels, greys);
            squares = _mm512_add_epi32(squares, _mm512_madd_epi16(d, d));
        }
        sum = _mm512_add_epi64(sum, _mm512_cvtepi32_epi64(_mm512_castsi512_si256(squares)));
        sum = _mm512_add_epi64(sum, _mm512_cvtepi32_epi64(_mm512_extracti64x4_epi64(squares, 1)));
    }
    if (unordered != 0) return exactSum8(reconstruction, stride, grey, n);
    return static_cast<double>(_mm512_reduce_add_epi64(sum));
}

#endif

}  // namespace

std::vector<ExactSumWay> exactSumWays()
{
    std::vector<ExactSumWay> ways;
#if defined(__SSE2__)
    ways.push_back(ExactSumWay::Sse2);
#endif
#if defined(ORBISK_KERNELS_AVX)
    using kernelpaths::Path;
    if (kernelpaths::pathAvailable(Path::Avx)) ways.push_back(ExactSumWay::Avx);
    if (kernelpaths::avx2Available()) ways.push_back(ExactSumWay::Avx2);
    if (kernelpaths::pathAvailable(Path::Avx512)) ways.push_back(ExactSumWay::Avx512);
#endif
    return ways;
}

double exactSquaredError(ExactSumWay way, const float* reconstruction, size_t stride, const uint8_t* grey, int n)
{
    switch (way) {
#if defined(ORBISK_KERNELS_AVX)
    case ExactSumWay::Avx512: return exactSumAvx512(reconstruction, stride, grey, n);
    case ExactSumWay::Avx2: return exactSumAvx2(reconstruction, stride, grey, n);
    case ExactSumWay::Avx: return exactSum8(reconstruction, stride, grey, n);
#endif
#if defined(__SSE2__)
    case ExactSumWay::Sse2: return exactSum4(reconstruction, stride, grey, n);
#endif
    default: return 0;
    }
}

double squaredError(const float* reconstruction, size_t stride, const uint8_t* grey, int n, LevelRange range)
{
    static const std::vector<ExactSumWay> ways = exactSumWays();
    // Written so that a range that is not a number takes the general way.
    const bool bounded = range.high <= LargestDifference && range.low >= 255 - LargestDifference;
    if (bounded && n % 32 == 0 && n <= 256 && !ways.empty())
        return exactSquaredError(ways.back(), reconstruction, stride, grey, n);
    double sum = 0;
    std::vector<float> column(static_cast<size_t>(n));
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) column[y] = grey[static_cast<size_t>(x) * n + y];
        sum += squaredErrorSum(reconstruction + static_cast<size_t>(x) * stride, column.data(), column.size());
    }
    return sum;
}
