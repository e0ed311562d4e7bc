/*
 * Computes one axis's taper weight from the relative position t; after None and Hann have
 * returned, the remaining branches are Tukey's.
 */
#include "engine/SpectrumWindow.h"

#include <cmath>
#include <numbers>

double windowWeight(SpectrumWindow window, int k, int n)
{
    // Fewer than two samples must return here, as n - 1 would be zero for one.
    if (window == SpectrumWindow::None || n < 2) return 1.0;
    const double t = double(k) / (n - 1);
    if (window == SpectrumWindow::Hann) return 0.5 * (1 - std::cos(2 * std::numbers::pi * t));
    if (t < TukeyAlpha / 2) return 0.5 * (1 + std::cos(std::numbers::pi * (2 * t / TukeyAlpha - 1)));
    if (t > 1 - TukeyAlpha / 2) return 0.5 * (1 + std::cos(std::numbers::pi * (2 * t / TukeyAlpha - 2 / TukeyAlpha + 1)));
    return 1.0;
}
