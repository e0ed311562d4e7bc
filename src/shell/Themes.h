#pragma once
// The colour themes of the window ("GUI Colors"): five colours each, handed
// in this order to Form1::ApplyGuiColors, and whether the panel frames show
// their borders. Colours are colour values (red in bits 0-7).

#include <QString>

#include <array>
#include <cstdint>

constexpr int ThemeCount = 5;
constexpr int DefaultTheme = 2;   // "White"

struct Theme {
    QString caption;
    std::array<int32_t, 5> colours;
    bool frameBorders;
};

// Theme index (0..4); "Light Grey" takes the platform's button colours as
// they are now. An index outside 0..4 throws std::out_of_range.
Theme ThemeAt(int index);
