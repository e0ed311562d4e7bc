#pragma once
// The forward transform's input: the grey level (lowest byte) of each pixel
// of a square picture as the real part of its sample, imaginary parts 0,
// sample m = x * n + y holding the pixel at column x, row y; and the same
// levels as bytes, grey[m], which the measures of the reconstruction keep.

#include <cstddef>
#include <cstdint>

namespace sourcesamples {

// pixels: n rows of n pixels, rowPixels apart; samples: 2 * n * n floats;
// grey: n * n bytes. Returns whether any grey level is not 0.
bool gather(const uint32_t* pixels, size_t rowPixels, int n, float* samples, uint8_t* grey);

// The same pixel by pixel: the reference of the tests, and the path of
// processors without AVX.
bool gatherPlain(const uint32_t* pixels, size_t rowPixels, int n, float* samples, uint8_t* grey);

}  // namespace sourcesamples
