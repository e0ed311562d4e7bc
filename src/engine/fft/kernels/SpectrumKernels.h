#pragma once
// The array work of the spectrum drawing and the relief: the display levels
// of values. Each instruction-set path (see KernelPaths.h) gives the same
// bits as the plain loops: the vector square roots and divisions are
// correctly rounded as the scalar ones are.

#include <cstdint>

namespace spectrumkernels {

// Display level of a value v: t = double(v) / vMax * 255; with the square
// root scale t = 0 if t < 1, else sqrt(t), then t * factor; with the linear
// one t * factor. The level is t (255 where t is not below 255, a NaN
// included) rounded to nearest, ties to even; 255 - level when inverted.
struct LevelScale {
    double vMax = 1;
    double factor = 1;
    bool squareRoot = false;
    bool invert = false;
};

struct Kernels {
    // levels[k] of values[k]. Returns false, with the levels undefined, where
    // a level before inversion is negative (a negative value or factor).
    bool (*levels)(const float* values, int n, const LevelScale& scale, int32_t* levels);
};

// The plain loops: the portable path's kernels, the definition the vector
// paths reproduce, and the work on their leftovers that fill no vector.
extern const Kernels loopKernels;

}  // namespace spectrumkernels
