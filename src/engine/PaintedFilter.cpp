// The painted mask's part of the inverse pass: the samples shown at the
// erased positions cleared in the transform's working copy, before it runs,
// and the blocks of lines that a stroke left as they were held.
#include "engine/clComplexImage.h"

#include "engine/fft/HermitianToReal.h"

#include <algorithm>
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
            if (columnStates_[u] == kLineTransformed) continue;   // held (see HeldHalves)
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

// A block of lines is held when the last pass left it holding its
// transform (the samples unchanged since, the same spectrum and scale) and
// the display columns of its lines carry the marks they had then. Those of
// the lines' partners then do too: a partner line is shown in the partner
// column, whose marks are those of the line's column turned round.
const uint8_t* clComplexImage::holdPaintedHalves(const SampleScale& scaled)
{
    const int N = TransformSize;
    HeldHalves& h = heldHalves_;
    const bool usable = h.madeFrom(spectrumStamp_, scaled);
    h.valid = false;   // until this pass has transformed
    if (!usable) return nullptr;
    static const uint8_t kUnmarked[TransformSize] = {};
    const uint8_t* marks = paintedMask.marks();
    const auto column = [N](int u) { return static_cast<size_t>(displayPosition(u, N)) * N; };
    const auto marksNow = [&](int u) { return marks ? marks + column(u) : kUnmarked; };
    const auto marksThen = [&](int u) { return h.marks.data() + column(u); };
    const auto unchanged = [&](int u) { return std::memcmp(marksNow(u), marksThen(u), N) == 0; };
    const int block = hermitianBlockLines();
    h.keep.assign(N, 0);
    bool any = false;
    for (int first = 0; first <= N / 2; first += block) {
        const int end = std::min(first + block, N / 2 + 1);
        bool same = true;
        for (int u = first; u < end && same; ++u) same = unchanged(u);
        if (!same) continue;
        for (int u = first; u < end; ++u) h.keep[u] = h.keep[(N - u) % N] = 1;
        any = true;
    }
    return any ? h.keep.data() : nullptr;
}

void clComplexImage::keepPaintedHalves(const SampleScale& scaled)
{
    const int N = TransformSize;
    HeldHalves& h = heldHalves_;
    h.marks.resize(static_cast<size_t>(N) * N);
    if (const uint8_t* marks = paintedMask.marks()) std::copy_n(marks, h.marks.size(), h.marks.begin());
    else std::fill(h.marks.begin(), h.marks.end(), uint8_t{0});
    h.scale = scaled;
    h.spectrum = spectrumStamp_;
    h.valid = true;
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
