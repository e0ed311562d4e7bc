#pragma once
// fourn, fournToReal and hermitianToReal on a chosen instruction-set path,
// for the tests and the benchmark; the program takes the fastest
// (KernelPaths.h).

#include <cstdint>

#include "engine/fft/FournToReal.h"
#include "engine/fft/kernels/KernelPaths.h"

namespace fournkernels {

using kernelpaths::Path;

// The path must be available (kernelpaths::pathAvailable).
void fournOnPath(Path path, float* data, const int32_t* sizes, int dimCount, int sign);
void fournToRealOnPath(Path path, float* data, int32_t n1, int32_t n2, int sign, const uint8_t* lineStates,
                       RealOut& out);
void hermitianToRealOnPath(Path path, float* data, int32_t n, int sign, const uint8_t* lineStates, RealOut& out);

}  // namespace fournkernels
