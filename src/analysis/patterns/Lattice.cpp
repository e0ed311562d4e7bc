#include "analysis/patterns/Lattice.h"

#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The base vectors in single precision, as the positions are computed.
struct Vectors {
    float p1x, p1y, ax, ay, bx, by;
};

Vectors vectorsOf(const LatticePoints& points)
{
    const float p1x = static_cast<float>(points.p1.x()), p1y = static_cast<float>(points.p1.y());
    return {p1x, p1y, static_cast<float>(points.p2.x()) - p1x, static_cast<float>(points.p2.y()) - p1y,
            static_cast<float>(points.p3.x()) - p1x, static_cast<float>(points.p3.y()) - p1y};
}

int boundFor(float a, float b, int size)
{
    float s = std::max(std::fabs(a), std::fabs(b));
    if (s == 0) s = 1;
    return numeric::checkedInteger(10LL * numeric::toInteger(static_cast<float>(size) / s));
}

// The first n in lo .. hi where a predicate that turns from false to true
// holds; hi + 1 when it never does.
template <typename Predicate> int firstWhere(int lo, int hi, Predicate holds)
{
    int a = lo, b = hi + 1;
    while (a < b) {
        const int mid = a + (b - a) / 2;
        if (holds(mid)) b = mid;
        else a = mid + 1;
    }
    return a;
}

// The n in -limit .. limit for which 0 <= start + n step < size, with the
// coordinate computed as the lattice loop computes it. Single-precision
// rounding keeps the coordinate monotonic in n, so these n form one run,
// found by bisection.
struct Run {
    int first, last;
};
Run runInside(float start, float step, float size, int limit)
{
    const auto at = [&](int n) { return start + static_cast<float>(n) * step; };
    if (step == 0) return at(0) >= 0 && at(0) < size ? Run{-limit, limit} : Run{0, -1};
    if (step > 0)
        return {firstWhere(-limit, limit, [&](int n) { return at(n) >= 0; }),
                firstWhere(-limit, limit, [&](int n) { return at(n) >= size; }) - 1};
    return {firstWhere(-limit, limit, [&](int n) { return at(n) < size; }),
            firstWhere(-limit, limit, [&](int n) { return at(n) < 0; }) - 1};
}

} // namespace

LatticeBounds LatticeLoopBounds(const LatticePoints& points, int width, int height)
{
    const Vectors v = vectorsOf(points);
    return {boundFor(v.ax, v.bx, width), boundFor(v.ay, v.by, height)};
}

void DrawLattice(PictureSurface& surface, const LatticePoints& points, int32_t colour)
{
    surface.setPersistentDrawing(true);
    const int W = surface.width(), H = surface.height();
    const LatticeBounds bounds = LatticeLoopBounds(points, W, H);
    const Vectors v = vectorsOf(points);
    const float width = static_cast<float>(W), height = static_cast<float>(H);
    std::vector<QPoint> visible;
    for (int m = -bounds.nx; m <= bounds.nx; ++m) {
        // P1 + m a + n b, summed left to right in single precision; only the
        // n that put both coordinates on the panel are visited.
        const float rowX = v.p1x + static_cast<float>(m) * v.ax, rowY = v.p1y + static_cast<float>(m) * v.ay;
        const Run xs = runInside(rowX, v.bx, width, bounds.ny), ys = runInside(rowY, v.by, height, bounds.ny);
        for (int n = std::max(xs.first, ys.first), last = std::min(xs.last, ys.last); n <= last; ++n) {
            const float x = rowX + static_cast<float>(n) * v.bx, y = rowY + static_cast<float>(n) * v.by;
            // Beyond the right or lower edge the surface clips.
            const int px = static_cast<int>(numeric::roundEven(x)), py = static_cast<int>(numeric::roundEven(y));
            if (px < W && py < H) visible.emplace_back(px, py);
        }
    }
    surface.setPixels(visible, colour);
    surface.refresh();
}
