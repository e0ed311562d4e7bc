#pragma once
// The low-pass surround: the spectrum panel in black on screen only, but for
// the disc the filter keeps. The stored picture stays as it is.

class PictureSurface;

void drawLowPassSurround(PictureSurface& picture, float filterRadius);
