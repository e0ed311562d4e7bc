#pragma once
// The shading of a shaped filter (a smooth shape or the band-pass) over a
// spectrum panel, on screen only: each pixel of the stored spectrum times
// the filter's attenuation at its position, so that what the filter removes
// is black, as under the ideal low-pass surround. The stored picture (what
// saving, copying and read-outs take) stays as it is.

class PictureSurface;
class Row;
class clComplexImage;

void drawFilterShading(PictureSurface& spectrum, clComplexImage& engine);
// The row's shading drawn, its filter circle hidden.
void showFilterShading(Row& row);
// The shading drawn again when a new spectrum picture has replaced it.
void keepFilterShading(Row& row);
