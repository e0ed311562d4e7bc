#pragma once
// Convolution and deconvolution of the two rows' spectra by the convolution
// theorem: element by element products and quotients.

class FTArray;

// C = A * B as complex numbers, no scale factor; a part beyond the
// spectrum's range saturates at its limit (engine/SpectrumPart.h).
void ConvolveSpectra(const FTArray& A, const FTArray& B, FTArray& C);

// For row 2: C = A / B at the same position (a scaled quotient that avoids
// forming |b|^2). For row 1: C = (A / N) / B at the position reflected
// through the middle of the array. A zero divisor gives 0 there; a
// quotient beyond the spectrum's range saturates at its limit.
void DeconvolveSpectra(const FTArray& A, const FTArray& B, FTArray& C, bool intoRow1);
