#pragma once
// The program's numeric rules, in one place: conversions that round to
// nearest with ties to even, 16-bit overflow as an error, the number format
// patterns and the leading number of a word.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numeric {

// Raised when a value does not fit the 16-bit or 32-bit integer it is
// converted to.
class OverflowError : public std::overflow_error {
public:
    OverflowError() : std::overflow_error("Overflow") {}
};

// Nearest integer, ties to even (the default rounding mode). Adding and
// removing 1.5 * 2^52 rounds without a library call (IEEE arithmetic does not
// let the compiler fold the pair). Larger values are returned unchanged:
// they lie far outside every integer range the program converts to.
inline double roundEven(double value)
{
    constexpr double Shift = 6755399441055744.0;
    if (value > -2251799813685248.0 && value < 2251799813685248.0) return (value + Shift) - Shift;
    return value;
}

// Conversions to the 16-bit Integer and 32-bit Long of the program; a value
// outside the range (or not a number) raises OverflowError.
int16_t toInteger(double value);
int32_t toLongChecked(double value);
inline int32_t toLong(double value)
{
    const double r = roundEven(value);
    if (r >= -2147483648.0 && r <= 2147483647.0) return static_cast<int32_t>(r);
    return toLongChecked(value);   // raises OverflowError
}

// 16-bit arithmetic that raises OverflowError instead of wrapping.
int16_t checkedInteger(long long value);

// The decimal separator of the user's locale (from the C locale settings,
// which the Qt application initialises from the environment).
char decimalSeparator();

// Formats value with a pattern of required (0) and optional (#) decimals:
// "0.0#", "0.0##", "0.0" and "0.00". Rounds the shortest decimal form of the
// value half away from zero, as a reader of the number would.
std::string formatPattern(double value, std::string_view pattern);
// A Single is rounded from its own shortest form (2.675f gives 2.68).
std::string formatPattern(float value, std::string_view pattern);

// Shortest decimal text of a Single (20, 12.5, 28.28427), as the
// number-to-text conversion of the status messages writes it.
std::string shortestText(float value);

// The leading decimal number of a word ("12,5" -> 12, "3.5x" -> 3.5,
// "-2" -> -2, "abc" -> 0). The decimal point is always '.'.
double leadingNumber(std::string_view word);

} // namespace numeric
