#pragma once
// The scale of the grey levels in floats that the vector paths try before
// the quotient in doubles. Included, like the bodies, before any target
// options.

#include "engine/fft/kernels/PassKernels.h"

namespace passkernels {
namespace {

// The grey levels in floats: q = (re - low) * factor with factor the float
// nearest 255 / range, rounded half to even. Against the quotient in
// doubles q is off by at most 2e-7 of its size (three float roundings),
// under 6e-5 near 0..255: a q farther than kTieMargin from every tie
// k + 0.5 rounds to the quotient's level, and a q that far beyond 0..255 has
// a quotient beyond it too. Nearer a tie the quotient decides. This holds
// for a low that is a float (re - low then rounds once) and a range and low
// of moderate size (no float overflows, and below 2^-126 every error stays
// far under the margin).
struct FloatLevels {
    static constexpr float kTieMargin = 1.0f / 4096;
    float low = 0, factor = 0;
    bool fast = false;

    explicit FloatLevels(GreyScale scale)
        : low(static_cast<float>(scale.low)), factor(static_cast<float>(255.0 / scale.range))
    {
        const double moderate = 0x1p100;
        fast = double(low) == scale.low && scale.low > -moderate && scale.low < moderate &&
               scale.range > 1 / moderate && scale.range < moderate;
    }
};

}  // namespace
}  // namespace passkernels
