/*
 * Turns floating-point values into checked integers and decimal text, and reads numbers back from
 * words. The integer conversions round first and then test the range, throwing OverflowError.
 * Pattern formatting works on the digits of the shortest decimal text instead of on binary
 * arithmetic, so rounding and carries are done character by character. Text output takes its
 * separator from the C locale, while reading accepts only a point.
 */
#include "engine/NumericRules.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numeric {

int16_t toInteger(double value)
{
    const double r = roundEven(value);
    // Testing the rounded value lets -32768.5 pass as -32768, while 32767.5 becomes 32768 and
    // throws. The negated condition also catches NaN, which fails both comparisons.
    if (!(r >= std::numeric_limits<int16_t>::min() && r <= std::numeric_limits<int16_t>::max()))
        throw OverflowError();
    return static_cast<int16_t>(r);
}

int32_t toLongChecked(double value)
{
    const double r = roundEven(value);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        throw OverflowError();
    return static_cast<int32_t>(r);
}

int16_t checkedInteger(long long value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw OverflowError();
    return static_cast<int16_t>(value);
}

char decimalSeparator()
{
    const lconv* conv = std::localeconv();
    // A separator of several bytes cannot be returned as one char, so it falls back to the point,
    // as an empty one does.
    if (conv && conv->decimal_point && conv->decimal_point[0] && !conv->decimal_point[1])
        return conv->decimal_point[0];
    return '.';
}

namespace {

// Digits and decimal exponent of the shortest text that reads back as value:
// value = 0.d1d2d3... * 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

template <typename Real> DecimalDigits shortestDigits(Real value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    (void)ec;
    std::string text(buffer, end);           // d.ddddde[+-]xx
    const size_t e = text.find('e');
    DecimalDigits out;
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') out.digits += text[i];
    // Scientific form has one digit before the point, this form none, hence the 1: 12.5 is written
    // 1.25e+01 and gives digits 125, exponent 2.
    out.exponent = std::stoi(text.substr(e + 1)) + 1;
    return out;
}

// Cuts the digit string after the last wanted decimal and rounds on the next digit. 2.675 with
// "0.00" has digits 2675 and keep 3, so 267 becomes 268 and the text 2.68.
template <typename Real> std::string formatDecimal(Real value, std::string_view pattern)
{
    const size_t point = pattern.find('.');
    int required = 0, optional = 0;
    if (point != std::string_view::npos)
        for (char c : pattern.substr(point + 1)) (c == '0' ? required : optional)++;
    const int decimals = required + optional;

    // Infinities and NaN are formatted as zero, since they have no digits to cut.
    if (!std::isfinite(value)) value = 0;
    const bool negative = value < 0;
    DecimalDigits d = value == 0 ? DecimalDigits{"0", 1} : shortestDigits(std::fabs(value));

    // Digits of the value scaled by 10^decimals, as an integer text.
    std::string scaled;
    const int keep = d.exponent + decimals;   // number of digits before the cut
    if (keep <= 0) {
        // With keep 0 the first digit lies just after the last decimal and decides alone: 0.05
        // under "0.0" gives 0.1. Below 0 the value is under a tenth of the last place and gives
        // zero.
        scaled = (keep == 0 && d.digits[0] >= '5') ? "1" : "0";
    } else {
        std::string digits = d.digits;
        if (static_cast<int>(digits.size()) < keep) digits.append(keep - digits.size(), '0');
        scaled = digits.substr(0, keep);
        if (static_cast<int>(digits.size()) > keep && digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && scaled[i] == '9') scaled[i--] = '0';
            // All kept digits were nines: 9.96 under "0.0" turns 99 into 00 and then 100, shown as
            // 10.0.
            if (i < 0) scaled.insert(scaled.begin(), '1');
            else ++scaled[i];
        }
    }
    if (static_cast<int>(scaled.size()) <= decimals)
        scaled.insert(0, decimals + 1 - scaled.size(), '0');

    std::string whole = scaled.substr(0, scaled.size() - decimals);
    std::string fraction = scaled.substr(scaled.size() - decimals);
    while (static_cast<int>(fraction.size()) > required && fraction.back() == '0') fraction.pop_back();

    // The sign is decided after rounding, so -0.04 under "0.0" gives 0.0 without a minus.
    const bool zero = whole.find_first_not_of('0') == std::string::npos
                      && fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (negative && !zero) ? "-" : "";
    text += whole;
    if (!fraction.empty()) text += decimalSeparator() + fraction;
    return text;
}

} // namespace

std::string formatPattern(double value, std::string_view pattern)
{
    return formatDecimal(value, pattern);
}

std::string formatPattern(float value, std::string_view pattern)
{
    return formatDecimal(value, pattern);
}

std::string shortestText(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text(buffer);
    const char sep = decimalSeparator();
    for (char& c : text)
        if (c == '.') c = sep;
    return text;
}

double leadingNumber(std::string_view word)
{
    size_t i = 0;
    while (i < word.size() && (word[i] == ' ' || word[i] == '\t')) ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
    // from_chars takes a minus itself, so without this test "--2" would be negated twice.
    if (i >= word.size() || word[i] == '-' || word[i] == '+') return 0;
    double value = 0;
    const auto result = std::from_chars(word.data() + i, word.data() + word.size(), value);
    if (result.ec != std::errc()) return 0;
    return negative ? -value : value;
}

} // namespace numeric
