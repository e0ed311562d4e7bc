// The spectrum drawing's array work as plain loops, for every processor; the
// vector paths are checked against these.
#include "engine/fft/kernels/SpectrumKernels.h"

#include "engine/NumericRules.h"

#include <cmath>

namespace spectrumkernels {
namespace {

float magnitudes(const float* parts, int n, bool squareRoot, float largest, float* magnitudes)
{
    for (int k = 0; k < n; ++k) {
        const double re = parts[2 * k], im = parts[2 * k + 1];
        const float m = static_cast<float>(std::sqrt(re * re + im * im));
        magnitudes[k] = m;
        const float shown = squareRoot ? static_cast<float>(std::sqrt(double(m))) : m;
        if (shown > largest) largest = shown;
    }
    return largest;
}

bool levels(const float* values, int n, const LevelScale& scale, int32_t* levels)
{
    for (int k = 0; k < n; ++k) {
        double t = double(values[k]) / scale.vMax * 255;
        if (scale.squareRoot) t = t < 1 ? 0 : std::sqrt(t);
        t *= scale.factor;
        const double level = numeric::roundEven(t < 255 ? t : 255.0);
        if (!(level >= 0)) return false;
        levels[k] = scale.invert ? 255 - static_cast<int32_t>(level) : static_cast<int32_t>(level);
    }
    return true;
}

}  // namespace

const Kernels loopKernels = {magnitudes, levels};

}  // namespace spectrumkernels
