#include "engine/RadialKeptCounts.h"

#include <algorithm>
#include <numeric>

void RadialKeptCounts::begin(int n, const double* dx2, const double* dy2, float centreX, float centreY)
{
    n_ = n;
    centreX_ = centreX;
    centreY_ = centreY;
    dx2_.assign(dx2, dx2 + n);
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return dy2[a] < dy2[b]; });
    columnOrder_.resize(n);
    std::iota(columnOrder_.begin(), columnOrder_.end(), 0);
    std::stable_sort(columnOrder_.begin(), columnOrder_.end(), [&](int a, int b) { return dx2[a] < dx2[b]; });
    sortedDy2_.resize(n);
    for (int k = 0; k < n; ++k) sortedDy2_[k] = dy2[order_[k]];
    prefix_.assign(static_cast<size_t>(n) * (n + 1), 0);
    nonzero_ = 0;
}

void RadialKeptCounts::countColumn(int x, const ComplexValue* coefficients)
{
    uint16_t* prefix = prefix_.data() + static_cast<size_t>(x) * (n_ + 1);
    for (int k = 0; k < n_; ++k) {
        // Nonzero as KeptSum takes it: the squared magnitude in Single.
        const ComplexValue& c = coefficients[order_[k]];
        const float d = c.Re * c.Re + c.Im * c.Im;
        prefix[k + 1] = static_cast<uint16_t>(prefix[k] + (d > 0 ? 1 : 0));
    }
    nonzero_ += prefix[n_];
}

// Every column's run found in one walk: in the order of growing dx2 the
// number of sorted rows closer than r2 only shrinks.
double RadialKeptCounts::share(float r2, bool low, bool high) const
{
    if (nonzero_ == 0) return 1.0;
    int64_t kept = 0;
    int below = n_, atMost = n_;   // rows with a distance below r2, at most r2
    for (int x : columnOrder_) {
        const double dx2 = dx2_[x];
        while (below > 0 && !(static_cast<float>(dx2 + sortedDy2_[below - 1]) < r2)) --below;
        while (atMost > 0 && !(static_cast<float>(dx2 + sortedDy2_[atMost - 1]) <= r2)) --atMost;
        // The run the filter keeps: below r2 (low), above r2 (high).
        const int from = high ? atMost : 0;
        const int to = low ? below : n_;
        const uint16_t* prefix = prefix_.data() + static_cast<size_t>(x) * (n_ + 1);
        if (to > from) kept += prefix[to] - prefix[from];
    }
    return double(kept) / double(nonzero_);
}
