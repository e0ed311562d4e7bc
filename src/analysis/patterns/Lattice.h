#pragma once
// A two-dimensional point lattice given by three points: P1 a lattice
// point, a = P2 - P1 and b = P3 - P1 its two base vectors. Every lattice
// position P1 + m a + n b (m = -nx .. nx, n = -ny .. ny) that falls on the
// panel is set to the drawing colour. The loop bounds reach ten times the
// panel's size in base steps; of each run of n only the part on the panel
// is visited, which sets the same pixels as visiting all.

#include <QPointF>

#include <cstdint>

class PictureSurface;

struct LatticePoints {
    QPointF p1, p2, p3;
};

struct LatticeBounds {
    int nx = 0;
    int ny = 0;
};

// nx = 10 CInt(W / sx) with sx the larger of |a.x| and |b.x| (1 when that
// is 0), ny likewise; 16-bit integers, so a bound beyond 32,767 raises
// numeric::OverflowError.
LatticeBounds LatticeLoopBounds(const LatticePoints& points, int width, int height);

// Draws the lattice persistently in colour (a colour value) and refreshes.
void DrawLattice(PictureSurface& surface, const LatticePoints& points, int32_t colour);
