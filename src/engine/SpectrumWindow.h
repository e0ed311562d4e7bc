#pragma once
// The windows that can taper a row's grey levels before the forward
// transform, so that the jump at the picture's periodic boundary no longer
// draws a cross through the spectrum. Each is separable: sample (x, y) is
// multiplied by w(x) * w(y), with w defined over the n = 256 samples of an
// axis, k = 0 .. n - 1 (the symmetric forms, both ends at 0):
//   None:  w(k) = 1
//   Hann:  w(k) = 0.5 * (1 - cos(2 pi k / (n - 1)))
//   Tukey: alpha = 0.5, t = k / (n - 1);
//          w = 0.5 * (1 + cos(pi * (2 t / alpha - 1)))          for t < alpha / 2,
//          w = 1                                                for alpha / 2 <= t <= 1 - alpha / 2,
//          w = 0.5 * (1 + cos(pi * (2 t / alpha - 2 / alpha + 1))) for t > 1 - alpha / 2.

enum class SpectrumWindow { None, Hann, Tukey };

inline constexpr double TukeyAlpha = 0.5;

// w(k) of an axis of n samples, in Double.
double windowWeight(SpectrumWindow window, int k, int n);
