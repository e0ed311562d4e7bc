#pragma once
// Where the lab page's frames go for a given panel size. At the design size
// (panels of 256 window pixels) the frames are 273 × 282 at steps of 275
// across and 287 down, the lab 823 × 569; a larger panel widens and heightens
// every frame by as much, the margins staying as they are.

#include <QPoint>
#include <QSize>

namespace lablayout {

// The side of a panel's picture at 1×, in window pixels.
inline constexpr int DesignSide = 256;
// The window's size at 1× and the least margins of the lab within it: on
// each side what the design window leaves (so that Fit Window at the design
// size is 1×); above and below, the lab being centred, the larger of the
// room for the tab row and the room for the lines along the bottom (the
// rows' line and the status line) with a gap above them.
inline constexpr QSize DesignWindow(860, 700);
inline constexpr int SideMargin = 18;
inline constexpr int TabRowMargin = 30;
inline constexpr int GapAboveLines = 4;
constexpr int topAndBottomMargin(int linesBelow)
{
    return linesBelow + GapAboveLines > TabRowMargin ? linesBelow + GapAboveLines : TabRowMargin;
}

// A caption frame around a panel of side (the panel's 1-pixel border included in the frame's margins).
constexpr QSize frameSize(int side) { return {side + 17, side + 26}; }
// The frame of row 0 or 1 at place 0 (source), 1 (spectrum) or 2 (reconstruction).
constexpr QPoint framePlace(int side, int row, int place)
{
    return {place * (frameSize(side).width() + 2), row * (frameSize(side).height() + 5)};
}
// The panel inside its frame.
inline constexpr QPoint PanelPlace(7, 16);
constexpr QSize labSize(int side)
{
    return {3 * frameSize(side).width() + 4, 2 * frameSize(side).height() + 5};
}
// The window's size that holds the lab at side as the design size holds it at 1×.
constexpr QSize windowSize(int side)
{
    return DesignWindow + labSize(side) - labSize(DesignSide);
}
// The largest side, never below the design side, whose lab fits a client area
// of that size with its margins, linesBelow being the lines' height.
int fittingSide(QSize client, int linesBelow);

static_assert(labSize(DesignSide) == QSize(823, 569));
static_assert(framePlace(DesignSide, 1, 2) == QPoint(550, 287));

} // namespace lablayout
