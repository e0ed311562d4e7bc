#pragma once
// The program's Fourier transform: in-place, unnormalised, radix 2, on
// complex samples in any number of dimensions.

#include <cstddef>
#include <cstdint>

// Transforms data along each dimension in turn, dimension 1 first:
// F(k) = sum_j f(j) * exp(sign * 2*pi*i * j*k / n).
// data is 1-based interleaved complex: sample m has its real part at
// data[2m+1] and its imaginary part at data[2m+2]; data[0] is never touched.
// sizes[1..dimCount] are the dimensions, each a power of two (not checked);
// dimension 1 varies fastest. With dimCount < 1 nothing happens.
// Results are identical to the last bit on every machine and code path.
void fourn(float* data, const int32_t* sizes, int dimCount, int sign);

// Where fournToReal puts the real parts of its result: sample (x, y)'s at
// re[x * columnFloats + y]. low and high take in the smallest and largest of
// them (a NaN changes neither); on entry the range includes 0 (low <= 0 <=
// high).
struct RealOut {
    float* re;
    size_t columnFloats;
    float low = 0;
    float high = 0;
};

// The two-dimensional transform of fourn(data, {0, n1, n2}, 2, sign), to the
// last bit, for a filtered spectrum going back to a picture: the lines of
// dimension 1 that zeroLines marks (n2 flags; line x holds samples x * n1 to
// x * n1 + n1 - 1) are taken as all +0 whatever they hold, and only the real
// parts of the result are delivered, to out. The samples are left undefined.
void fournToReal(float* data, int32_t n1, int32_t n2, int sign, const uint8_t* zeroLines, RealOut& out);
