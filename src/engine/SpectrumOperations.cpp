// Phase and magnitude experiments on a row's stored spectrum. Each changes
// the spectrum in place, redraws it and recomputes the reconstruction.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/FTArray.h"
#include "engine/PhaseRules.h"
#include "engine/SpectrumPart.h"
#include "engine/UniformRandom.h"
#include "platform/PictureSurface.h"

#include <cmath>

using phaserules::directed;
using phaserules::magnitudeOrOne;

bool clComplexImage::hasTransform() const
{
    // A non-empty tag on the image panel is the sign that a transform exists; the experiments
    // below leave the spectrum alone without it.
    return ImagePanel_ && !ImagePanel_->tag.empty();
}

void clComplexImage::redrawChangedSpectrum()
{
    // Call this after the last coefficient is written, since the drawing reads Spectrum_.
    // DrawArray catches standard exceptions from the drawing, so the reconstruction is still run
    // after one.
    forgetSpectrumCounts();
    DrawArray(true, DimX_, DimY_);
    runFOURN(0, 0);
}

template <typename Change> void clComplexImage::changeEachCoefficient(Change change)
{
    // The fixed order, j fastest, also decides which random number each coefficient receives.
    for (int i = 0; i < DimX_; ++i) {
        ComplexValue* column = Spectrum_.column(i);
        for (int j = 0; j < DimY_; ++j) change(column[j]);
    }
}

void clComplexImage::DiscardPhases()
{
    if (!hasTransform()) return;
    // 3 + 4i becomes 5 + 0i; a zero coefficient counts as magnitude 1 and becomes 1 + 0i.
    changeEachCoefficient([](ComplexValue& c) { c = {magnitudeOrOne(c), 0.0f}; });
    redrawChangedSpectrum();
}

void clComplexImage::DiscardMagnitudes()
{
    if (!hasTransform()) return;
    changeEachCoefficient([](ComplexValue& c) {
        // The divisor is never 0, so a zero coefficient stays 0, while 3 + 4i becomes 0.6 + 0.8i.
        const float m = magnitudeOrOne(c);
        c = {c.Re / m, c.Im / m};
    });
    redrawChangedSpectrum();
}

void clComplexImage::RandomizeMagnitudes()
{
    if (!hasTransform()) return;
    float high = 0.0f, low = 9999999.0f;
    changeEachCoefficient([&](ComplexValue& c) {
        if (c.Re > high) high = c.Re;
        if (c.Im > high) high = c.Im;
        if (c.Re < low) low = c.Re;
        if (c.Im < low) low = c.Im;
    });
    // Parts reaching from -200 to 600 give A = 400.
    const float A = (std::fabs(high) + std::fabs(low)) / 2;
    float sum = 0.0f;
    changeEachCoefficient([&](ComplexValue& c) {
        const float m = magnitudeOrOne(c);
        // Dividing by m leaves random * A as the new magnitude and keeps the phase: with A = 400
        // and a draw of 0.25, 3 + 4i is scaled by 20 to 60 + 80i, magnitude 100.
        const float f = uniformrandom::next() * A / m;
        c = {f * c.Re, f * c.Im};
        sum += static_cast<float>(std::sqrt(double(c.Re) * c.Re + double(c.Im) * c.Im));
    });
    const float mean = sum / DimX_ / DimY_;
    // An all-zero spectrum has no mean magnitude to scale by: keep the factor.
    if (mean > 0) SqrtFactor_ = A / mean / 4;
    // The redraw comes after the new SqrtFactor_ because the square root scale multiplies by it.
    redrawChangedSpectrum();
}

void clComplexImage::RandomizePhases()
{
    if (!hasTransform()) return;
    changeEachCoefficient([](ComplexValue& c) {
        const float m = magnitudeOrOne(c);
        // Taking away 0.5 lets a part be negative, so that directions are not confined to one
        // quadrant.
        const float a = uniformrandom::next() - 0.5f;
        const float b = uniformrandom::next() - 0.5f;
        c = directed(a, b, m);
    });
    redrawChangedSpectrum();
}

void clComplexImage::SwapPhases(const FTArray& other)
{
    if (!hasTransform()) return;
    // Only the overlap of both sizes changes; coefficients outside it keep their own phase.
    for (int i = 0; i < MinOf(DimX_, other.nx()); ++i) {
        ComplexValue* column = Spectrum_.column(i);
        for (int j = 0; j < MinOf(DimY_, other.ny()); ++j)
            column[j] = directed(other(i, j, 0), other(i, j, 1), magnitudeOrOne(column[j]));
    }
    redrawChangedSpectrum();
}

void clComplexImage::GetFTArray(FTArray& out) const
{
    // Elements of out beyond the overlap are left as they were.
    for (int i = 0; i < MinOf(DimX_, out.nx()); ++i)
        for (int j = 0; j < MinOf(DimY_, out.ny()); ++j) {
            out(i, j, 0) = Spectrum_.at(i, j).Re;
            out(i, j, 1) = Spectrum_.at(i, j).Im;
        }
}

void clComplexImage::SetFTArray(const FTArray& in)
{
    // Saturation keeps the spectrum finite whatever the array holds: a NaN enters as 0.
    for (int i = 0; i < MinOf(DimX_, in.nx()); ++i)
        for (int j = 0; j < MinOf(DimY_, in.ny()); ++j)
            Spectrum_.at(i, j) = ComplexValue{saturatedSpectrumPart(in(i, j, 0)), saturatedSpectrumPart(in(i, j, 1))};
    redrawChangedSpectrum();
}
