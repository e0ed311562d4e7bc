#pragma once
// The inverse pass's grey pixels (see PassKernels.h) sixteen columns at a
// time on AVX-512, the kernel that sets the AVX-512 path apart from the AVX
// path.

#include "engine/fft/kernels/PassKernels.h"

#include <cstddef>
#include <cstdint>

namespace passkernels {

// As Kernels::greyPixels; only for processors with AVX-512 Foundation.
bool greyPixelsAvx512(const float* re, size_t columnFloats, int width, int height, GreyScale scale, uint32_t* pixels,
                      size_t rowPixels);

}  // namespace passkernels
