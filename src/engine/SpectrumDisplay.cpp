// Rendering of the spectrum and the reconstruction into their panels, and
// the display settings that change it: scale and intensity factors.
#include "engine/clComplexImage.h"

#include "engine/Angles.h"
#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"
#include "engine/fft/kernels/KernelPaths.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

clComplexImage::SpectrumLook clComplexImage::spectrumLook(const ComplexValue& a, float vMax, bool invert) const
{
    const float v = levelValue(a);
    const float ph = FTView == 1 ? PhaseDegrees(a.Re, a.Im) : v;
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
    return {idx, lookPixel(idx, a, ph)};
}

// Display position of spectrum index i along an axis of n: the cyclic shift
// that puts the zero frequency at n/2 - 1.
int clComplexImage::displayPosition(int i, int n)
{
    // An even n that keeps every position within an Integer: the same
    // whole numbers without the rounding.
    if (n % 2 == 0 && n <= 32768 && i >= 0 && i <= n) return i <= n / 2 ? i + n / 2 - 1 : i - n / 2 - 1;
    const double h = n / 2.0;
    return numeric::toInteger(i <= h ? i + h - 1 : i - h - 1);
}

void clComplexImage::DrawArray(bool isSpectrum, int W, int H)
{
    try {
        if (isSpectrum) drawSpectrum(W, H);
        else if (ViewDifference) drawDifference(W, H);
        else drawReconstruction(W, H);
    } catch (const std::exception& e) {
        if (callbacks_.errorMessage) callbacks_.errorMessage(std::string("Error in DrawFT: ") + e.what());
    }
}

void clComplexImage::drawSpectrum(int W, int H)
{
    if (Spectrum_.width() < W || Spectrum_.height() < H) throw std::out_of_range("Subscript out of range");
    // The map is made anew unless it already holds what this drawing writes.
    const bool mapDrawn = displayMapIsDrawnFor(W, H);
    if (!mapDrawn) {
        DisplayMap_.redim(W + 1, H + 1);
        displayMapDrawnSize_ = 0;
    }
    displayMapIsShift_ = false;
    if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;

    const float vMax = displayedValues(W, H);
    if (vMax == 0) {
        if (mapDrawn) DisplayMap_.reset();
        displayMapDrawnSize_ = 0;
        return;
    }
    // A spectrum the size of its panel is drawn into the panel's pixels in
    // place, when nothing can fail on the way: the factors are positive, so
    // every level is within the tables. Anything else goes through a buffer.
    const bool inPlace = FTPanel_ && FTPanel_->width() == W && FTPanel_->height() == H && SqrtFactor_ > 0 &&
                         LinearFactor_ > 0;
    if (!inPlace) drawBuffer_.resize(static_cast<size_t>(W) * H);   // every pixel is written below
    uint32_t* pixels = inPlace ? FTPanel_->pixelsInPlace() : drawBuffer_.data();
    spectrumLooks(W, H, vMax, nullptr, pixels, !mapDrawn, 0xFF000000u);
    if (W == H) displayMapDrawnSize_ = W;
    displayMapIsShift_ = W == TransformSize && H == TransformSize;
    showDrawing(FTPanel_, inPlace);
}

bool clComplexImage::displayMapIsDrawnFor(int W, int H) const
{
    return W == H && W > 0 && displayMapDrawnSize_ == W && DisplayMap_.width() == W + 1 && DisplayMap_.height() == H + 1;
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
