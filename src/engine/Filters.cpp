// Filter state and mask rectangles of a row; the filtering itself happens in
// the inverse pass.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"

#include <stdexcept>

// Also forgets the rectangles and the painted mask, but keeps the radius and centre.
void clComplexImage::NoFilterFT()
{
    FilterOn = FilterCustom = FilterLowPass = FilterHighPass = FilterRadial = FilterBandPass = false;
    MaskCount = 0;
    FilterPainted = false;
    paintedMask.clear();
}

// Starts from a clean state, so the kinds exclude each other. Rectangles added earlier are
// dropped, so AddMask() has to come after SetFilterFT(4).
void clComplexImage::SetFilterFT(int kind)
{
    NoFilterFT();
    switch (kind) {
    case 2: FilterOn = FilterRadial = FilterLowPass = true; break;
    case 3: FilterOn = FilterRadial = FilterHighPass = true; break;
    case 4: FilterOn = FilterCustom = true; break;
    default: break;   // 1 and anything else: no filter
    }
}

void clComplexImage::SetFilterRad(float radius)
{
    FilterRadius = radius;
    // The middle of indices 0 to DimX_ - 1: a width of 256 gives 127.5, between two samples.
    FilterCentreX = FilterCentreY = static_cast<float>((DimX_ - 1) / 2.0);
}

// Takes opposite corners in either order: (9, 2) and (4, 7) give left 4, top 2, right 9, bottom 7.
// A full list throws and stays unchanged.
void clComplexImage::AddMask(int x1, int y1, int x2, int y2)
{
    if (MaskCount < 0 || MaskCount >= MaxMasks) throw std::out_of_range("Subscript out of range");
    Masks_[MaskCount] = MaskRect{static_cast<int16_t>(MinOf(x1, x2)), static_cast<int16_t>(MinOf(y1, y2)),
                                 static_cast<int16_t>(MaxOf(x1, x2)), static_cast<int16_t>(MaxOf(y1, y2))};
    ++MaskCount;
}

void clComplexImage::GetMask(int index, double rect[4]) const
{
    const MaskRect& m = Masks_.at(index);
    rect[0] = m.Left;
    rect[1] = m.Top;
    rect[2] = m.Right;
    rect[3] = m.Bottom;
}
