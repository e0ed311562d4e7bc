// fourn: each dimension is transformed in blocks of lines gathered into a
// small scratch buffer (see FournKernels.h), so that the butterflies work on
// data in the first-level cache, on whole vectors of lines at once, whatever
// the stride of the dimension.
#include "engine/Fourn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "engine/FournKernels.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace fournkernels {
namespace {

// Bit-reversal order and twiddle factors for one length and sign.
struct LengthTables {
    int n = 0;
    int sign = 0;
    std::vector<int32_t> reversed;  // reversed[r] is r with its log2(n) bits reversed
    std::vector<float> twRe;        // laid out as Kernels::lineLevels describes
    std::vector<float> twImPairs;
};

LengthTables makeTables(int n, int sign)
{
    LengthTables t;
    t.n = n;
    t.sign = sign;
    t.reversed.assign(n, 0);
    for (int r = 1; r < n; ++r)
        t.reversed[r] = (t.reversed[r >> 1] >> 1) | ((r & 1) ? n >> 1 : 0);

    // The twiddles come from the double-precision recurrence
    // w <- w + w*(cosStep + i*sinTheta), rounded to float at each position.
    for (int s = 1; s < n; s *= 2) {
        const double theta = (sign * 6.28318530717959) / (2 * s);
        const double h = std::sin(0.5 * theta);
        const double cosStep = (-2.0 * h) * h;
        const double sinTheta = std::sin(theta);
        double wRe = 1.0;
        double wIm = 0.0;
        for (int k = 0; k < s; ++k) {
            const float wi = static_cast<float>(wIm);
            t.twRe.push_back(static_cast<float>(wRe));
            t.twImPairs.push_back(-wi);
            t.twImPairs.push_back(wi);
            const double old = wRe;
            wRe = (old * cosStep - wIm * sinTheta) + old;
            wIm = (wIm * cosStep + old * sinTheta) + wIm;
        }
    }
    return t;
}

// Tables are made once per thread for each length and sign in use (a deque
// keeps earlier entries in place as it grows).
const LengthTables& tablesFor(int n, int sign)
{
    thread_local std::deque<LengthTables> cache;
    for (const LengthTables& t : cache)
        if (t.n == n && t.sign == sign)
            return t;
    cache.push_back(makeTables(n, sign));
    return cache.back();
}

// True when every float of the range is +0 (all bits clear). The transform
// of such lines is all +0 again: every butterfly adds or subtracts products
// of +0 to +0, which leaves +0 in round-to-nearest.
bool allPositiveZero(const float* floats, size_t count)
{
    const uint32_t* words = reinterpret_cast<const uint32_t*>(floats);
    constexpr size_t kChunk = 32;
    size_t i = 0;
    for (; i + kChunk <= count; i += kChunk) {
        uint32_t bits = 0;
        for (size_t k = 0; k < kChunk; ++k)
            bits |= words[i + k];
        if (bits != 0)
            return false;
    }
    for (; i < count; ++i)
        if (words[i] != 0)
            return false;
    return true;
}

// A row of the widest block.
struct alignas(64) ScratchRow {
    float f[2 * kRunLanes];
};

// The scratch buffer for n rows of any block, kept per thread so that calls
// after the first allocate nothing.
float* scratchRows(int n)
{
    thread_local std::vector<ScratchRow> rows;
    if (rows.size() < static_cast<size_t>(n))
        rows.resize(n);
    return rows.data()->f;
}

const Kernels& kernelsOf(Path path)
{
    switch (path) {
#if defined(__x86_64__)
    case Path::Avx: return avxKernels;
    case Path::Sse2: return sse2Kernels;
#endif
    default: return portableKernels;
    }
}

// What the inverse pass tells a transform beyond its samples (see
// fournToReal); the plain transform has none of it.
struct Shortcuts {
    // Lines of this dimension (lines path) taken as all +0, not read or written.
    const uint8_t* zeroLines = nullptr;
    // Positions along this dimension (runs path) whose samples are all +0
    // and not read: the rows of the block are set to +0 instead.
    const uint8_t* zeroRows = nullptr;
    // The real parts of the result go here (runs path of the last dimension
    // of two), instead of back to the samples.
    RealOut* realOut = nullptr;
};

// +0 into a scratch row of a runs block, by vector stores where the
// processor has them: a memset of this size would become a slow string
// instruction.
void clearRow(float* row)
{
#if defined(__x86_64__)
    for (int k = 0; k < 2 * kRunLanes; k += 4)
        _mm_store_ps(row + k, _mm_setzero_ps());
#else
    std::memset(row, 0, 2 * kRunLanes * sizeof(float));
#endif
}

// The real parts of a block's rows (row r at position r of the dimension,
// lane l on line lineOfLane[l]) to out, with their range.
void scatterRealParts(const float* rows, int n, const int64_t* lineOfLane, RealOut& out)
{
    constexpr int kRowFloats = 2 * kRunLanes;
    bool consecutive = true;
    for (int lane = 1; lane < kRunLanes; ++lane)
        consecutive = consecutive && lineOfLane[lane] == lineOfLane[0] + lane;
#if defined(__x86_64__)
    if (consecutive) {
        // minps(re, low) is re < low ? re : low, as below; every lane starts
        // at the range given and only moves past it, so the order in which
        // the lanes are combined at the end does not matter.
        __m128 low = _mm_set1_ps(out.low), high = _mm_set1_ps(out.high);
        for (int r = 0; r < n; ++r) {
            const float* row = rows + r * kRowFloats;
            float* column = out.re + r * out.columnFloats + lineOfLane[0];
            for (int k = 0; k < kRowFloats; k += 8) {
                const __m128 re = _mm_shuffle_ps(_mm_load_ps(row + k), _mm_load_ps(row + k + 4), _MM_SHUFFLE(2, 0, 2, 0));
                _mm_storeu_ps(column + k / 2, re);
                low = _mm_min_ps(re, low);
                high = _mm_max_ps(re, high);
            }
        }
        float lows[4], highs[4];
        _mm_storeu_ps(lows, low);
        _mm_storeu_ps(highs, high);
        for (int k = 0; k < 4; ++k) {
            out.low = lows[k] < out.low ? lows[k] : out.low;
            out.high = highs[k] > out.high ? highs[k] : out.high;
        }
        return;
    }
#endif
    float low = out.low, high = out.high;
    for (int r = 0; r < n; ++r) {
        const float* row = rows + r * kRowFloats;
        float* column = out.re + r * out.columnFloats;
        for (int lane = 0; lane < kRunLanes; ++lane) {
            const float re = row[2 * lane];
            column[lineOfLane[lane]] = re;
            // As MinOf and MaxOf: a NaN changes neither.
            low = re < low ? re : low;
            high = re > high ? re : high;
        }
    }
    out.low = low;
    out.high = high;
}

// One dimension of length n whose neighbouring samples are stride samples
// apart. There are lineCount lines; line L starts at sample
// L % stride + (L / stride) * stride * n, so lines come in runs of stride
// neighbours.
void transformDimension(float* samples, int64_t n, int64_t stride, int64_t lineCount,
                        const LengthTables& tables, const Kernels& kernels, const Shortcuts& shortcuts = {})
{
    float* rows = scratchRows(static_cast<int>(n));
    const int32_t* reversed = tables.reversed.data();
    auto lineStart = [&](int64_t line) { return samples + 2 * (line % stride + line / stride * stride * n); };
    const float* twRe = tables.twRe.data();
    const float* twIm = tables.twImPairs.data();

    if (stride == 1 && lineCount >= kLineLanes) {
        // Whole lines one after the other, as in dimension 1. Blocks of
        // lines that are all +0 (a filtered spectrum has many) stay as they
        // are; lines only said to be +0 are made so when their block is not.
        const size_t lineFloats = static_cast<size_t>(2 * n);
        for (int64_t first = 0; first < lineCount; first += kLineLanes) {
            float* lines = lineStart(first);
            if (shortcuts.zeroLines) {
                int zero = 0;
                for (int l = 0; l < kLineLanes; ++l)
                    zero += shortcuts.zeroLines[first + l] != 0;
                if (zero == kLineLanes)
                    continue;
                for (int l = 0; l < kLineLanes; ++l)
                    if (shortcuts.zeroLines[first + l])
                        std::memset(lines + l * lineFloats, 0, lineFloats * sizeof(float));
            }
            if (allPositiveZero(lines, kLineLanes * lineFloats))
                continue;
            kernels.gatherLines(rows, lines, static_cast<int>(n), reversed);
            kernels.lineLevels(rows, static_cast<int>(n), twRe, twIm);
            kernels.scatterLines(rows, lines, static_cast<int>(n));
        }
        return;
    }

    // Otherwise each row is made of runs of neighbouring samples, one run per
    // run of lines. With fewer lines than lanes (never more than one block)
    // the missing lanes repeat the lines there are: they compute the same
    // numbers and write them back to the same place.
    constexpr int kRowFloats = 2 * kRunLanes;
    const int run = static_cast<int>(std::min<int64_t>(stride, kRunLanes));
    const int runCount = kRunLanes / run;
    const size_t runBytes = run * 2 * sizeof(float);
    auto copyRun = [&](float* to, const float* from) {
        if (run == kRunLanes)
            std::memcpy(to, from, kRunLanes * 2 * sizeof(float));  // the usual case, a fixed-size copy
        else
            std::memcpy(to, from, runBytes);
    };
    for (int64_t first = 0; first < lineCount; first += kRunLanes) {
        float* runStart[kRunLanes];
        int64_t lineOfLane[kRunLanes];
        for (int q = 0; q < runCount; ++q) {
            runStart[q] = lineStart((first + q * run) % lineCount);
            for (int j = 0; j < run; ++j)
                lineOfLane[q * run + j] = (first + q * run + j) % lineCount;
        }

        for (int64_t r = 0; r < n; ++r) {
            if (shortcuts.zeroRows && shortcuts.zeroRows[reversed[r]]) {
                clearRow(rows + r * kRowFloats);
                continue;
            }
            const int64_t offset = 2 * reversed[r] * stride;
            for (int q = 0; q < runCount; ++q)
                copyRun(rows + r * kRowFloats + 2 * q * run, runStart[q] + offset);
        }
        kernels.runLevels(rows, static_cast<int>(n), twRe, twIm);
        if (shortcuts.realOut) {
            scatterRealParts(rows, static_cast<int>(n), lineOfLane, *shortcuts.realOut);
            continue;
        }
        for (int64_t r = 0; r < n; ++r) {
            const int64_t offset = 2 * r * stride;
            for (int q = 0; q < runCount; ++q)
                copyRun(runStart[q] + offset, rows + r * kRowFloats + 2 * q * run);
        }
    }
}

}  // namespace

