#pragma once
// The kept share of an ideal radial filter without working through the
// spectrum on every radius: the filter keeps a coefficient or clears it by
// the squared distance float(dx2 + dy2) of the position showing it, and a
// kept coefficient counts 1, a cleared one 0 (see ReconstructionQuality.h).
// Sorting a column's samples by dy2 sorts them by that distance for every
// dx2, so the samples a radius keeps in a column are a run of that order,
// whose ends only move one way from column to column in the order of
// growing dx2, and the count of the spectrum's nonzero
// coefficients in the run is a difference of prefix counts taken once per
// spectrum and filter centre.

#include "engine/ComplexValue.h"

#include <cstdint>
#include <vector>

class RadialKeptCounts {
public:
    RadialKeptCounts() = default;
    // A copy or an assignment counts anew: the counts belong to the
    // spectrum they were taken from, which the owner may replace.
    RadialKeptCounts(const RadialKeptCounts&) {}
    RadialKeptCounts& operator=(const RadialKeptCounts&)
    {
        forget();
        return *this;
    }

    // The spectrum changed.
    void forget() { counted_ = false; }
    // Whether the counts are those of the present spectrum for this centre.
    bool holdFor(float centreX, float centreY) const
    {
        return counted_ && centreX == centreX_ && centreY == centreY_;
    }
    // Counts n columns of n coefficients (column(x)[y]); dx2[x] and dy2[y]
    // are the squared distances of the display column and row showing them.
    template <typename Column>
    void count(Column column, int n, const double* dx2, const double* dy2, float centreX, float centreY)
    {
        begin(n, dx2, dy2, centreX, centreY);
        for (int x = 0; x < n; ++x) countColumn(x, column(x));
        counted_ = true;
    }
    // The kept share of the filter clearing from r2 on (low) and up to r2
    // (high), as KeptSum gives it for a filter that keeps or clears.
    double share(float r2, bool low, bool high) const;

private:
    void begin(int n, const double* dx2, const double* dy2, float centreX, float centreY);
    void countColumn(int x, const ComplexValue* coefficients);

    bool counted_ = false;
    float centreX_ = 0, centreY_ = 0;
    int n_ = 0;
    std::vector<double> dx2_;
    std::vector<int> columnOrder_;  // the columns by dx2
    std::vector<double> sortedDy2_;
    std::vector<int> order_;        // the rows by dy2
    std::vector<uint16_t> prefix_;  // column x: n + 1 counts of nonzero coefficients in that order
    int64_t nonzero_ = 0;
};
