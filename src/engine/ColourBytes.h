#pragma once
// Byte access to colours and the small min/max helpers shared by the engine
// and the window. A colour value has red in bits 0-7 and blue in 16-23; a
// pixel value (what panels and colour tables hold) has them the other way round.

#include <cstdint>

// The lowest byte (red of a colour value, blue of a pixel value); a negative
// colour (-1, "outside the surface") keeps its sign as the remainder does.
inline int16_t RedOf(int32_t colour) { return static_cast<int16_t>(colour % 256); }
inline int16_t GreenOf(int32_t colour)
{
    return static_cast<int16_t>((colour & static_cast<int32_t>(0xFF00FF00u)) / 256);
}
inline int16_t BlueOf(int32_t colour) { return static_cast<int16_t>((colour & 0xFF0000) / 65536); }

template <typename T> T MinOf(T a, T b) { return b < a ? b : a; }
template <typename T> T MaxOf(T a, T b) { return b > a ? b : a; }

// Exchanges the lowest and the third byte: colour value <-> pixel value.
inline int32_t SwapRedBlue(int32_t c)
{
    return BlueOf(c) + 256 * GreenOf(c) + 65536 * RedOf(c);
}

// A grey pixel value (g, g, g).
constexpr uint32_t GreyPixel(uint32_t g) { return g * 65793u; }