bool pathAvailable(Path path)
{
    switch (path) {
    case Path::Portable: return true;
#if defined(__x86_64__)
    case Path::Sse2: return true;
    case Path::Avx: __builtin_cpu_init(); return __builtin_cpu_supports("avx");
#endif
    default: return false;
    }
}

void fournToRealOnPath(Path path, float* data, int32_t n1, int32_t n2, int sign, const uint8_t* zeroLines,
                       RealOut& out)
{
    const Kernels& kernels = kernelsOf(path);
    float* samples = data + 1;
    // The marked lines made +0 in memory, where they cannot be passed over.
    const auto clearMarkedLines = [&] {
        const size_t lineFloats = 2 * static_cast<size_t>(n1);
        for (int32_t line = 0; line < n2; ++line)
            if (zeroLines[line])
                std::memset(samples + line * lineFloats, 0, lineFloats * sizeof(float));
    };
    if (n1 < 2 || n2 < 2) {
        // Too small for the shortcuts: the plain transform, then its real parts.
        clearMarkedLines();
        const int32_t sizes[3] = {0, n1, n2};
        fournOnPath(path, data, sizes, 2, sign);
        for (int32_t x = 0; x < n2; ++x)
            for (int32_t y = 0; y < n1; ++y) {
                const float re = samples[2 * (static_cast<size_t>(x) * n1 + y)];
                out.re[x * out.columnFloats + y] = re;
                out.low = re < out.low ? re : out.low;
                out.high = re > out.high ? re : out.high;
            }
        return;
    }
    Shortcuts first;
    first.zeroLines = zeroLines;
    if (n2 < kLineLanes) {
        // Lines too few for the lines path.
        clearMarkedLines();
        first.zeroLines = nullptr;
    }
    transformDimension(samples, n1, 1, n2, tablesFor(n1, sign), kernels, first);
    // Line L of dimension 1 holds the samples at position L of dimension 2:
    // the lines left +0 give rows of +0.
    Shortcuts second;
    second.zeroRows = first.zeroLines;
    second.realOut = &out;
    transformDimension(samples, n2, n1, n1, tablesFor(n2, sign), kernels, second);
}

