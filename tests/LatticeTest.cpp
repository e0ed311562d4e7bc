// The lattice of three points: its loop bounds, and the pixels it sets
// against the plain loop over every position.
#include "analysis/patterns/Lattice.h"
#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every position P1 + m a + n b of the loop bounds, in single precision,
// kept when it rounds onto the panel.
Pixels everyPosition(const LatticePoints& points, int W, int H)
{
    const LatticeBounds bounds = LatticeLoopBounds(points, W, H);
    const float p1x = float(points.p1.x()), p1y = float(points.p1.y());
    const float ax = float(points.p2.x()) - p1x, ay = float(points.p2.y()) - p1y;
    const float bx = float(points.p3.x()) - p1x, by = float(points.p3.y()) - p1y;
    Pixels pixels;
    for (int m = -bounds.nx; m <= bounds.nx; ++m)
        for (int n = -bounds.ny; n <= bounds.ny; ++n) {
            const float x = p1x + float(m) * ax + float(n) * bx, y = p1y + float(m) * ay + float(n) * by;
            if (x < 0 || y < 0) continue;
            const int32_t px = numeric::toLong(x), py = numeric::toLong(y);
            if (px < W && py < H) pixels.insert({px, py});
        }
    return pixels;
}

Pixels drawn(const LatticePoints& points)
{
    PictureSurface panel;
    panel.setBackColor(0);
    DrawLattice(panel, points, 0xFFFFFF);
    Pixels pixels;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            if (panel.pixel(x, y) != 0) pixels.insert({x, y});
    return pixels;
}

} // namespace

TEST(Lattice, SetsExactlyThePixelsOfEveryPositionOnThePanel)
{
    const LatticePoints cases[] = {
        {{128, 128}, {138, 128}, {128, 138}},             // the square lattice of 625 pixels
        {{30, 40}, {30, 40}, {30, 52}},                   // a = (0, 0)
        {{100, 7}, {87, 31}, {141, -2}},                  // both vectors leaning, negative parts
        {{12.5, 3.25}, {25, 3.75}, {4.75, 23}},           // fractions, ties at half pixels
        {{0.5, 0.5}, {1.5, 0.5}, {0.5, 1.5}},             // every pixel, each position on a tie
        {{-30, 300}, {-5, 290}, {-42, 333}},              // P1 off the panel
        {{10, 10}, {30, 20}, {50, 30}},                   // collinear vectors
        {{200, 50}, {499, 50}, {200, 51.5}},              // long and very short steps
        {{64, 64}, {64.75, 64.5}, {104, 64.75}},          // steps below a pixel
    };
    for (const LatticePoints& points : cases) {
        const Pixels expected = everyPosition(points, 256, 256);
        EXPECT_EQ(drawn(points), expected) << points.p1.x() << "," << points.p1.y() << " -> " << points.p2.x() << ","
                                           << points.p2.y() << " / " << points.p3.x() << "," << points.p3.y();
    }
    EXPECT_EQ(everyPosition(cases[0], 256, 256).size(), 25u * 25u);   // 8, 18 .. 248
}

TEST(LatticeBounds, TenTimesThePanelInBaseStepsAndZeroAsOne)
{
    struct Case {
        QPointF p2, p3;
        int nx, ny;
    };
    const Case cases[] = {
        {{10, 0}, {0, 10}, 260, 260},     // about 271,000 positions
        {{0, 0}, {0, 12}, 2560, 210},     // sx = 0 becomes 1; 256 / 12 = 21.3
        {{-20, 3}, {7, -40}, 130, 60},    // the larger magnitudes count; 6.4 rounds to 6
        {{24.5, 0}, {0, 512}, 100, 0},    // 10.45 rounds to 10; 0.5 to even 0
    };
    for (const Case& c : cases) {
        const LatticeBounds b = LatticeLoopBounds({QPointF(0, 0), c.p2, c.p3}, 256, 256);
        EXPECT_EQ(b.nx, c.nx) << c.p2.x();
        EXPECT_EQ(b.ny, c.ny) << c.p2.x();
    }
    // Base steps far below a pixel overflow the 16-bit bounds.
    EXPECT_THROW(LatticeLoopBounds({QPointF(0, 0), QPointF(0.05, 1), QPointF(0, 1)}, 256, 256),
                 numeric::OverflowError);
}

