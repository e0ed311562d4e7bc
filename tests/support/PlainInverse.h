#pragma once
// What a row's inverse pass should give, worked out the plain way: its
// spectrum scaled by the sample count and multiplied by the filter's
// attenuation at the position showing each sample, through the textbook
// transform; and the kept share as its definition gives it.

#include "engine/clComplexImage.h"
#include "support/PlainFourn.h"

#include <algorithm>
#include <cmath>
#include <vector>

struct PlainInverse {
    double worst = 0;       // the largest difference from the row's reconstruction
    double keptShare = 0;   // the mean attenuation of the coefficients there are
};

// For a 256 x 256 row whose display map is the centring shift.
inline PlainInverse againstPlainInverse(const clComplexImage& engine)
{
    const auto shown = [](int i) { return i <= 128 ? i + 127 : i - 129; };
    std::vector<float> data(2 * 65536 + 1);
    double weights = 0;
    int counted = 0;
    for (int u = 0; u < 256; ++u)
        for (int v = 0; v < 256; ++v) {
            const ComplexValue s = engine.spectrum()(u, v);
            const double a = engine.FilterAttenuation(shown(u), shown(v));
            data[2 * (u * 256 + v) + 1] = static_cast<float>(s.Re / 65536.0 * a);
            data[2 * (u * 256 + v) + 2] = static_cast<float>(s.Im / 65536.0 * a);
            // A coefficient counts when its squared magnitude is above 0 in Single.
            if (s.Re * s.Re + s.Im * s.Im > 0) {
                weights += a;
                ++counted;
            }
        }
    const int32_t sizes[] = {0, 256, 256};
    plainFourn(data.data(), sizes, 2, -1);
    PlainInverse plain;
    plain.keptShare = counted == 0 ? 1.0 : weights / counted;
    for (int u = 0; u < 256; ++u)
        for (int v = 0; v < 256; ++v)
            plain.worst = std::max(plain.worst, std::fabs(double(engine.recon()(u, v).Re) - data[2 * (u * 256 + v) + 1]));
    return plain;
}
