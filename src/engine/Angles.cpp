#include "engine/Angles.h"

#include <cmath>

namespace {
// The program's own values of pi and 2*pi (15 digits), kept for identical results.
constexpr double Pi = 3.14159265358979;
constexpr double TwoPi = 6.28318530717958;
constexpr double RadiansPerDegree = 0.017453292519943278;
} // namespace

double ArcTan2(double y, double x)
{
    double angle;
    if (x == 0) {
        if (y == 0) return 0;
        angle = Pi / 2;
        if (y < 0) angle += Pi;
    } else {
        angle = std::atan(y / x);
        if (x < 0) angle += Pi;
    }
    if (angle < 0) angle += TwoPi;
    return angle;
}

float PhaseDegrees(float re, float im)
{
    float degrees = static_cast<float>(ArcTan2(im, re) / RadiansPerDegree);
    if (degrees < 0) degrees += 360;
    return degrees;
}
