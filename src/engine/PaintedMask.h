#pragma once
// The frequencies a row's brush has painted away: one mark per display
// position of the spectrum panel (256 x 256). Every mark is set and cleared
// together with its partner, the position that shows the conjugate
// frequency, so that the masked spectrum keeps its symmetry and its inverse
// transform stays real. A copy carries the marks; every change gives the
// mask a new stamp, unique in the program, so that whoever shows the mask
// can tell whether it still shows this one.

#include <array>
#include <cstdint>
#include <vector>

class PaintedMask {
public:
    static constexpr int Side = 256;
    // The zero frequency is shown at display position 127 (the centring
    // shift of the spectrum drawing), so the conjugate of the frequency shown
    // at p is shown at 254 - p, cyclically: 127 and 255 are their own partners.
    static constexpr int partnerOf(int p) { return (2 * 127 - p + 2 * Side) % Side; }

    // Inclusive bounds in display positions; empty when left > right.
    struct Box {
        int left = 0, top = 0, right = -1, bottom = -1;
        bool empty() const { return left > right || top > bottom; }
        void include(int x, int y);
    };

    bool empty() const { return count_ == 0; }
    // How many positions are erased (partners counted).
    int count() const { return count_; }
    bool erased(int x, int y) const;
    // Erases or restores one position with its partner; positions outside
    // the panel are ignored.
    void set(int x, int y, bool erase);
    // Every position restored.
    void clear();

    // The positions (x, y) with (x - cx)^2 + (y - cy)^2 <= radius^2 that lie
    // on the panel, erased (erase) or restored, each with its partner.
    // Returns the boxes of the positions that changed under the brush and
    // of their partners (both empty when nothing changed).
    std::array<Box, 2> paint(double cx, double cy, double radius, bool erase)
    {
        return paintAlong(cx, cy, cx, cy, radius, erase);
    }
    // The same for the brush drawn from (x0, y0) to (x1, y1): the positions
    // within radius of that line segment.
    std::array<Box, 2> paintAlong(double x0, double y0, double x1, double y1, double radius, bool erase);

    // The marks, position (x, y) at x * Side + y (1 erased, 0 kept); null
    // while nothing was ever erased.
    const uint8_t* marks() const { return marks_.empty() ? nullptr : marks_.data(); }
    uint64_t stamp() const { return stamp_; }
    // How many positions of display column x are erased.
    int columnCount(int x) const { return columnCounts_[x]; }

    bool operator==(const PaintedMask& other) const;

private:
    // Sets one mark, counting and widening box when it changes.
    void mark(int x, int y, bool erase, Box& box);
    void changed();

    std::vector<uint8_t> marks_;
    std::array<uint16_t, Side> columnCounts_{};
    int count_ = 0;
    uint64_t stamp_ = 0;
};
