#pragma once
// The inverse pass's transform: fourn of a filtered spectrum going back to a
// picture, told which lines are cleared and delivering only real parts.

#include <cstddef>
#include <cstdint>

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
