// hermitianToReal: the Hermitian part of lines 0 .. n/2, their transforms
// along dimension 1, then dimension 2 on pairs of columns packed as the
// real and imaginary parts of one complex column.
#include "engine/fft/HermitianToReal.h"

#include "engine/fft/FournDimension.h"
#include "engine/fft/FournPaths.h"
#include "engine/fft/kernels/KernelPaths.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(ORBISK_KERNELS_AVX)
#include <immintrin.h>
#endif

#if defined(__SSE2__)
namespace fournkernels {
namespace {

// Line x of the spectrum, or a line of +0 for one taken as +0.
const float* lineOf(const float* samples, int32_t n, const uint8_t* lineStates, int32_t x, const float* zeros)
{
    return lineStates[x] == kLineZero ? zeros : samples + 2 * static_cast<size_t>(x) * n;
}

// The sign bits of the imaginary or the real parts of two samples: an
// addition of a value with its sign flipped is its subtraction, to the bit.
const __m128 kFlipIm = _mm_castsi128_ps(_mm_set_epi32(INT32_MIN, 0, INT32_MIN, 0));
const __m128 kFlipRe = _mm_castsi128_ps(_mm_set_epi32(0, INT32_MIN, 0, INT32_MIN));

// Samples y .. n - 1 of to <- (a + conj b~) / 2 sample by sample, where b~
// is line b read at the negated positions (b[-y] with -y taken modulo n).
// `to` may be a, not b.
void hermitianPartFrom(float* to, const float* a, const float* b, int32_t n, int32_t y)
{
    const __m128 half = _mm_set1_ps(0.5f);
    // Samples y and y + 1 against n - y and n - y - 1, read as one vector
    // and turned round.
    for (; y + 1 < n; y += 2) {
        const __m128 here = _mm_loadu_ps(a + 2 * y);
        const __m128 there = _mm_loadu_ps(b + 2 * (n - y - 1));
        const __m128 mirrored = _mm_shuffle_ps(there, there, _MM_SHUFFLE(1, 0, 3, 2));
        _mm_storeu_ps(to + 2 * y, _mm_mul_ps(_mm_add_ps(here, _mm_xor_ps(mirrored, kFlipIm)), half));
    }
    for (; y < n; ++y) {
        to[2 * y] = (a[2 * y] + b[2 * (n - y)]) * 0.5f;
        to[2 * y + 1] = (a[2 * y + 1] - b[2 * (n - y) + 1]) * 0.5f;
    }
}

// The whole line: sample 0 is its own mirror.
void hermitianPart(float* to, const float* a, const float* b, int32_t n)
{
    to[0] = (a[0] + b[0]) * 0.5f;
    to[1] = (a[1] - b[1]) * 0.5f;
    hermitianPartFrom(to, a, b, n, 1);
}

#if defined(ORBISK_KERNELS_AVX)
// The same four samples at a time, turned round across the halves of the
// register and within them; the samples left over go to the SSE2 loop, each
// sample seeing the same operations.
__attribute__((target("avx"))) void hermitianPartAvx(float* to, const float* a, const float* b, int32_t n)
{
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 flipIm = _mm256_castsi256_ps(_mm256_set_epi32(INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0));
    to[0] = (a[0] + b[0]) * 0.5f;
    to[1] = (a[1] - b[1]) * 0.5f;
    int32_t y = 1;
    for (; y + 3 < n; y += 4) {
        const __m256 here = _mm256_loadu_ps(a + 2 * y);
        const __m256 there = _mm256_loadu_ps(b + 2 * (n - y - 3));
        const __m256 swapped = _mm256_permute2f128_ps(there, there, 1);
        const __m256 mirrored = _mm256_shuffle_ps(swapped, swapped, _MM_SHUFFLE(1, 0, 3, 2));
        _mm256_storeu_ps(to + 2 * y, _mm256_mul_ps(_mm256_add_ps(here, _mm256_xor_ps(mirrored, flipIm)), half));
    }
    _mm256_zeroupper();
    hermitianPartFrom(to, a, b, n, y);
}
#endif

// A line that is its own partner (0 and n/2), in place: samples y and -y
// read before either is written.
void selfHermitianPart(float* line, int32_t n)
{
    const int32_t mask = n - 1;
    for (int32_t y = 0; y <= n / 2; ++y) {
        const int32_t m = (n - y) & mask;
        const float re = (line[2 * y] + line[2 * m]) * 0.5f;
        const float im = (line[2 * y + 1] - line[2 * m + 1]) * 0.5f;
        line[2 * y] = re;
        line[2 * m] = re;
        line[2 * y + 1] = im;
        line[2 * m + 1] = -im;
    }
}

// Lines from .. to - 1 (at most n/2) <- their Hermitian part; the lines
// above n/2 are only read.
template <bool Avx>
void makeHermitian(float* samples, int32_t n, const uint8_t* lineStates, int32_t from, int32_t to)
{
    const size_t lineFloats = 2 * static_cast<size_t>(n);
    thread_local std::vector<float> zeros;   // never written: a line of +0
    if (zeros.size() != lineFloats) zeros.assign(lineFloats, 0.0f);
    for (int32_t x = from; x < to; ++x) {
        float* line = samples + x * lineFloats;
        const int32_t partner = (n - x) & (n - 1);
        const bool given = lineStates[x] != kLineZero, partnerGiven = lineStates[partner] != kLineZero;
        if (partner == x) {
            if (given) selfHermitianPart(line, n);
            else std::memset(line, 0, lineFloats * sizeof(float));
        } else if (!given && !partnerGiven) {
            std::memset(line, 0, lineFloats * sizeof(float));
        } else {
            const float* a = given ? line : zeros.data();
            const float* b = lineOf(samples, n, lineStates, partner, zeros.data());
#if defined(ORBISK_KERNELS_AVX)
            if constexpr (Avx) {
                hermitianPartAvx(line, a, b, n);
                continue;
            }
#endif
            hermitianPart(line, a, b, n);
        }
    }
}

// Scratch rows x and n - x of a pair block <- columns y and y + 1 of the
// lines' transforms G at those positions, for the kRunLanes pairs from
// column first, both from line x (x <= n/2): Z = G(x, y) + i G(x, y + 1),
// with G(n - x, .) = conj G(x, .). mirror is null where n - x is no other
// row (x = 0 or n/2).
void packPairs(float* row, float* mirror, const float* samples, int32_t n, int32_t x, int32_t first)
{
    const float* g = samples + 2 * (static_cast<size_t>(x) * n + first);
    // Two pairs a time: p = (a, b, c, d) is G(x, y) = a + ib, G(x, y + 1) = c + id.
    for (int j = 0; j < kRunLanes; j += 2) {
        const __m128 p = _mm_loadu_ps(g + 4 * j), q = _mm_loadu_ps(g + 4 * j + 4);
        // (a - d, b + c)
        const __m128 ab = _mm_shuffle_ps(p, q, _MM_SHUFFLE(1, 0, 1, 0));
        const __m128 dc = _mm_shuffle_ps(p, q, _MM_SHUFFLE(2, 3, 2, 3));
        _mm_storeu_ps(row + 2 * j, _mm_add_ps(ab, _mm_xor_ps(dc, kFlipRe)));
        if (!mirror) continue;
        // the conjugates: (a + d, c - b)
        const __m128 ac = _mm_shuffle_ps(p, q, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 db = _mm_shuffle_ps(p, q, _MM_SHUFFLE(1, 3, 1, 3));
        _mm_storeu_ps(mirror + 2 * j, _mm_add_ps(ac, _mm_xor_ps(db, kFlipIm)));
    }
}

#if defined(ORBISK_KERNELS_AVX)
// The same four pairs at a time: the halves of the registers rearranged so
// that each holds two neighbouring pairs, then packed as the SSE2 loop packs
// them.
__attribute__((target("avx"))) void packPairsAvx(float* row, float* mirror, const float* samples, int32_t n,
                                                 int32_t x, int32_t first)
{
    const float* g = samples + 2 * (static_cast<size_t>(x) * n + first);
    const __m256 flipRe = _mm256_castsi256_ps(_mm256_set_epi32(0, INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0, INT32_MIN));
    const __m256 flipIm = _mm256_castsi256_ps(_mm256_set_epi32(INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0, INT32_MIN, 0));
    for (int j = 0; j < kRunLanes; j += 4) {
        const __m256 pq = _mm256_loadu_ps(g + 4 * j), rs = _mm256_loadu_ps(g + 4 * j + 8);
        const __m256 p = _mm256_permute2f128_ps(pq, rs, 0x20), q = _mm256_permute2f128_ps(pq, rs, 0x31);
        const __m256 ab = _mm256_shuffle_ps(p, q, _MM_SHUFFLE(1, 0, 1, 0));
        const __m256 dc = _mm256_shuffle_ps(p, q, _MM_SHUFFLE(2, 3, 2, 3));
        _mm256_storeu_ps(row + 2 * j, _mm256_add_ps(ab, _mm256_xor_ps(dc, flipRe)));
        if (!mirror) continue;
        const __m256 ac = _mm256_shuffle_ps(p, q, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 db = _mm256_shuffle_ps(p, q, _MM_SHUFFLE(1, 3, 1, 3));
        _mm256_storeu_ps(mirror + 2 * j, _mm256_add_ps(ac, _mm256_xor_ps(db, flipIm)));
    }
    _mm256_zeroupper();
}
#endif

template <bool Avx>
void toRealByHalves(const Kernels& kernels, float* data, int32_t n, int sign, const uint8_t* lineStates,
                    RealOut& out)
{
    float* samples = data + 1;
    const size_t lineFloats = 2 * static_cast<size_t>(n);
    // Dimension 1 on lines 0 .. n/2 (the block holding line n/2 whole),
    // each block made Hermitian just before, while its lines are in the
    // cache; the partners it reads lie above every block transformed.
    const LengthTables& tables = tablesFor(n, sign);
    for (int32_t first = 0; first <= n / 2; first += kLineLanes) {
        const int32_t end = std::min(first + kLineLanes, n / 2 + 1);
        if (std::all_of(lineStates + first, lineStates + end, [](uint8_t s) { return s == kLineTransformed; }))
            continue;
        makeHermitian<Avx>(samples, n, lineStates, first, end);
        transformLineBlock(samples + first * lineFloats, n, tables, kernels);
    }

    // Dimension 2 on pairs of columns: kRunLanes pairs a block, scratch row
    // x packed at position x, result row r written where columns
    // first .. first + 2 kRunLanes - 1 of row r go.
    thread_local std::vector<float> packed;
    packed.resize(static_cast<size_t>(n) * 2 * kRunLanes);
    float* rows = scratchRows(n);
    const RowAddresses rowsAt = rowAddresses(n);
    for (int32_t first = 0; first < n; first += 2 * kRunLanes) {
        // Rows x and n - x from one reading of line x.
        for (int32_t x = 0; x <= n / 2; ++x) {
            float* row = packed.data() + x * 2 * kRunLanes;
            float* mirror = x == 0 || x == n / 2 ? nullptr : packed.data() + (n - x) * 2 * kRunLanes;
#if defined(ORBISK_KERNELS_AVX)
            if constexpr (Avx) {
                packPairsAvx(row, mirror, samples, n, x, first);
                continue;
            }
#endif
            packPairs(row, mirror, samples, n, x, first);
        }
        for (int32_t r = 0; r < n; ++r) {
            rowsAt.in[r] = packed.data() + tables.reversed[r] * 2 * kRunLanes;
            rowsAt.out[r] = out.re + r * out.columnFloats + first;
        }
        kernels.runSweepsWithRange(rows, n, tables.twRe.data(), tables.twImPairs.data(), rowsAt.in, rowsAt.out,
                                   tables.reversed.data(), out.low, out.high);
    }
}

}  // namespace
}  // namespace fournkernels
#endif

int32_t hermitianBlockLines()
{
    return fournkernels::kLineLanes;
}

void fournkernels::hermitianToRealOnPath(Path path, float* data, int32_t n, int sign, const uint8_t* lineStates,
                                         RealOut& out)
{
#if defined(__SSE2__)
    if (n >= 2 * kRunLanes && (n & (n - 1)) == 0) {
        const Kernels& kernels = kernelpaths::kernelsOn(path).fourn;
        if (path == Path::Avx || path == Path::Avx512) return toRealByHalves<true>(kernels, data, n, sign, lineStates, out);
        return toRealByHalves<false>(kernels, data, n, sign, lineStates, out);
    }
#endif
    fournToRealOnPath(path, data, n, n, sign, lineStates, out);
}

void hermitianToReal(float* data, int32_t n, int sign, const uint8_t* lineStates, RealOut& out)
{
    using kernelpaths::Path;
    static const Path fastest = kernelpaths::pathAvailable(Path::Avx)    ? Path::Avx
                                : kernelpaths::pathAvailable(Path::Sse2) ? Path::Sse2
                                                                         : Path::Portable;
    fournkernels::hermitianToRealOnPath(fastest, data, n, sign, lineStates, out);
}
