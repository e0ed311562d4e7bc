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
    std::vector<QPoint> visible;
    for (int m = -bounds.nx; m <= bounds.nx; ++m) {
        // P1 + m a + n b, summed left to right in single precision.
        const float rowX = v.p1x + static_cast<float>(m) * v.ax, rowY = v.p1y + static_cast<float>(m) * v.ay;
        for (int n = -bounds.ny; n <= bounds.ny; ++n) {
            const float x = rowX + static_cast<float>(n) * v.bx, y = rowY + static_cast<float>(n) * v.by;
            if (!(x >= 0 && y >= 0)) continue;
            // Beyond the right or lower edge the surface clips.
            const double px = numeric::roundEven(x), py = numeric::roundEven(y);
            if (px < W && py < H) visible.emplace_back(static_cast<int>(px), static_cast<int>(py));
        }
    }
    surface.setPixels(visible, colour);
    surface.refresh();
}
