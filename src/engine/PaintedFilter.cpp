// The painted mask's part of the inverse pass: the samples shown at the
// erased positions cleared in the transform's working copy, before it runs.
#include "engine/clComplexImage.h"


void clComplexImage::SetPaintedFilter()
{
    NoFilterFT();
    FilterOn = FilterPainted = true;
}

void clComplexImage::clearPaintedSamples()
{
    const int N = TransformSize;
    const uint8_t* marks = paintedMask.marks();
    static_assert(PaintedMask::Side == TransformSize);
    if (!marks || paintedMask.empty()) return;
    if (DisplayMap_.width() < N || DisplayMap_.height() < N) return;   // no spectrum drawn yet
    // Only the display columns that hold marks are looked at.
    for (int x = 0; x < N; ++x) {
        if (paintedMask.columnCount(x) == 0) continue;
        const uint8_t* column = marks + static_cast<size_t>(x) * N;
        for (int y = 0; y < N; ++y) {
            if (!column[y]) continue;
            const MapEntry& e = DisplayMap_(x, y);
            const size_t m = static_cast<size_t>(e.SrcX) * N + e.SrcY;
            data_[2 * m + 1] = 0;
            data_[2 * m + 2] = 0;
        }
    }
}
