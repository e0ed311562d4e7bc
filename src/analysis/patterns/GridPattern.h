#pragma once
// Grid and checkerboard patterns from a short code "b.w.x.i": black and
// white bar widths, exclusive-or crossings (a checkerboard) and inversion.
// An optional "G" prefix is ignored, a "P" prefix suppresses the bars; ".",
// "-", "," and spaces separate the numbers.

#include <QString>

class PictureSurface;

struct GridCode {
    float black = 1;   // b, at least 1
    float white = 1;   // w, at least 1
    bool exclusiveOr = false;
    bool invert = false;
    bool barsSuppressed = false;
};

// Reads a code; a code with fewer than two fields raises std::out_of_range
// ("Subscript out of range"), a width beyond single precision
// numeric::OverflowError.
GridCode ParseGridCode(const QString& code);

// Draws the pattern into the surface's persistent image: an empty black
// picture, white bars of width w every b + w pixels both ways, then the
// inversion. The surface is left in plain copy mode and refreshed.
void DrawGridPattern(PictureSurface& surface, const GridCode& code);
