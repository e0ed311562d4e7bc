// Rendering of the spectrum and the reconstruction into their panels, and
// the display settings that change it: scale and intensity factors.
#include "engine/clComplexImage.h"

#include "engine/Angles.h"
#include "engine/ColourBytes.h"
#include "engine/HSBToRGB.h"
#include "engine/NumericRules.h"
#include "engine/fft/kernels/KernelPaths.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

float magnitude(const ComplexValue& a)
{
    return static_cast<float>(std::sqrt(double(a.Re) * a.Re + double(a.Im) * a.Im));
}

// Hue index (0..239) of a phase in degrees.
int phaseHue(float ph)
{
    return numeric::toInteger(ph / 1.506);
}

} // namespace

// The value whose maximum normalises the display levels (statistics pass).
float clComplexImage::statisticValue(const ComplexValue& a) const
{
    float v;
    switch (FTView) {
    case 0:
    case 1: v = magnitude(a); break;
    case 2: v = PhaseDegrees(a.Re, a.Im); break;
    case 3: v = std::fabs(a.Re); break;
    case 4: v = std::fabs(a.Im); break;
    default: v = 0; break;
    }
    if (SqrtScale_) v = static_cast<float>(std::sqrt(double(v)));
    return v;
}

clComplexImage::SpectrumLook clComplexImage::spectrumLook(const ComplexValue& a, float vMax, bool invert) const
{
    float v = 0, ph = 0;
    switch (FTView) {
    case 0: v = magnitude(a); break;
    case 1: v = magnitude(a); ph = PhaseDegrees(a.Re, a.Im); break;
    case 2: ph = PhaseDegrees(a.Re, a.Im); v = ph; break;
    case 3: v = std::fabs(a.Re); break;
    case 4: v = std::fabs(a.Im); break;
    default: break;
    }
    double t;
    if (SqrtScale_ && FTView != 2) {
        t = double(v) / vMax * 255;
        t = t < 1 ? 0 : std::sqrt(t);
        t *= SqrtFactor_;
    } else {
        t = double(v) / vMax * 255 * LinearFactor_;
    }
    int32_t idx = numeric::toLong(MinOf(255.0, t));
    if (invert) idx = 255 - idx;

    int32_t pixel = 0;
    switch (FTView) {
    case 0: pixel = LutCurrent_.at(idx); break;
    case 1: pixel = HSBToRGB(phaseHue(ph), 239, numeric::toInteger(idx / 255.0 * 239), 1); break;
    case 2: pixel = LutPhase_.at(phaseHue(ph)); break;
    case 3: pixel = LutReal_.at(a.Re < 0 ? 255 - idx : 255 + idx); break;
    case 4: pixel = LutImag_.at(a.Im < 0 ? 255 - idx : 255 + idx); break;
    default: break;
    }
    return {idx, pixel};
}

// Display position of spectrum index i along an axis of n: the cyclic shift
// that puts the zero frequency at n/2 - 1.
int clComplexImage::displayPosition(int i, int n)
{
    const double h = n / 2.0;
    return numeric::toInteger(i <= h ? i + h - 1 : i - h - 1);
}

void clComplexImage::DrawArray(bool isSpectrum, int W, int H)
{
    try {
        if (isSpectrum) drawSpectrum(W, H);
        else drawReconstruction(W, H);
    } catch (const std::exception& e) {
        if (callbacks_.errorMessage) callbacks_.errorMessage(std::string("Error in DrawFT: ") + e.what());
    }
}

