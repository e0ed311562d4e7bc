// fournToReal: fourn's two dimensions with what the inverse pass knows
// beyond the samples. Lines marked +0 are not read, and the second
// dimension's rows fed by them are +0 instead of read; lines already
// transformed along dimension 1 are not transformed again; and the result's
// real parts go straight to their columns instead of back to the samples.
#include "engine/fft/FournToReal.h"

#include "engine/fft/FournDimension.h"
#include "engine/fft/FournPaths.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace fournkernels {
namespace {

// +0 into a scratch row of a runs block, by vector stores where the
// processor has them: a memset of this size would become a slow string
// instruction.
void clearRow(float* row)
{
#if defined(__x86_64__)
    for (int k = 0; k < kRunRowFloats; k += 4)
        _mm_store_ps(row + k, _mm_setzero_ps());
#else
    std::memset(row, 0, kRunRowFloats * sizeof(float));
#endif
}

// The real parts of a block's rows (row r at position r of the dimension,
// lane l on line lineOfLane[l]) to out, with their range: the blocks of
// fewer lines than lanes, which repeat their lines.
void scatterRealParts(const float* rows, int n, const int64_t* lineOfLane, RealOut& out)
{
    float low = out.low, high = out.high;
    for (int r = 0; r < n; ++r) {
        const float* row = rows + r * kRunRowFloats;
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

// The marked lines of n1 samples made +0 in memory, where they cannot be
// passed over.
void clearMarkedLines(float* samples, int32_t n1, int32_t n2, const uint8_t* lineStates)
{
    const size_t lineFloats = 2 * static_cast<size_t>(n1);
    for (int32_t line = 0; line < n2; ++line)
        if (lineStates[line] == kLineZero)
            std::memset(samples + line * lineFloats, 0, lineFloats * sizeof(float));
}

// Too small for the shortcuts: the plain transform, then its real parts.
void plainToReal(const Kernels& kernels, float* data, int32_t n1, int32_t n2, int sign, RealOut& out)
{
    const int32_t sizes[3] = {0, n1, n2};
    transformSamples(kernels, data, sizes, 2, sign);
    const float* samples = data + 1;
    for (int32_t x = 0; x < n2; ++x)
        for (int32_t y = 0; y < n1; ++y) {
            const float re = samples[2 * (static_cast<size_t>(x) * n1 + y)];
            out.re[x * out.columnFloats + y] = re;
            out.low = re < out.low ? re : out.low;
            out.high = re > out.high ? re : out.high;
        }
}

// Dimension 1 by the lines path: blocks without a line to transform are
// passed over; in the other blocks the +0 lines are made +0 first and the
// lines transformed already are set aside while the block is transformed.
void transformGivenLines(float* samples, int32_t n1, int32_t n2, const uint8_t* lineStates,
                         const LengthTables& tables, const Kernels& kernels)
{
    const size_t lineFloats = 2 * static_cast<size_t>(n1);
    thread_local std::vector<float> setAside;
    for (int32_t first = 0; first < n2; first += kLineLanes) {
        float* block = samples + first * lineFloats;
        const uint8_t* states = lineStates + first;
        int given = 0, transformed = 0;
        for (int l = 0; l < kLineLanes; ++l) {
            given += states[l] == kLineGiven;
            transformed += states[l] == kLineTransformed;
        }
        if (given == 0)
            continue;
        if (transformed > 0) {
            setAside.resize(kLineLanes * lineFloats);
            for (int l = 0; l < kLineLanes; ++l)
                if (states[l] == kLineTransformed)
                    std::memcpy(setAside.data() + l * lineFloats, block + l * lineFloats, lineFloats * sizeof(float));
        }
        clearMarkedLines(block, n1, kLineLanes, states);
        transformLineBlock(block, n1, tables, kernels);
        for (int l = 0; transformed > 0 && l < kLineLanes; ++l)
            if (states[l] == kLineTransformed)
                std::memcpy(block + l * lineFloats, setAside.data() + l * lineFloats, lineFloats * sizeof(float));
    }
}

// Dimension 2 by the runs path, rows of +0 where the line state of the
// position is kLineZero (or nowhere, with lineStates null), real parts to out.
void transformToReal(float* samples, int32_t n1, int32_t n2, const uint8_t* lineStates, const LengthTables& tables,
                     const Kernels& kernels, RealOut& out)
{
    float* rows = scratchRows(n2);
    RunBlocks blocks(samples, n2, n1, n1);
    if (blocks.wholeRuns()) {
        // The first level reads the runs in place, rows of +0 from a row of
        // +0; the last writes the real parts straight to out.
        alignas(64) static const float zeroRow[kRunRowFloats] = {};
        const RowAddresses rowsAt = rowAddresses(n2);
        for (int64_t first = 0; first < n1; first += kRunLanes) {
            blocks.select(first);
            for (int32_t r = 0; r < n2; ++r) {
                const int32_t position = tables.reversed[r];
                rowsAt.in[r] = lineStates && lineStates[position] == kLineZero ? zeroRow : blocks.at(position);
            }
            // The lanes are lines first.. one after the other: whole runs
            // come only in whole blocks.
            RealOut block{out.re + first, out.columnFloats, out.low, out.high};
            kernels.runSweepsToReal(rows, n2, tables.twRe.data(), tables.twImPairs.data(), rowsAt.in,
                                    tables.reversed.data(), block);
            out.low = block.low;
            out.high = block.high;
        }
        return;
    }
    for (int64_t first = 0; first < n1; first += kRunLanes) {
        blocks.select(first);
        for (int32_t r = 0; r < n2; ++r) {
            if (lineStates && lineStates[tables.reversed[r]] == kLineZero)
                clearRow(rows + r * kRunRowFloats);
            else
                blocks.gather(rows, r, tables.reversed[r]);
        }
        kernels.runLevels(rows, n2, tables.twRe.data(), tables.twImPairs.data());
        scatterRealParts(rows, n2, blocks.lineOfLane(), out);
    }
}

void toReal(const Kernels& kernels, float* data, int32_t n1, int32_t n2, int sign, const uint8_t* lineStates,
            RealOut& out)
{
    float* samples = data + 1;
    if (n1 < 2 || n2 < 2) {
        clearMarkedLines(samples, n1, n2, lineStates);
        return plainToReal(kernels, data, n1, n2, sign, out);
    }
    const LengthTables& first = tablesFor(n1, sign);
    if (n2 < kLineLanes) {
        // Lines too few for the lines path.
        clearMarkedLines(samples, n1, n2, lineStates);
        transformDimension(samples, n1, 1, n2, first, kernels);
        return transformToReal(samples, n1, n2, nullptr, tablesFor(n2, sign), kernels, out);
    }
    transformGivenLines(samples, n1, n2, lineStates, first, kernels);
    // Line L of dimension 1 holds the samples at position L of dimension 2:
    // the lines left +0 give rows of +0.
    transformToReal(samples, n1, n2, lineStates, tablesFor(n2, sign), kernels, out);
}

}  // namespace

void fournToRealOnPath(Path path, float* data, int32_t n1, int32_t n2, int sign, const uint8_t* lineStates,
                       RealOut& out)
{
    toReal(kernelpaths::kernelsOn(path).fourn, data, n1, n2, sign, lineStates, out);
}

}  // namespace fournkernels

void fournToReal(float* data, int32_t n1, int32_t n2, int sign, const uint8_t* lineStates, RealOut& out)
{
    fournkernels::toReal(kernelpaths::fastestKernels().fourn, data, n1, n2, sign, lineStates, out);
}
