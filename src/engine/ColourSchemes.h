#pragma once
// The seven colour schemes of the scheme selector, as 256-entry tables of
// pixel values (blue in bits 0-7, red in bits 16-23).

#include <array>
#include <cstdint>

using ColourTable = std::array<int32_t, 256>;

constexpr int ColourSchemeCount = 7;

// Scheme k (0..6). Scheme 0 is the exact grey ramp; the others run in
// straight gradients through the anchor colours at x = 0, 32, ..., 224, 255.
// An index outside 0..6 gives the grey ramp.
const ColourTable& ColourScheme(int k);
