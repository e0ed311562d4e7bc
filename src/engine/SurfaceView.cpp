// The oblique relief of a spectrum: the levels and colours of the spectrum
// panel, drawn as one vertical line per sample into the reconstruction panel.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/ReliefDrawing.h"
#include "platform/PictureSurface.h"

#include <exception>
#include <stdexcept>

bool clComplexImage::reliefSamples(ReliefSamples& samples)
{
    if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;
    const int W = DimX_, H = DimY_;
    samples.width = W;
    samples.height = H;
    samples.level.assign(static_cast<size_t>(W) * H, 0);
    samples.pixel.assign(static_cast<size_t>(W) * H, 0);

    // The statistics pass reads every sample the level pass draws.
    if (W > 0 && H > 0 && (Spectrum_.width() < W || Spectrum_.height() < H))
        throw std::out_of_range("Subscript out of range");
    const float vMax = displayedValues(W, H);
    if (vMax == 0) return false;

    const bool mapDrawn = displayMapIsDrawnFor(W, H);
    if (!mapDrawn) {
        DisplayMap_.redim(MaxOf(DisplayMap_.width(), W + 1), MaxOf(DisplayMap_.height(), H + 1));
        displayMapDrawnSize_ = 0;
    }
    displayMapIsShift_ = false;
    spectrumLooks(W, H, vMax, samples.level.data(), samples.pixel.data(), !mapDrawn, 0);
    if (W == H && DisplayMap_.width() == W + 1 && DisplayMap_.height() == H + 1) displayMapDrawnSize_ = W;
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
