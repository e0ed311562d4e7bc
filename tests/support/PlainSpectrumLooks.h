// The spectrum panel's levels and colours computed sample by sample, as
// plainly as the drawing was first written: the statistics pass, then each
// sample's level and pixel value at its display position. Tests compare the
// engine's vector drawing and the relief's samples against it.
#pragma once

#include "engine/Angles.h"
#include "engine/ColourBytes.h"
#include "engine/HSBToRGB.h"
#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"

#include <cmath>
#include <cstdint>
#include <vector>

struct PlainLooks {
    std::vector<int32_t> level;   // by display position, y * width + x
    std::vector<uint32_t> pixel;
};

// The looks of the engine's spectrum (DimX x DimY) with its current view,
// scale, factors, invert flag and tables; empty for an all-zero spectrum.
inline PlainLooks plainSpectrumLooks(const clComplexImage& engine)
{
    const int W = engine.DimX(), H = engine.DimY();
    const int view = engine.FTView;
    const bool sqrtScale = engine.sqrtScale(), invert = engine.GetInvert(1);
    const auto magnitude = [](const ComplexValue& a) {
        return static_cast<float>(std::sqrt(double(a.Re) * a.Re + double(a.Im) * a.Im));
    };
    const auto hue = [](float ph) { return numeric::toInteger(ph / 1.506); };
    const auto shown = [](int i, int n) {
        const double h = n / 2.0;
        return numeric::toInteger(i <= h ? i + h - 1 : i - h - 1);
    };

    float vMax = 0;
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j) {
            const ComplexValue a = engine.spectrum()(i, j);
            float v = view <= 1 ? magnitude(a) : view == 2 ? PhaseDegrees(a.Re, a.Im) : std::fabs(view == 3 ? a.Re : a.Im);
            if (sqrtScale) v = static_cast<float>(std::sqrt(double(v)));
            vMax = MaxOf(vMax, v);
        }
    PlainLooks looks;
    if (vMax == 0) return looks;
    looks.level.resize(static_cast<size_t>(W) * H);
    looks.pixel.resize(static_cast<size_t>(W) * H);
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j) {
            const ComplexValue a = engine.spectrum()(i, j);
            const float ph = view == 1 || view == 2 ? PhaseDegrees(a.Re, a.Im) : 0;
            const float v = view <= 1 ? magnitude(a) : view == 2 ? ph : std::fabs(view == 3 ? a.Re : a.Im);
            double t;
            if (sqrtScale && view != 2) {
                t = double(v) / vMax * 255;
                t = t < 1 ? 0 : std::sqrt(t);
                t *= engine.sqrtFactor();
            } else {
                t = double(v) / vMax * 255 * engine.linearFactor();
            }
            int32_t idx = numeric::toLong(MinOf(255.0, t));
            if (invert) idx = 255 - idx;
            int32_t pixel = 0;
            switch (view) {
            case 0: pixel = engine.lutCurrent().at(idx); break;
            case 1: pixel = HSBToRGB(hue(ph), 239, numeric::toInteger(idx / 255.0 * 239), 1); break;
            case 2: pixel = engine.lutPhase().at(hue(ph)); break;
            case 3: pixel = engine.lutReal().at(a.Re < 0 ? 255 - idx : 255 + idx); break;
            default: pixel = engine.lutImag().at(a.Im < 0 ? 255 - idx : 255 + idx); break;
            }
            const size_t at = static_cast<size_t>(shown(j, H)) * W + shown(i, W);
            looks.level[at] = idx;
            looks.pixel[at] = static_cast<uint32_t>(pixel);
        }
    return looks;
}
