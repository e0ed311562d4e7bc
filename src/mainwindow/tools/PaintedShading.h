#pragma once
// The painted mask's shading over a row's spectrum panel: the erased
// positions tinted, drawn by the panel's widget over the picture on screen
// only, so that no saved, copied or printed picture and no read-out sees it.

#include "engine/PaintedMask.h"

#include <QColor>

#include <array>

class Row;

// The tint of an erased position.
inline const QColor PaintedShadingColour(70, 120, 255, 120);

// The shading brought in line with the row's engine: shown while the
// painted filter is chosen, gone otherwise; drawn again only when the mask
// has changed since it was drawn.
void followPaintedMask(Row& row);
// The shading drawn again within the boxes where the brush has just
// changed the mask, which it then shows.
void updatePaintedShading(Row& row, const std::array<PaintedMask::Box, 2>& changed);
