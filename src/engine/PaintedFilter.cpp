// The painted mask's part of the inverse pass: the samples shown at the
// erased positions cleared in the transform's working copy, before it runs.
#include "engine/clComplexImage.h"

#include <cstdint>
#include <cstring>

void clComplexImage::SetPaintedFilter()
{
    NoFilterFT();
    FilterOn = FilterPainted = true;
}

namespace {

// The samples of a run whose marks are set made +0: each sample's two
// parts as one 64-bit word, kept or cleared without a branch (the marks of
// a stroke are too scattered to predict), and eight samples without a mark
// passed over untouched (a stroke leaves most of a column unmarked).
void clearMarkedSamples(float* samples, const uint8_t* marks, int count)
{
    for (int k = 0; k < count; ++k) {
        uint64_t parts;
        std::memcpy(&parts, samples + 2 * k, sizeof parts);
        parts &= uint64_t{marks[k] == 0} * ~uint64_t{0};
        std::memcpy(samples + 2 * k, &parts, sizeof parts);
    }
}

void clearMarked(float* samples, const uint8_t* marks, int count)
{
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        uint64_t eight;
        std::memcpy(&eight, marks + k, sizeof eight);
        if (eight != 0) clearMarkedSamples(samples + 2 * k, marks + k, 8);
    }
    clearMarkedSamples(samples + 2 * k, marks + k, count - k);
}

} // namespace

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
        if (displayMapIsShift_) {
            // Display column x shows sample column u, whose samples 0 .. N/2
            // are shown at rows N/2 - 1 .. N - 1 and the rest at 0 .. N/2 - 2.
            const int u = x >= N / 2 - 1 ? x - (N / 2 - 1) : x + N / 2 + 1;
            float* samples = data_.data() + 2 * static_cast<size_t>(u) * N + 1;
            clearMarked(samples, column + N / 2 - 1, N / 2 + 1);
            clearMarked(samples + 2 * (N / 2 + 1), column, N / 2 - 1);
            continue;
        }
        for (int y = 0; y < N; ++y) {
            if (!column[y]) continue;
            const MapEntry& e = DisplayMap_(x, y);
            const size_t m = static_cast<size_t>(e.SrcX) * N + e.SrcY;
            data_[2 * m + 1] = 0;
            data_[2 * m + 2] = 0;
        }
    }
}

// The coefficients the painting erases that count for the kept share (a
// squared magnitude above 0 in Single, as KeptSum takes them), while the
// display map is the centring shift: one sample a position. Those are the
// erased positions less the erased ones that show a zero coefficient, or
// the erased ones among the few that show another.
int64_t clComplexImage::erasedNonzeroCount()
{
    const int N = TransformSize;
    if (paintedMask.empty()) return 0;
    const ZeroCoefficients& zeros = zeroCoefficients();
    int64_t listedErased = 0;
    for (const ZeroCoefficients::Position& p : zeros.positions())
        listedErased += paintedMask.erased(displayPosition(p.column, N), displayPosition(p.row, N));
    return zeros.listsZeros() ? paintedMask.count() - listedErased : listedErased;
}
