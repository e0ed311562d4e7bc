#pragma once
// A row's radial filter as plain values, and its attenuation at a squared
// distance from the filter centre: the factor the spectrum sample shown
// there is multiplied with before the inverse transform (1 keeps it, 0
// removes it). Distances are those of the ideal filters: display position
// (x, y) lies at d2 = (x - centreX)^2 + (y - centreY)^2, the centre being
// (127.5, 127.5) for the 256 x 256 transform.
//
// The low-pass L of radius r:
//   ideal        1 where d2 < r^2 (both as Singles), else 0;
//   Gaussian     exp(-d2 / (2 r^2)): the radius is the standard deviation;
//   Butterworth  1 / (1 + (d2 / r^2)^n), n = order 1 .. 8: one half at d = r.
// The high-pass is 1 - L (ideal: 1 where d2 > r^2, else 0); the band-pass
// from inner to outer is (1 - L at inner) * (L at outer) (ideal: 1 where
// inner^2 <= d2 <= outer^2, else 0). A smooth radius of 0 or less keeps
// only a sample at distance 0.

#include <cstdint>

enum class FilterShape : int16_t { Ideal, Gaussian, Butterworth };
enum class RadialPass : int16_t { Low, High, Band };

struct RadialFilter {
    static constexpr int MinOrder = 1;
    static constexpr int MaxOrder = 8;

    RadialPass pass = RadialPass::Low;
    FilterShape shape = FilterShape::Ideal;
    int order = 2;       // of the Butterworth shape
    float radius = 0;    // of the low-pass and the high-pass
    float inner = 0;     // of the band-pass
    float outer = 0;
    float centreX = 127.5f;
    float centreY = 127.5f;

    bool operator==(const RadialFilter&) const = default;

    // The attenuation at squared distance d2 (taken as a Single by the
    // ideal cuts, as the ideal filters take it).
    double attenuation(double d2) const;
};

// The low-pass of a smooth shape (Gaussian or Butterworth) at radius r.
double smoothLowPass(FilterShape shape, int order, double r, double d2);
