// The transform of one dimension: tables, scratch and the two paths.
#include "engine/fft/FournDimension.h"

#include <cmath>
#include <deque>

namespace fournkernels {
namespace {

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

// True when every float of the range is +0 (all bits clear). The transform
// of such lines is all +0 again: every butterfly adds or subtracts products
// of +0 to +0, which leaves +0 in round-to-nearest.
bool allPositiveZero(const float* floats, size_t count)
{
    constexpr size_t kChunk = 32;
    size_t i = 0;
    for (; i + kChunk <= count; i += kChunk) {
        uint32_t words[kChunk];
        std::memcpy(words, floats + i, sizeof words);
        uint32_t bits = 0;
        for (uint32_t word : words)
            bits |= word;
        if (bits != 0)
            return false;
    }
    for (; i < count; ++i) {
        uint32_t word;
        std::memcpy(&word, floats + i, sizeof word);
        if (word != 0)
            return false;
    }
    return true;
}

// A row of the widest block.
struct alignas(64) ScratchRow {
    float f[kRunRowFloats];
};

}  // namespace

// A deque keeps earlier entries in place as it grows.
const LengthTables& tablesFor(int n, int sign)
{
    thread_local std::deque<LengthTables> cache;
    for (const LengthTables& t : cache)
        if (t.n == n && t.sign == sign)
            return t;
    cache.push_back(makeTables(n, sign));
    return cache.back();
}

// Calls after the first for a size allocate nothing.
float* scratchRows(int n)
{
    thread_local std::vector<ScratchRow> rows;
    if (rows.size() < static_cast<size_t>(n))
        rows.resize(n);
    return rows.data()->f;
}

RowAddresses rowAddresses(int n)
{
    thread_local std::vector<const float*> in;
    thread_local std::vector<float*> out;
    if (in.size() < static_cast<size_t>(n)) {
        in.resize(n);
        out.resize(n);
    }
    return {in.data(), out.data()};
}

void transformLineBlock(float* lines, int n, const LengthTables& tables, const Kernels& kernels)
{
    if (allPositiveZero(lines, kLineLanes * 2 * static_cast<size_t>(n)))
        return;
    float* rows = scratchRows(n);
    kernels.gatherLines(rows, lines, n, tables.reversed.data());
    kernels.lineLevels(rows, n, tables.twRe.data(), tables.twImPairs.data());
    kernels.scatterLines(rows, lines, n);
}

void transformDimension(float* samples, int64_t n, int64_t stride, int64_t lineCount, const LengthTables& tables,
                        const Kernels& kernels)
{
    if (stride == 1 && lineCount >= kLineLanes) {
        for (int64_t first = 0; first < lineCount; first += kLineLanes)
            transformLineBlock(samples + 2 * first * n, static_cast<int>(n), tables, kernels);
        return;
    }
    float* rows = scratchRows(static_cast<int>(n));
    RunBlocks blocks(samples, n, stride, lineCount);
    if (blocks.wholeRuns()) {
        // The rows are read and written in place of copies.
        const RowAddresses rowsAt = rowAddresses(static_cast<int>(n));
        for (int64_t first = 0; first < lineCount; first += kRunLanes) {
            blocks.select(first);
            for (int64_t r = 0; r < n; ++r) {
                rowsAt.in[r] = blocks.at(tables.reversed[r]);
                rowsAt.out[r] = blocks.at(r);
            }
            kernels.runSweeps(rows, static_cast<int>(n), tables.twRe.data(), tables.twImPairs.data(), rowsAt.in,
                              rowsAt.out, tables.reversed.data());
        }
        return;
    }
    for (int64_t first = 0; first < lineCount; first += kRunLanes) {
        blocks.select(first);
        for (int64_t r = 0; r < n; ++r)
            blocks.gather(rows, r, tables.reversed[r]);
        kernels.runLevels(rows, static_cast<int>(n), tables.twRe.data(), tables.twImPairs.data());
        for (int64_t r = 0; r < n; ++r)
            blocks.scatter(rows, r);
    }
}

}  // namespace fournkernels
