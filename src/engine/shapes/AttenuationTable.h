#pragma once
// The attenuation of a radial filter at every display position of the
// 256 x 256 spectrum, computed once for each filter (a drag computes it once
// per radius) and read by the inverse pass and the panel's shading. Column
// by column, as the transform's samples lie: (x, y) at column(x)[y].

#include "engine/shapes/RadialFilter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class AttenuationTable {
public:
    static constexpr int Side = 256;

    AttenuationTable() = default;
    // A copy (the undo history keeps copies of the engines) starts empty and
    // is made again when first used; an assignment keeps the target's own
    // table, which goes with its own filter.
    AttenuationTable(const AttenuationTable&) {}
    AttenuationTable& operator=(const AttenuationTable&) { return *this; }
    AttenuationTable(AttenuationTable&&) noexcept = default;
    AttenuationTable& operator=(AttenuationTable&&) noexcept = default;
    ~AttenuationTable() = default;

    // Makes the table the filter's, unless it is already.
    void update(const RadialFilter& filter);
    const RadialFilter& filter() const { return filter_; }

    const float* column(int x) const
    {
        return values_.data() + static_cast<size_t>(columnAt_[static_cast<size_t>(x)]) * Side;
    }
    float at(int x, int y) const { return column(x)[y]; }
    // Whether every attenuation of display column x is 0.
    bool columnIsZero(int x) const { return zeroColumns_[static_cast<size_t>(x)] != 0; }
    // Row y, (0, y) .. (255, y), for pictures drawn row by row.
    const float* row(int y) const;
    // The sum of every attenuation (each lies in 0 .. 1).
    double sum() const { return sum_; }

private:
    // The columns x with columnAt_[x] == x, into their place.
    void buildIdeal(const double* dx2, const double* dy2);
    void buildSmooth(const double* dx2, const double* dy2);
    // The smooth low-pass of one radius, column by column.
    struct SmoothLowPass {
        SmoothLowPass(FilterShape shape, int order, double r, const double* dx2, const double* dy2);
        // Column x, at squared distance dx2[x] across, into out.
        void column(int x, const double* dx2, const double* dy2, float* out) const;

        bool gaussian;
        int order;
        double r2;
        bool point;            // a radius of 0 or less
        float scale = 0;       // 1 / r^2
        float down[Side] = {};   // the Gaussian's factors down a column
        float across[Side] = {}; // and across, one for each column
    };

    RadialFilter filter_;
    bool valid_ = false;
    std::vector<float> values_;
    // Where column x is kept: x, or an earlier column of the same values.
    std::array<int16_t, Side> columnAt_{};
    std::vector<uint8_t> zeroColumns_;
    double sum_ = 0;
    mutable std::vector<float> rows_;   // the table by rows, when it is not symmetric
    mutable bool rowsValid_ = false;
};
