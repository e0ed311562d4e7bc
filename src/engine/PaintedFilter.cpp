// The painted mask's part of the inverse pass: the samples shown at the
// erased positions cleared in the transform's working copy, before it runs.
#include "engine/clComplexImage.h"

#include <cstring>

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
    // Most of a painting is unmarked: eight marks are skipped at a time.
    for (size_t start = 0; start < static_cast<size_t>(N) * N; start += 8) {
        uint64_t eight;
        std::memcpy(&eight, marks + start, sizeof eight);
        if (eight == 0) continue;
        for (size_t k = start; k < start + 8; ++k) {
            if (!marks[k]) continue;
            const MapEntry& e = DisplayMap_(static_cast<int>(k / N), static_cast<int>(k % N));
            const size_t m = static_cast<size_t>(e.SrcX) * N + e.SrcY;
            data_[2 * m + 1] = 0;
            data_[2 * m + 2] = 0;
        }
    }
}
