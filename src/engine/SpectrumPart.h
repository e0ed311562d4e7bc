#pragma once
// The range of a spectrum's parts. No infinity and no NaN ever enters a
// spectrum: a part is kept within +-SpectrumPartLimit, half the largest
// finite Single. Then a magnitude (at most sqrt(2) times the larger part)
// stays finite for the drawing, and so does every sum of the inverse pass,
// which divides by the sample count before it adds the samples up.

#include <cmath>
#include <limits>

inline constexpr float SpectrumPartLimit = std::numeric_limits<float>::max() / 2;

// A part computed in double precision, saturated at +-SpectrumPartLimit;
// a NaN becomes 0.
inline float saturatedSpectrumPart(double value)
{
    if (std::isnan(value)) return 0.0f;
    if (value > SpectrumPartLimit) return SpectrumPartLimit;
    if (value < -SpectrumPartLimit) return -SpectrumPartLimit;
    return static_cast<float>(value);
}

inline bool withinSpectrumLimit(float part)
{
    return std::fabs(part) <= SpectrumPartLimit;   // false for a NaN
}
