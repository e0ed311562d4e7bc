#pragma once
// Hue-saturation-lightness to RGB on the 0..239 scale of the colour tables.

#include <cstdint>

// With pixelLayout != 0 the result is a pixel value (red in bits 16-23),
// otherwise a colour value (red in bits 0-7). Lightness may exceed 239.
int32_t HSBToRGB(int hue, int saturation, int lightness, int pixelLayout);
