/*
 * Keeps the erased marks symmetric while a brush erases or restores them. Single positions and
 * strokes both go through mark, once for the position and once for its partner, which keeps the
 * marks, the column counts and the total in step. The mark array is allocated by the first
 * erasure, and a call that changes something takes one new stamp from a shared, unlocked counter.
 */
#include "engine/PaintedMask.h"

#include <algorithm>
#include <cmath>

namespace {

// A bound of the brush as a position, clamped to the panel first so that
// no conversion overflows.
int position(double bound)
{
    // The limits lie one step outside the panel, so a brush wholly beyond an edge gives left >
    // right or top > bottom and the loops do not run.
    return static_cast<int>(std::clamp(bound, -1.0, double(PaintedMask::Side)));
}

// Stamps are handed out on the one thread that changes masks.
uint64_t lastStamp = 0;

} // namespace

void PaintedMask::Box::include(int x, int y)
{
    if (empty()) {
        left = right = x;
        top = bottom = y;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

bool PaintedMask::erased(int x, int y) const
{
    if (marks_.empty() || x < 0 || y < 0 || x >= Side || y >= Side) return false;
    return marks_[static_cast<size_t>(x) * Side + y] != 0;
}

void PaintedMask::changed()
{
    stamp_ = ++lastStamp;
}

void PaintedMask::mark(int x, int y, bool erase, Box& box)
{
    uint8_t& cell = marks_[static_cast<size_t>(x) * Side + y];
    // Counts move only on a real change, so a position that is its own partner, such as (127,
    // 127), is counted once.
    if ((cell != 0) == erase) return;
    cell = erase ? 1 : 0;
    count_ += erase ? 1 : -1;
    columnCounts_[x] += erase ? 1 : -1;
    box.include(x, y);
}

void PaintedMask::set(int x, int y, bool erase)
{
    if (x < 0 || y < 0 || x >= Side || y >= Side) return;
    if (marks_.empty()) {
        if (!erase) return;
        marks_.assign(static_cast<size_t>(Side) * Side, 0);
    }
    Box box;
    mark(x, y, erase, box);
    mark(partnerOf(x), partnerOf(y), erase, box);
    if (!box.empty()) changed();
}

void PaintedMask::clear()
{
    if (count_ == 0) return;
    // The array stays allocated, so marks() is not null afterwards although empty() is true.
    std::fill(marks_.begin(), marks_.end(), 0);
    columnCounts_.fill(0);
    count_ = 0;
    changed();
}

std::array<PaintedMask::Box, 2> PaintedMask::paintAlong(double x0, double y0, double x1, double y1, double radius,
                                                        bool erase)
{
    std::array<Box, 2> boxes;
    // Written as a negation so that a NaN radius is refused along with negative ones.
    if (!(radius >= 0) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return boxes;
    if (marks_.empty()) {
        if (!erase) return boxes;
        marks_.assign(static_cast<size_t>(Side) * Side, 0);
    }
    const double r2 = radius * radius;
    // A single point has length2 0, and t then stays 0 instead of dividing by it. For a stroke
    // from (10, 10) to (20, 10) with radius 2, position (22, 10) gets t = 1 and distance 2, so it
    // is marked together with (232, 244).
    const double wx = x1 - x0, wy = y1 - y0, length2 = wx * wx + wy * wy;
    const int left = std::max(0, position(std::ceil(std::min(x0, x1) - radius)));
    const int right = std::min(Side - 1, position(std::floor(std::max(x0, x1) + radius)));
    const int top = std::max(0, position(std::ceil(std::min(y0, y1) - radius)));
    const int bottom = std::min(Side - 1, position(std::floor(std::max(y0, y1) + radius)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // The distance to the nearest point of the segment.
            const double t = length2 > 0 ? std::clamp(((x - x0) * wx + (y - y0) * wy) / length2, 0.0, 1.0) : 0.0;
            const double dx = x - (x0 + t * wx), dy = y - (y0 + t * wy);
            if (dx * dx + dy * dy > r2) continue;
            mark(x, y, erase, boxes[0]);
            mark(partnerOf(x), partnerOf(y), erase, boxes[1]);
        }
    if (!boxes[0].empty() || !boxes[1].empty()) changed();
    return boxes;
}

bool PaintedMask::operator==(const PaintedMask& other) const
{
    if (count_ != other.count_) return false;
    // Two empty masks may differ in storage, one unallocated and one all zeros, so their arrays
    // are not compared.
    if (count_ == 0) return true;
    return marks_ == other.marks_;
}
