/*
 * Lightness and saturation set two bounds, and red, green and blue read one piecewise-linear curve
 * between them, a third of the hue circle apart.
 */
#include "engine/HSBToRGB.h"

#include "engine/NumericRules.h"

namespace {

float channel(float m1, float m2, float t)
{
    // One wrap is enough for hues 0 to 239, where t starts between -1/3 and 4/3.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (6 * t < 1) return m1 + (m2 - m1) * 6 * t;
    if (2 * t < 1) return m2;
    if (3 * t < 2) return m1 + (m2 - m1) * (2.0f / 3.0f - t) * 6;
    return m1;
}

int32_t component(float c)
{
    const int32_t v = static_cast<int32_t>(numeric::roundEven(static_cast<double>(c) * 255));
    // Lightness above 239 takes c past 1; uncapped, it would carry into the next byte.
    return v > 255 ? 255 : v;
}

} // namespace

int32_t HSBToRGB(int hue, int saturation, int lightness, int pixelLayout)
{
    const float h = static_cast<float>(hue / 239.0);
    const float s = static_cast<float>(saturation / 239.0);
    const float l = static_cast<float>(lightness / 239.0);
    float r, g, b;
    if (s == 0) {
        r = g = b = l;
    } else {
        // Hue 0, saturation 239, lightness 120 gives m2 = 1 and m1 near 0.004: red 255, green and
        // blue 1.
        const float m2 = l < 0.5f ? (1 + s) * l : l + s - l * s;
        const float m1 = 2 * l - m2;
        r = channel(m1, m2, h + 1.0f / 3.0f);
        g = channel(m1, m2, h);
        b = channel(m1, m2, h - 1.0f / 3.0f);
    }
    const int32_t R = component(r), G = component(g), B = component(b);
    return pixelLayout != 0 ? B + 256 * G + 65536 * R : R + 256 * G + 65536 * B;
}
