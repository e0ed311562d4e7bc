#pragma once
// How good a reconstruction is, measured after every inverse pass:
// - kept: the share of the spectrum's coefficients that the filter lets
//   through, each weighted by its attenuation a = |G| / |F| (at most 1),
//   where F is the coefficient before the filter and G the one that goes
//   into the inverse transform (a filter keeps the phase, so a is real:
//   Re(G conj F) / |F|^2); an ideal filter or a mask gives a = 0 or 1,
//   so the share is the count of coefficients kept over all of them, and a
//   smooth filter counts each by its attenuation. Coefficients that are
//   exactly zero before the filter carry nothing and are left out.
// - rmsError: the root mean square of round(r) - g over all samples, with r
//   the reconstruction's value and g the source's grey level (0 .. 255, as
//   the source panel shows it, before any window); round is to the nearest
//   whole grey level, so a reconstruction that gives the source back is an
//   error of exactly 0.
// - psnr: 10 log10(255^2 / rmsError^2) dB, infinite (shown as "∞") for an
//   error of 0.

#include "engine/SpectrumWindow.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct ReconstructionQuality {
    bool measured = false;   // false until an inverse pass has transformed
    double kept = 0;         // 0 .. 1
    double rmsError = 0;
    double psnr = 0;         // +infinity for an exact reconstruction
};

// The kept share summed column by column: n coefficients before the filter
// (as the spectrum holds them; scale is the inverse pass's division by the
// sample count) and after it, interleaved real and imaginary parts; after
// may be null for coefficients all cleared. A filter's attenuation is real
// (it keeps the phase): a = Re(G conj F) / |F|^2, limited to 0 .. 1.
struct KeptSum {
    double weights = 0;
    int64_t counted = 0;
    void add(const float* before, float scale, const float* after, int n);
    // The same for a filter that only keeps or clears, the scale a power of
    // two: a kept coefficient (after = before * scale) has attenuation 1
    // exactly, a cleared one (after = 0) 0, so the share is a count and
    // needs no division. add gives the same, unless a squared magnitude is
    // so small (below about 2^-100) that its products leave the normal range.
    void addKeptOrCleared(const float* before, const float* after, int n);
    // The same for a smooth filter alone, from its weights (one a
    // coefficient, 0 .. 1): after = before * scale * weight, so that a is
    // the weight to within the rounding of the product, and no division is
    // needed.
    void addWeighted(const float* before, const float* attenuation, int n);
    double share() const { return counted == 0 ? 1.0 : weights / double(counted); }
};

// Sum of (round(r) - g)^2 over n samples (at most a column of them: the
// terms are summed in Single).
double squaredErrorSum(const float* reconstruction, const float* grey, size_t n);
double psnrOf(double rmsError);

// "kept 3.1 %, RMS error 4.21, PSNR 35.6 dB", and ", Hann window" (or
// Tukey) while a window is on; empty for a quality not measured.
std::string qualityText(const ReconstructionQuality& quality, SpectrumWindow window);
