#pragma once
// The display levels of a spectrum's magnitudes, the spectrum panel's and
// the relief's, without a double square root or division per sample.
//
// A level is a non-decreasing function of the squared magnitude s =
// double(re)^2 + double(im)^2, since every step from s to it (the square
// roots, the division by the largest value, the products, the rounding)
// rounds correctly and so keeps the order. Hence the largest value shown is
// that of the largest s. The levels themselves are computed in float, eight
// or sixteen samples at a time, with a bound on how far that result can lie
// from the exact one; a level whose value lies nearer than the bound to a
// half-way point between two levels (or to 1, where the square-root scale
// cuts off) is computed again by the exact rule. Every level is therefore
// the exact rule's, bit for bit.

#include "engine/ComplexValue.h"
#include "engine/fft/kernels/KernelPaths.h"
#include "engine/fft/kernels/SpectrumKernels.h"

#include <cstdint>

namespace magnitudelevels {

// The largest double(re)^2 + double(im)^2 of n samples and `largest`.
double largestSquare(const ComplexValue* samples, int n, double largest);
// The same of n samples (2n floats, real and imaginary parts) copied to `to`
// on the way, read once for both.
double copyTakingLargestSquare(const float* parts, ComplexValue* to, int n, double largest);

// The magnitude float(sqrt(s)) of the largest squared magnitude s.
float magnitudeOf(double square);

// The levels of n samples' magnitudes under the scale, as
// spectrumkernels::loopKernels.levels gives them from the magnitudes
// (inversion included); false where that gives false. With greyPixels, also
// the grey pixel value of each level (level * 0x010101), as a grey colour
// table would give it.
bool levels(const ComplexValue* samples, int n, const spectrumkernels::LevelScale& scale, int32_t* levels,
            uint32_t* greyPixels = nullptr);
// The same on the given instruction-set path, which must be available; the
// paths without a vector way of their own take the exact rule.
bool levelsOn(kernelpaths::Path path, const ComplexValue* samples, int n, const spectrumkernels::LevelScale& scale,
              int32_t* levels, uint32_t* greyPixels = nullptr);

// The same by the exact rule alone, sample by sample: the reference the
// tests hold the vector path to, and the path of processors without AVX.
bool exactLevels(const ComplexValue* samples, int n, const spectrumkernels::LevelScale& scale, int32_t* levels,
                 uint32_t* greyPixels = nullptr);

}  // namespace magnitudelevels
