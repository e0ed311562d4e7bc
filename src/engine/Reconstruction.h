#pragma once
// The reconstruction of a row: the real parts of the inverse transform of
// its (filtered) spectrum, as the reconstruction panel shows them, with
// their range. The imaginary parts are not kept; read as complex samples
// they are 0.

#include "engine/ComplexValue.h"

#include <algorithm>
#include <cstddef>
#include <vector>

class Reconstruction {
public:
    // Smallest and largest real part; both start at 0.
    struct Range {
        float low = 0;
        float high = 0;
    };

    // extent x extent samples, all 0.
    void resize(int extent)
    {
        extent_ = extent;
        re_.assign(static_cast<size_t>(extent) * extent, 0.0f);
        range_ = {};
    }
    // Every sample back to 0, keeping the extent.
    void clear()
    {
        std::fill(re_.begin(), re_.end(), 0.0f);
        range_ = {};
    }
    int extent() const { return extent_; }

    // Sample (x, y) is at columns()[x * extent() + y], column by column as
    // the transform's samples.
    float* columns() { return re_.data(); }
    const float* columns() const { return re_.data(); }
    // The range of the samples written to columns(), which the writer
    // finds as it writes them.
    void setRange(Range range) { range_ = range; }
    Range range() const { return range_; }

    ComplexValue operator()(int x, int y) const { return {re_[static_cast<size_t>(x) * extent_ + y], 0.0f}; }

private:
    int extent_ = 0;
    std::vector<float> re_;
    Range range_;
};
