/*
 * Evaluates a radial filter's factor at a single squared distance: attenuation() decides the ideal
 * cuts itself in Single precision and composes the smooth passes from smoothLowPass(), which works
 * in double.
 */
#include "engine/shapes/RadialFilter.h"

#include <cmath>

double smoothLowPass(FilterShape shape, int order, double r, double d2)
{
    const double r2 = r * r;
    // This case comes first because the divisions below need r2 above 0; the negated test also
    // catches a NaN radius.
    if (!(r > 0) || !(r2 > 0)) return d2 == 0 ? 1.0 : 0.0;
    if (shape == FilterShape::Gaussian) return std::exp(-d2 / (2 * r2));
    return 1.0 / (1.0 + std::pow(d2 / r2, order));
}

double RadialFilter::attenuation(double d2) const
{
    const float d = static_cast<float>(d2);
    if (shape == FilterShape::Ideal) {
        const float r2 = radius * radius, i2 = inner * inner, o2 = outer * outer;
        switch (pass) {
        case RadialPass::Low: return d < r2 ? 1.0 : 0.0;
        case RadialPass::High: return d > r2 ? 1.0 : 0.0;
        case RadialPass::Band: return i2 <= d && d <= o2 ? 1.0 : 0.0;
        }
    }
    switch (pass) {
    case RadialPass::Low: return smoothLowPass(shape, order, radius, d2);
    case RadialPass::High: return 1.0 - smoothLowPass(shape, order, radius, d2);
    case RadialPass::Band: return (1.0 - smoothLowPass(shape, order, inner, d2)) * smoothLowPass(shape, order, outer, d2);
    }
    return 1.0;
}
