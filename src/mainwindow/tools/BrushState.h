#pragma once
// The brush of a row's Paint Mask: its radius in spectrum pixels, and which
// painted mask the spectrum panel's shading shows.

#include <cstdint>

struct BrushState {
    static constexpr float DefaultRadius = 8;
    static constexpr float MaxRadius = 100;

    float radius = DefaultRadius;
    // The shading is on the panel, drawn from the mask with this stamp.
    bool shadingShown = false;
    uint64_t shadingStamp = 0;
};
