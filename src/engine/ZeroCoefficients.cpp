/*
 * Counts the zero coefficients of a column, then lists whichever kind find() chose as the fewer.
 */
#include "engine/ZeroCoefficients.h"

namespace {

bool isZero(const ComplexValue& c)
{
    // Negated so that NaN counts as zero too; a part of 1e-23 squares to 0.
    return !(c.Re * c.Re + c.Im * c.Im > 0);
}

} // namespace

int64_t ZeroCoefficients::zeroCount(const ComplexValue* coefficients) const
{
    int64_t count = 0;
    for (int y = 0; y < n_; ++y) count += isZero(coefficients[y]);
    return count;
}

void ZeroCoefficients::list(int x, const ComplexValue* coefficients)
{
    for (int y = 0; y < n_; ++y)
        if (isZero(coefficients[y]) == listsZeros_)
            positions_.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
}
