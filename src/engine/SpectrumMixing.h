#pragma once
// Weighted mixing of magnitudes and phases between the two rows. With
// magnitude weight m and phase weight p (0 to 1), a row's coefficient F
// mixed with the other row's G becomes
//   magnitude  (1 - m) |F| + m |G|,
//   phase      that of the unit vector u = (1 - p) F / |F| + p G / |G|,
// where a zero coefficient's unit vector is 0 and the phase is 0 where u is 0.
// (0, 0) keeps F as it is; (0, 1) is computed exactly as "Swap Phase Sets"
// computes it (which counts a zero magnitude as 1), so that both agree to
// the last bit.

#include "engine/ComplexValue.h"

struct MixWeights {
    double magnitude = 0;
    double phase = 0;

    bool operator==(const MixWeights&) const = default;
};

ComplexValue mixedCoefficient(const ComplexValue& own, const ComplexValue& other, MixWeights weights);