void clComplexImage::drawSpectrum(int W, int H)
{
    if (Spectrum_.width() < W || Spectrum_.height() < H) throw std::out_of_range("Subscript out of range");
    DisplayMap_.redim(W + 1, H + 1);
    displayMapIsShift_ = false;
    if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;
    drawBuffer_.resize(static_cast<size_t>(W) * H);   // every pixel is written below

    float vMax = 0;
    for (int x = 0; x < W; ++x) {
        const ComplexValue* column = Spectrum_.column(x);
        for (int y = 0; y < H; ++y) vMax = MaxOf(vMax, statisticValue(column[y]));
    }
    if (vMax == 0) return;
    const bool invert = InvertFlags_[1];
    for (int x = 0; x < W; ++x) {
        const ComplexValue* column = Spectrum_.column(x);
        const int xd = displayPosition(x, W);
        for (int y = 0; y < H; ++y) {
            const int yd = displayPosition(y, H);
            DisplayMap_(xd, yd) = MapEntry{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            drawBuffer_[static_cast<size_t>(yd) * W + xd] = static_cast<uint32_t>(spectrumLook(column[y], vMax, invert).pixel);
        }
    }
    displayMapIsShift_ = W == TransformSize && H == TransformSize;
    showDrawing(FTPanel_, false);
}

void clComplexImage::drawReconstruction(int W, int H)
{
    if (Recon_.extent() < W || Recon_.extent() < H) throw std::out_of_range("Subscript out of range");
    if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;

    // The range kept with the reconstruction is that of the part drawn:
    // the drawing covers every sample an inverse pass writes, and the
    // samples it does not cover are 0, which every range includes.
    float reMin = Recon_.range().low, reMax = Recon_.range().high;
    // A range that is not finite cannot be drawn: the panel keeps its picture.
    if (!std::isfinite(reMin) || !std::isfinite(reMax)) throw numeric::OverflowError();
    if (!(reMin < reMax)) {
        reMin = reMin - 0.01f;
        reMax = reMax + 0.01f;
    }
    // Every real part lies in [reMin, reMax], so the level is 0..255;
    // anything else (not a number) is a drawing error. A spectrum within its
    // limits (SpectrumPart.h) gives finite real parts, so once the range is
    // finite the drawing succeeds.
    const passkernels::GreyScale scale{reMin, double(reMax) - reMin, InvertFlags_[2]};
    // A reconstruction the size of its panel is drawn into the panel's
    // pixels in place; anything else goes through a buffer.
    const bool inPlace = ReconPanel_ && ReconPanel_->width() == W && ReconPanel_->height() == H;
    if (!inPlace) drawBuffer_.resize(static_cast<size_t>(W) * H);   // every pixel is written below
    uint32_t* pixels = inPlace ? ReconPanel_->pixelsInPlace() : drawBuffer_.data();
    if (!kernelpaths::fastestKernels().pass.greyPixels(Recon_.columns(), Recon_.extent(), W, H, scale, pixels, W))
        throw numeric::OverflowError();
    showDrawing(ReconPanel_, inPlace);
    if (ReconPanel_) ReconPanel_->tag = "!";
}

void clComplexImage::showDrawing(PictureSurface* panel, bool inPlace)
{
    if (panel) {
        if (!inPlace) panel->writePixels(drawBuffer_.data(), drawBuffer_.size() * 4);
        panel->refresh();
    }
    if (callbacks_.drawMasks) callbacks_.drawMasks(RowIndex_);
}

void clComplexImage::SetScale(int scale)
{
    SqrtScale_ = (scale == 1);
    RedrawFT(1, -1);
}

void clComplexImage::RedrawFT(int which, float factor)
{
    if (factor > 0) LinearFactor_ = factor;
    if (which == 1) DrawArray(true, DimX_, DimY_);
    else if (which == 0) DrawArray(false, DimX_, DimY_);
}

void clComplexImage::ChangeBrightness(int direction)
{
    const float f = direction > 0 ? 1.11f : 0.9f;
    if (SqrtScale_) {
        SqrtFactor_ = SqrtFactor_ * f;
        if (SqrtFactor_ < 0.01f) SqrtFactor_ = 0.01f;
    } else {
        LinearFactor_ = LinearFactor_ * f;
        if (LinearFactor_ < 0.1f) LinearFactor_ = 0.1f;
    }
    RedrawFT(1, LinearFactor_);
}

std::string clComplexImage::getIntFac() const
{
    if (SqrtScale_) return numeric::formatPattern(SqrtFactor_, "0.00") + " (sqrt)";
    return numeric::formatPattern(LinearFactor_, "0.0") + " (linear)";
}

void clComplexImage::setIntFac(float value)
{
    const float v = value >= 0.05f ? value : 0.05f;
    if (SqrtScale_) SqrtFactor_ = v;
    else LinearFactor_ = v;
    RedrawFT(1, LinearFactor_);
    if (reconShowsRelief()) draw3DFT();
}
