#pragma once
// The magnitude profile of the spectrum row under the pointer: the marker
// line across the row's spectrum panel at the pointer's height, the curve
// of the row's magnitudes in its reconstruction panel with their maximum
// centred above it, and (drawn by the engine) the magnified view of the
// spectrum in its source panel. Nothing restores the panels afterwards;
// the next drawing of each does.

#include <array>
#include <cstdint>
#include <vector>

class Row;

class ProfilePlot {
public:
    // colours: the window's colour scheme GuiColor; the curve and text are
    // drawn in entry 0 over entry 1.
    explicit ProfilePlot(const std::array<int32_t, 5>& colours) : colours_(colours) {}

    void ShowProfile(Row& row, float x, float y);

    // The values and maximum of the last profile shown.
    const std::vector<float>& profile() const { return profile_; }
    float maxValue() const { return maxValue_; }

private:
    const std::array<int32_t, 5>& colours_;
    std::vector<float> profile_;
    float maxValue_ = 0;
};