void fournOnPath(Path path, float* data, const int32_t* sizes, int dimCount, int sign)
{
    int64_t total = 1;
    for (int d = 1; d <= dimCount; ++d)
        total *= sizes[d];

    const Kernels& kernels = kernelsOf(path);
    int64_t stride = 1;
    for (int d = 1; d <= dimCount; ++d) {
        const int64_t n = sizes[d];
        if (n > 1)
            transformDimension(data + 1, n, stride, total / n, tablesFor(static_cast<int>(n), sign), kernels);
        stride *= n;
    }
}

}  // namespace fournkernels

void fourn(float* data, const int32_t* sizes, int dimCount, int sign)
{
    using fournkernels::Path;
    static const Path fastest = fournkernels::pathAvailable(Path::Avx)    ? Path::Avx
                                : fournkernels::pathAvailable(Path::Sse2) ? Path::Sse2
                                                                          : Path::Portable;
    fournkernels::fournOnPath(fastest, data, sizes, dimCount, sign);
}

void fournToReal(float* data, int32_t n1, int32_t n2, int sign, const uint8_t* zeroLines, RealOut& out)
{
    using fournkernels::Path;
    static const Path fastest = fournkernels::pathAvailable(Path::Avx)    ? Path::Avx
                                : fournkernels::pathAvailable(Path::Sse2) ? Path::Sse2
                                                                          : Path::Portable;
    fournkernels::fournToRealOnPath(fastest, data, n1, n2, sign, zeroLines, out);
}
