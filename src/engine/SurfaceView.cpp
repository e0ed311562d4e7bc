// The oblique relief of a spectrum: one vertical line per sample on a
// sheared base grid, back rows first so that nearer rows cover farther ones.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <exception>
#include <vector>

void clComplexImage::draw3DFT()
{
    try {
        if (SqrtFactor_ == 0) SqrtFactor_ = 1.0f;
        const int W = DimX_, H = DimY_;
        std::vector<int16_t> level(static_cast<size_t>(W) * H, 0);
        std::vector<int32_t> colour(static_cast<size_t>(W) * H, 0);

        float vMax = 0;
        for (int i = 0; i < W; ++i)
            for (int j = 0; j < H; ++j) vMax = MaxOf(vMax, statisticValue(Spectrum_.at(i, j)));
        if (vMax == 0) return;

        DisplayMap_.redim(MaxOf(DisplayMap_.width(), W + 1), MaxOf(DisplayMap_.height(), H + 1));
        displayMapIsShift_ = false;
        for (int i = 0; i < W; ++i)
            for (int j = 0; j < H; ++j) {
                const int xd = displayPosition(i, W), yd = displayPosition(j, H);
                DisplayMap_.at(xd, yd) = MapEntry{static_cast<int16_t>(i), static_cast<int16_t>(j)};
                const SpectrumLook look = spectrumLook(Spectrum_(i, j), vMax, InvertFlags_[1]);
                level.at(static_cast<size_t>(yd) * W + xd) = static_cast<int16_t>(look.idx);
                colour[static_cast<size_t>(yd) * W + xd] = look.pixel;
            }
        displayMapIsShift_ = W == TransformSize && H == TransformSize;

        if (!ReconPanel_) return;
        std::vector<PictureSurface::ColouredLine> lines;
        lines.reserve(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int X = numeric::toInteger((x + 60) - 0.5 * y);
                const int Y0 = numeric::toInteger((y + 90) - 0.5 * y);
                const int h = numeric::toLong(level[static_cast<size_t>(y) * W + x] / 2.0);
                lines.push_back({X, Y0, X, Y0 - h, SwapRedBlue(colour[static_cast<size_t>(y) * W + x])});
            }
        ReconPanel_->clear();
        ReconPanel_->drawLines(lines);
        ReconPanel_->refresh();
        ReconPanel_->tag = "3D";
    } catch (const std::exception& e) {
        if (callbacks_.errorMessage) callbacks_.errorMessage(std::string("Error in Draw3DFT: ") + e.what());
    }
}
