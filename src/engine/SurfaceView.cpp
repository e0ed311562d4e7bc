// The oblique relief of a spectrum: the levels and colours of the spectrum
// panel, drawn as one vertical line per sample into the reconstruction panel.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/ReliefDrawing.h"
#include "platform/PictureSurface.h"

#include <exception>

bool clComplexImage::reliefSamples(ReliefSamples& samples)
{
    if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;
    const int W = DimX_, H = DimY_;
    samples.width = W;
    samples.height = H;
    samples.level.assign(static_cast<size_t>(W) * H, 0);
    samples.pixel.assign(static_cast<size_t>(W) * H, 0);

    float vMax = 0;
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j) vMax = MaxOf(vMax, statisticValue(Spectrum_.at(i, j)));
    if (vMax == 0) return false;

    DisplayMap_.redim(MaxOf(DisplayMap_.width(), W + 1), MaxOf(DisplayMap_.height(), H + 1));
    displayMapIsShift_ = false;
    for (int i = 0; i < W; ++i)
        for (int j = 0; j < H; ++j) {
            const int xd = displayPosition(i, W), yd = displayPosition(j, H);
            DisplayMap_.at(xd, yd) = MapEntry{static_cast<int16_t>(i), static_cast<int16_t>(j)};
            const SpectrumLook look = spectrumLook(Spectrum_(i, j), vMax, InvertFlags_[1]);
            samples.level.at(static_cast<size_t>(yd) * W + xd) = static_cast<int16_t>(look.idx);
            samples.pixel[static_cast<size_t>(yd) * W + xd] = look.pixel;
        }
    displayMapIsShift_ = W == TransformSize && H == TransformSize;
    return true;
}

void clComplexImage::draw3DFT()
{
    try {
        ReliefSamples samples;
        if (!reliefSamples(samples) || !ReconPanel_) return;
        ReconPanel_->clear();
        relief::draw(*ReconPanel_, samples);
        ReconPanel_->refresh();
        ReconPanel_->tag = "3D";
    } catch (const std::exception& e) {
        if (callbacks_.errorMessage) callbacks_.errorMessage(std::string("Error in Draw3DFT: ") + e.what());
    }
}
