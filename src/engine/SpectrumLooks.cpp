// The levels and colours of the spectrum panel, which the relief shows too:
// the statistics pass and the level pass, with the vector kernels where
// they give the same bits and the sample-by-sample rule otherwise.
#include "engine/clComplexImage.h"

#include "engine/Angles.h"
#include "engine/ColourBytes.h"
#include "engine/ColumnTiles.h"
#include "engine/HSBToRGB.h"
#include "engine/MagnitudeLevels.h"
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
    // The magnitudes' levels are computed from the samples themselves (see
    // MagnitudeLevels.h); their largest shown value is that of the largest
    // squared magnitude.
    const double known = drawnLargestSquare_;
    drawnLargestSquare_ = -1;
    if (FTView == 0 || FTView == 1) {
        double largest = known;
        if (known < 0 || W != TransformSize || H != TransformSize) {
            largest = 0;
            for (int x = 0; x < W; ++x) largest = magnitudelevels::largestSquare(Spectrum_.column(x), H, largest);
        }
        const float m = magnitudelevels::magnitudeOf(largest);
        return SqrtScale_ ? static_cast<float>(std::sqrt(double(m))) : m;
    }
    values_.resize(static_cast<size_t>(W) * H);
    float vMax = 0;
    for (int x = 0; x < W; ++x) {
        const ComplexValue* column = Spectrum_.column(x);
        float* values = values_.data() + static_cast<size_t>(x) * H;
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

void clComplexImage::spectrumLooks(int W, int H, float vMax, int16_t* levels, uint32_t* pixels, bool writeMap,
                                   uint32_t topBits)
{
    lutIsGrey_ = LutCurrent_ == ColourScheme(0);
    if (static_cast<int>(shownRows_.size()) != H) {
        shownRows_.resize(static_cast<size_t>(H));
        for (int y = 0; y < H; ++y) shownRows_[static_cast<size_t>(y)] = displayPosition(y, H);
    }
    // Sixteen columns at a time: their looks in column order first, then
    // written row by row, each display row in whole cache lines. The block's
    // columns lie apart by a little more than a column, so that they do not
    // all fall into the same cache sets.
    constexpr int kBlock = 16;
    const size_t stride = static_cast<size_t>(H) + 16;
    blockLevels_.resize(kBlock * stride);
    blockPixels_.resize(kBlock * stride);
    for (int x0 = 0; x0 < W; x0 += kBlock) {
        const int n = MinOf(kBlock, W - x0);
        int shownColumns[kBlock];
        for (int k = 0; k < n; ++k) {
            shownColumns[k] = displayPosition(x0 + k, W);
            columnLooks(x0 + k, shownColumns[k], H, vMax, writeMap, blockLevels_.data() + k * stride,
                        blockPixels_.data() + k * stride);
        }
        columntiles::write(blockPixels_.data(), stride, n, H, shownColumns, shownRows_.data(), pixels,
                           static_cast<size_t>(W), topBits);
        if (levels)
            for (int y = 0; y < H; ++y) {
                int16_t* row = levels + static_cast<size_t>(shownRows_[static_cast<size_t>(y)]) * W;
                for (int k = 0; k < n; ++k) row[shownColumns[k]] = static_cast<int16_t>(blockLevels_[k * stride + y]);
            }
    }
}

void clComplexImage::columnLooks(int x, int xd, int H, float vMax, bool writeMap, int32_t* idx, uint32_t* pixel)
{
    const ComplexValue* column = Spectrum_.column(x);
    const bool magnitudes = FTView == 0 || FTView == 1;
    const float* values = magnitudes ? nullptr : values_.data() + static_cast<size_t>(x) * H;
    const int* shown = shownRows_.data();
    if (writeMap) {
        MapEntry* map = &DisplayMap_(xd, 0);
        for (int y = 0; y < H; ++y) map[shown[y]] = MapEntry{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }

    const bool invert = InvertFlags_[1];
    const bool squareRoot = SqrtScale_ && FTView != 2;
    const spectrumkernels::LevelScale scale{vMax, squareRoot ? SqrtFactor_ : LinearFactor_, squareRoot, invert};
    // The grey table's pixels come with the levels.
    const bool greyTable = FTView == 0 && lutIsGrey_;
    const bool inRange = magnitudes ? magnitudelevels::levels(column, H, scale, idx, greyTable ? pixel : nullptr)
                                    : kernelpaths::fastestKernels().spectrum.levels(values, H, scale, idx);
    if (!inRange) {
        // A negative level (which no view gives with positive factors) takes
        // the sample-by-sample rule, with its overflow.
        for (int y = 0; y < H; ++y) {
            const SpectrumLook look = spectrumLook(column[y], vMax, invert);
            idx[y] = look.idx;
            pixel[y] = static_cast<uint32_t>(look.pixel);
        }
        return;
    }
    // Levels 0..255 index every table within its bounds.
    const auto signedIndex = [&](float part, int32_t level) { return static_cast<size_t>(part < 0 ? 255 - level : 255 + level); };
    switch (FTView) {
    case 0:
        if (!greyTable)
            for (int y = 0; y < H; ++y) pixel[y] = static_cast<uint32_t>(LutCurrent_[static_cast<size_t>(idx[y])]);
        break;
    case 3:
        for (int y = 0; y < H; ++y) pixel[y] = static_cast<uint32_t>(LutReal_[signedIndex(column[y].Re, idx[y])]);
        break;
    case 4:
        for (int y = 0; y < H; ++y) pixel[y] = static_cast<uint32_t>(LutImag_[signedIndex(column[y].Im, idx[y])]);
        break;
    default:
        for (int y = 0; y < H; ++y) {
            const float ph = FTView == 1 ? PhaseDegrees(column[y].Re, column[y].Im) : values[y];
            pixel[y] = static_cast<uint32_t>(lookPixel(idx[y], column[y], ph));
        }
        break;
    }
}
