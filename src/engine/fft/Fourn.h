#pragma once
// The program's Fourier transform: in-place, unnormalised, radix 2, on
// complex samples in any number of dimensions.

#include <cstdint>

// Transforms data along each dimension in turn, dimension 1 first:
// F(k) = sum_j f(j) * exp(sign * 2*pi*i * j*k / n).
// data is 1-based interleaved complex: sample m has its real part at
// data[2m+1] and its imaginary part at data[2m+2]; data[0] is never touched.
// sizes[1..dimCount] are the dimensions, each a power of two (not checked);
// dimension 1 varies fastest. With dimCount < 1 nothing happens.
// Results are identical to the last bit on every machine and code path.
void fourn(float* data, const int32_t* sizes, int dimCount, int sign);
