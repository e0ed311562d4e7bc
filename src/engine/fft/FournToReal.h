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

// What fournToReal is told of each line of dimension 1 (line x holds
// samples x * n1 to x * n1 + n1 - 1).
enum LineState : uint8_t {
    kLineGiven = 0,         // holds its samples
    kLineZero = 1,          // taken as all +0 whatever it holds
    kLineTransformed = 2,   // holds the transform of its samples along dimension 1 already
};

// The two-dimensional transform of fourn(data, {0, n1, n2}, 2, sign), to the
// last bit, for a filtered spectrum going back to a picture, told the state
// of each line (n2 of them; any state but kLineTransformed where n1 < 2 or
// n2 < 8); only the real parts of the result are delivered, to out. Where
// n1 >= 2 and n2 >= 8 every line that is not kLineZero is left holding its
// transform along dimension 1, which a later call may be told of as
// kLineTransformed; the kLineZero lines are left undefined, and all lines
// are where the sizes are smaller.
void fournToReal(float* data, int32_t n1, int32_t n2, int sign, const uint8_t* lineStates, RealOut& out);
