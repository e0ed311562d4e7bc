#pragma once
// The transform of one dimension in blocks of lines gathered into a small
// scratch buffer (see FournKernels.h), so that the butterflies work on data
// in the first-level cache, on whole vectors of lines at once, whatever the
// stride of the dimension. fourn strings the dimensions together; the
// inverse pass's shortcuts (FournToReal.cpp) use the pieces.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/fft/kernels/FournKernels.h"

namespace fournkernels {

// Bit-reversal order and twiddle factors for one length and sign.
struct LengthTables {
    int n = 0;
    int sign = 0;
    std::vector<int32_t> reversed;  // reversed[r] is r with its log2(n) bits reversed
    std::vector<float> twRe;        // laid out as Kernels::lineLevels describes
    std::vector<float> twImPairs;
};

// Made once per thread for each length and sign in use.
const LengthTables& tablesFor(int n, int sign);

// The scratch rows of a block of n rows of the widest block (2 * kRunLanes
// floats each, aligned to 64 bytes), kept per thread.
float* scratchRows(int n);
// Room for n row addresses of each direction of Kernels::runSweeps, kept
// per thread.
struct RowAddresses {
    const float** in;
    float** out;
};
RowAddresses rowAddresses(int n);
constexpr int kRunRowFloats = 2 * kRunLanes;

// The lines path: kLineLanes whole lines of n samples one after the other
// from `lines`, transformed in place. A block that is all +0 (a filtered
// spectrum has many) stays as it is: its transform is all +0 again.
void transformLineBlock(float* lines, int n, const LengthTables& tables, const Kernels& kernels);

// The runs path, for a dimension of length n whose neighbouring samples are
// stride samples apart, with lineCount lines; line L starts at sample
// L % stride + (L / stride) * stride * n, so lines come in runs of stride
// neighbours. Each scratch row is made of runs of neighbouring samples, one
// run per run of lines. With fewer lines than lanes (never more than one
// block) the missing lanes repeat the lines there are: they compute the same
// numbers and write them back to the same place.
class RunBlocks {
public:
    RunBlocks(float* samples, int64_t n, int64_t stride, int64_t lineCount)
        : samples_(samples), n_(n), stride_(stride), lineCount_(lineCount),
          run_(static_cast<int>(std::min<int64_t>(stride, kRunLanes))), runCount_(kRunLanes / run_)
    {
    }

    int64_t lineCount() const { return lineCount_; }

    // Chooses the block whose first lane is line `first`.
    void select(int64_t first)
    {
        for (int q = 0; q < runCount_; ++q) {
            const int64_t line = (first + q * run_) % lineCount_;
            runStart_[q] = samples_ + 2 * (line % stride_ + line / stride_ * stride_ * n_);
            for (int j = 0; j < run_; ++j)
                lineOfLane_[q * run_ + j] = (first + q * run_ + j) % lineCount_;
        }
    }

    // Scratch row `row` <- the samples at `position` of the block's lines.
    void gather(float* rows, int64_t row, int64_t position) const
    {
        const int64_t offset = 2 * position * stride_;
        for (int q = 0; q < runCount_; ++q)
            copyRun(rows + row * kRunRowFloats + 2 * q * run_, runStart_[q] + offset);
    }
    // The samples at position `row` of the block's lines <- scratch row `row`.
    void scatter(const float* rows, int64_t row) const
    {
        const int64_t offset = 2 * row * stride_;
        for (int q = 0; q < runCount_; ++q)
            copyRun(runStart_[q] + offset, rows + row * kRunRowFloats + 2 * q * run_);
    }

    // The line of each lane of the selected block.
    const int64_t* lineOfLane() const { return lineOfLane_; }

    // Whether each scratch row is one whole run of the block's lines, as it
    // is wherever stride >= kRunLanes; then position p of the selected
    // block's lines is the run at at(p).
    bool wholeRuns() const { return run_ == kRunLanes; }
    float* at(int64_t position) const { return runStart_[0] + 2 * position * stride_; }

private:
    void copyRun(float* to, const float* from) const
    {
        if (run_ == kRunLanes)
            std::memcpy(to, from, kRunLanes * 2 * sizeof(float));   // the usual case, a fixed-size copy
        else
            std::memcpy(to, from, run_ * 2 * sizeof(float));
    }

    float* samples_;
    int64_t n_, stride_, lineCount_;
    int run_, runCount_;
    float* runStart_[kRunLanes] = {};
    int64_t lineOfLane_[kRunLanes] = {};
};

// One whole dimension, by the lines path where its lines lie one after the
// other (stride 1) and fill a block, by the runs path otherwise.
void transformDimension(float* samples, int64_t n, int64_t stride, int64_t lineCount, const LengthTables& tables,
                        const Kernels& kernels);

// fourn with the given kernels.
void transformSamples(const Kernels& kernels, float* data, const int32_t* sizes, int dimCount, int sign);

}  // namespace fournkernels
