#pragma once
// Which coefficients of a spectrum carry nothing, as the kept share leaves
// them out (a squared magnitude not above 0 in Single, see
// ReconstructionQuality.h), found once per spectrum. The share of a painted
// mask or of a smooth filter alone is then a sum over the whole mask or
// filter less a sum over the few zero coefficients, instead of a pass over
// every coefficient on every move of a drag; where most coefficients are
// zero (a plain test pattern), it is a sum over the few others.

#include "engine/ComplexValue.h"

#include <cstdint>
#include <vector>

class ZeroCoefficients {
public:
    ZeroCoefficients() = default;
    // A copy or an assignment finds them anew: they belong to the spectrum
    // they were found in, which the owner may replace.
    ZeroCoefficients(const ZeroCoefficients&) {}
    ZeroCoefficients& operator=(const ZeroCoefficients&)
    {
        forget();
        return *this;
    }

    // The spectrum changed.
    void forget() { found_ = false; }
    // Finds them in n columns of n coefficients (column(x)[y]), unless they
    // are known.
    template <typename Column>
    void find(Column column, int n)
    {
        if (found_ && n == n_) return;
        n_ = n;
        int64_t zeros = 0;
        for (int x = 0; x < n; ++x) zeros += zeroCount(column(x));
        listsZeros_ = 2 * zeros <= int64_t{n} * n;
        nonzero_ = int64_t{n} * n - zeros;
        positions_.clear();
        for (int x = 0; x < n; ++x) list(x, column(x));
        found_ = true;
    }

    struct Position {
        int16_t column, row;
    };
    // Whether positions() are those of the zero coefficients (the fewer) or
    // of the others.
    bool listsZeros() const { return listsZeros_; }
    const std::vector<Position>& positions() const { return positions_; }
    // The coefficients that count.
    int64_t nonzeroCount() const { return nonzero_; }

private:
    int64_t zeroCount(const ComplexValue* coefficients) const;
    void list(int x, const ComplexValue* coefficients);

    bool found_ = false;
    bool listsZeros_ = true;
    int n_ = 0;
    int64_t nonzero_ = 0;
    std::vector<Position> positions_;
};
