#pragma once
// The rules the phase and magnitude experiments share: a coefficient's
// magnitude (an exact zero counting as 1) and a magnitude put in the
// direction of a vector. Swapping the phase sets and mixing them at full
// phase weight go through the same two, so that they agree to the last bit.

#include "engine/ComplexValue.h"
#include "engine/SpectrumPart.h"

#include <cmath>

namespace phaserules {

// Magnitude as a Single, within the spectrum's limit (it becomes a part);
// an exact zero counts as 1.
inline float magnitudeOrOne(const ComplexValue& c)
{
    const float m = saturatedSpectrumPart(std::sqrt(double(c.Re) * c.Re + double(c.Im) * c.Im));
    return m == 0 ? 1.0f : m;
}

inline float lengthOf(float a, float b)
{
    return static_cast<float>(std::sqrt(double(b) * b + double(a) * a));
}

// Magnitude m in the direction of (a, b); a direction of length 0 gives phase 0.
inline ComplexValue directed(float a, float b, float m)
{
    const float d = lengthOf(a, b);
    if (d == 0) return {m, 0.0f};
    return {(a / d) * m, (b / d) * m};
}

} // namespace phaserules
