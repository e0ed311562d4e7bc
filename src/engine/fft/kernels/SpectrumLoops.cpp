// The spectrum drawing's array work as plain loops, for every processor; the
// vector paths are checked against these.
#include "engine/fft/kernels/SpectrumKernels.h"

#include "engine/NumericRules.h"

#include <cmath>

namespace spectrumkernels {
namespace {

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

const Kernels loopKernels = {levels};

}  // namespace spectrumkernels
