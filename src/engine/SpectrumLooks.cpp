// The levels and colours of the spectrum panel, which the relief shows too:
// the statistics pass and the level pass, with the vector kernels where
// they give the same bits and the sample-by-sample rule otherwise.
#include "engine/clComplexImage.h"

#include "engine/Angles.h"
#include "engine/ColourBytes.h"
#include "engine/HSBToRGB.h"
#include "engine/NumericRules.h"
#include "engine/fft/kernels/KernelPaths.h"

#include <cmath>

namespace {

// Hue index (0..239) of a phase in degrees.
int phaseHue(float ph)
{
    return numeric::toInteger(ph / 1.506);
}

} // namespace

float clComplexImage::displayedValues(int W, int H)
{
    const spectrumkernels::Kernels& kernels = kernelpaths::fastestKernels().spectrum;
    values_.resize(static_cast<size_t>(W) * H);
    float vMax = 0;
    for (int x = 0; x < W; ++x) {
        const ComplexValue* column = Spectrum_.column(x);
        float* values = values_.data() + static_cast<size_t>(x) * H;
        // The magnitudes are kept for the level pass.
        if (FTView == 0 || FTView == 1) {
            vMax = kernels.magnitudes(&column[0].Re, H, SqrtScale_, vMax, values);
            continue;
        }
        for (int y = 0; y < H; ++y) {
            values[y] = levelValue(column[y]);
            vMax = MaxOf(vMax, SqrtScale_ ? static_cast<float>(std::sqrt(double(values[y]))) : values[y]);
        }
    }
    return vMax;
}

float clComplexImage::levelValue(const ComplexValue& a) const
{
    switch (FTView) {
    case 0:
    case 1: return static_cast<float>(std::sqrt(double(a.Re) * a.Re + double(a.Im) * a.Im));
    case 2: return PhaseDegrees(a.Re, a.Im);
    case 3: return std::fabs(a.Re);
    case 4: return std::fabs(a.Im);
    default: return 0;
    }
}

int32_t clComplexImage::lookPixel(int32_t idx, const ComplexValue& a, float ph) const
{
    switch (FTView) {
    case 0: return LutCurrent_.at(idx);
    case 1: return HSBToRGB(phaseHue(ph), 239, numeric::toInteger(idx / 255.0 * 239), 1);
    case 2: return LutPhase_.at(phaseHue(ph));
    case 3: return LutReal_.at(a.Re < 0 ? 255 - idx : 255 + idx);
    case 4: return LutImag_.at(a.Im < 0 ? 255 - idx : 255 + idx);
    default: return 0;
    }
}

void clComplexImage::looksOfColumn(int x, int W, int H, float vMax, int16_t* levels, uint32_t* pixels)
{
    const ComplexValue* column = Spectrum_.column(x);
    const float* values = values_.data() + static_cast<size_t>(x) * H;
    const int xd = displayPosition(x, W);
    if (static_cast<int>(shownRows_.size()) != H) {
        shownRows_.resize(static_cast<size_t>(H));
        for (int y = 0; y < H; ++y) shownRows_[static_cast<size_t>(y)] = displayPosition(y, H);
    }
    const int* shown = shownRows_.data();
    MapEntry* map = &DisplayMap_(xd, 0);
    for (int y = 0; y < H; ++y) map[shown[y]] = MapEntry{static_cast<int16_t>(x), static_cast<int16_t>(y)};

    const bool invert = InvertFlags_[1];
    const bool squareRoot = SqrtScale_ && FTView != 2;
    const spectrumkernels::LevelScale scale{vMax, squareRoot ? SqrtFactor_ : LinearFactor_, squareRoot, invert};
    columnLevels_.resize(static_cast<size_t>(H));
    const int32_t* idx = columnLevels_.data();
    uint32_t* pixel = pixels + xd;
    int16_t* level = levels ? levels + xd : nullptr;
    const auto store = [&](int y, int32_t i, int32_t p) {
        const size_t at = static_cast<size_t>(shown[y]) * W;
        if (level) level[at] = static_cast<int16_t>(i);
        pixel[at] = static_cast<uint32_t>(p);
    };
    if (!kernelpaths::fastestKernels().spectrum.levels(values, H, scale, columnLevels_.data())) {
        // A negative level (which no view gives with positive factors) takes
        // the sample-by-sample rule, with its overflow.
        for (int y = 0; y < H; ++y) {
            const SpectrumLook look = spectrumLook(column[y], vMax, invert);
            store(y, look.idx, look.pixel);
        }
        return;
    }
    // Levels 0..255 index every table within its bounds.
    switch (FTView) {
    case 0:
        for (int y = 0; y < H; ++y) store(y, idx[y], LutCurrent_[static_cast<size_t>(idx[y])]);
        break;
    case 3:
        for (int y = 0; y < H; ++y) store(y, idx[y], LutReal_[static_cast<size_t>(column[y].Re < 0 ? 255 - idx[y] : 255 + idx[y])]);
        break;
    case 4:
        for (int y = 0; y < H; ++y) store(y, idx[y], LutImag_[static_cast<size_t>(column[y].Im < 0 ? 255 - idx[y] : 255 + idx[y])]);
        break;
    default:
        for (int y = 0; y < H; ++y) {
            const float ph = FTView == 1 ? PhaseDegrees(column[y].Re, column[y].Im) : values[y];
            store(y, idx[y], lookPixel(idx[y], column[y], ph));
        }
        break;
    }
}
