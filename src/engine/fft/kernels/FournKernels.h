#pragma once
// Internals of fourn shared with its instruction-set variants and tests.
//
// fourn transforms a dimension in blocks of lines: a block is copied into a
// scratch buffer of n rows by `lanes` complex samples (one line per lane,
// rows already in bit-reversed order), every butterfly level runs on the
// buffer with each twiddle factor broadcast across the lanes, and the block
// is copied back. Where the rows are runs of neighbouring samples, the first
// level reads them in place and the last writes them back in place instead. Every variant performs exactly the same float operations
// in each lane as the textbook loop, so all give the same bits.

#include <cstdint>

#include "engine/fft/FournToReal.h"

namespace fournkernels {

// Lanes of a block of whole lines (dimension 1): the lines and the scratch
// buffer then fit in the first-level cache together.
constexpr int kLineLanes = 8;
// Lanes of a block in the higher dimensions, where each row is a run of
// neighbouring samples: longer runs waste less of the cache lines they touch.
constexpr int kRunLanes = 16;

// The work on one block that each variant supplies. Scratch rows are 2*lanes
// floats, aligned to 64 bytes; sample pointers point at a real part.
struct Kernels {
    // Every butterfly level on n rows (n >= 2) of kLineLanes or kRunLanes
    // lanes. The twiddle factor of span s at position k is twRe[s-1+k] + i*wi,
    // with the pair (-wi, wi) at twImPairs[2*(s-1+k)].
    void (*lineLevels)(float* rows, int n, const float* twRe, const float* twImPairs);
    void (*runLevels)(float* rows, int n, const float* twRe, const float* twImPairs);
    // runLevels on kRunLanes lanes with row r read from in[r] and the rows
    // of the result written to out[r] as part of the first and last levels;
    // rows is the scratch between them.
    void (*runSweeps)(float* rows, int n, const float* twRe, const float* twImPairs, const float* const* in,
                      float* const* out, const int32_t* reversed);
    // runSweeps taking every float of the result into the range low .. high
    // (a NaN changes neither end).
    void (*runSweepsWithRange)(float* rows, int n, const float* twRe, const float* twImPairs, const float* const* in,
                               float* const* out, const int32_t* reversed, float& low, float& high);
    // runSweeps keeping only the real parts of the result: row r's, lane l's
    // at out.re[r * out.columnFloats + l], with their range.
    void (*runSweepsToReal)(float* rows, int n, const float* twRe, const float* twImPairs, const float* const* in,
                            const int32_t* reversed, RealOut& out);
    // Row r, lane l <- sample reversed[r] of line l, for kLineLanes lines of
    // n contiguous samples one after the other from `lines` (n >= 2).
    void (*gatherLines)(float* rows, const float* lines, int n, const int32_t* reversed);
    // Sample r of line l <- row r, lane l: the inverse copy without reordering.
    void (*scatterLines)(const float* rows, float* lines, int n);
};

}  // namespace fournkernels
