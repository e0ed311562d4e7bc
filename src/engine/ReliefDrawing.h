#pragma once
// The drawing of the oblique relief: one vertical line per sample, standing
// on a sheared base grid, back rows first so that nearer rows cover farther
// ones.

#include <cstdint>
#include <vector>

class PictureSurface;

// What the relief shows, by display position (x, y) at y * width + x: the
// display level 0 .. 255 of each sample and its pixel value (blue in bits
// 0-7).
struct ReliefSamples {
    int width = 0;
    int height = 0;
    std::vector<int16_t> level;
    std::vector<uint32_t> pixel;
};

namespace relief {

// Draws the samples' lines into the panel as it draws (its image, or its
// temporary layer): on a panel that copies with width 1 each line is a run
// of one colour written into the rows, clipped to the panel, end points
// included; otherwise through the panel's line drawing.
void draw(PictureSurface& panel, const ReliefSamples& samples);

// The same lines as the panel's line primitives, one per sample.
void drawWithLines(PictureSurface& panel, const ReliefSamples& samples);

} // namespace relief
