#pragma once
// The real parts of an inverse transform at half the cost of fournToReal:
// the real part of the transform of any spectrum is the transform of its
// Hermitian part (S(k) + conj S(-k)) / 2, whose transform is real, so half
// of its lines give the rest, and two real columns go through one complex
// transform as its real and imaginary parts. The float operations differ
// from fourn's, so the result agrees with fournToReal's to rounding, not
// to the bit: for the smooth filters and the painted mask, whose passes
// no earlier result has to match.

#include "engine/fft/FournToReal.h"

#include <cstdint>

// fournToReal(data, n, n, sign, lineStates, out) to rounding, for a square
// transform (n a power of two, at least 32; smaller sizes are handed to
// fournToReal) whose line states are kLineGiven or kLineZero, except as
// below. Lines 0 .. n/2 are made Hermitian and transformed along dimension 1
// in blocks of hermitianBlockLines() lines from line 0 on, and are left
// holding those transforms; the other lines are left undefined. A block
// whose lines (those up to n/2) are all kLineTransformed is taken as holding
// its transforms already: the last call left them, and nothing it read for
// them (the block's lines and their partners n - x) has changed since. Its
// partners' states are then not read.
void hermitianToReal(float* data, int32_t n, int sign, const uint8_t* lineStates, RealOut& out);
int32_t hermitianBlockLines();
