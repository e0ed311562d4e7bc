// The four computed colour tables of a row and the choice of the table that
// the magnitude view uses.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/HSBToRGB.h"
#include "engine/NumericRules.h"

void clComplexImage::buildColourTables()
{
    // Hue constants of the two-sided tables, rounded as the building code does.
    const int negativeReal = static_cast<int>(numeric::roundEven(119.5));
    const int positiveImag = static_cast<int>(numeric::roundEven(89.625));
    const int negativeImag = static_cast<int>(numeric::roundEven(209.125));
    for (int i = 0; i < 256; ++i) {
        LutMain_[i] = static_cast<int32_t>(GreyPixel(i));
        LutPhase_[i] = HSBToRGB(static_cast<int>(numeric::roundEven(i / 255.0 * 239)), 239, 128, 1);
        LutReal_[255 + i] = HSBToRGB(0, 239, i, 1);
        LutReal_[255 - i] = HSBToRGB(negativeReal, 239, i, 1);
        LutImag_[255 + i] = HSBToRGB(positiveImag, 239, i, 1);
        LutImag_[255 - i] = HSBToRGB(negativeImag, 239, i, 1);
    }
}

void clComplexImage::refreshCurrentLut()
{
    if (FTView == 0 || FTView == 1) LutCurrent_ = LutMain_;
    else if (FTView == 2) LutCurrent_ = LutPhase_;
}

void clComplexImage::SetLUT(int which, const ColourTable& table, bool noRedraw)
{
    if (which == 1) LutMain_ = table;
    else if (which == 2) LutPhase_ = table;
    refreshCurrentLut();
    if (!noRedraw) RedrawFT(1, 0);
}

void clComplexImage::SetFTView(int view, bool noRedraw)
{
    FTView = static_cast<int16_t>(view);
    refreshCurrentLut();
    if (noRedraw) return;
    RedrawFT(1, 0);
    if (reconShowsRelief()) draw3DFT();
}
