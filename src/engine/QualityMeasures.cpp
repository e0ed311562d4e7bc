// The forward pass's window and the inverse pass's measures: what the engine
// keeps of the source's grey levels, the window applied to them, the kept
// share, the error against the source and the difference picture.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"
#include "engine/SquaredError.h"
#include "platform/MessageLabel.h"
#include "platform/PictureSurface.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

void clComplexImage::prepareForwardSamples()
{
    const int N = TransformSize;
    Mixes.clear();
    Quality_ = {};
    forgetSpectrumCounts();
    if (Window == SpectrumWindow::None) return;
    double w[TransformSize];
    for (int k = 0; k < N; ++k) w[k] = windowWeight(Window, k, N);
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            const size_t m = static_cast<size_t>(x) * N + y;
            data_[2 * m + 1] = static_cast<float>(sourceGrey_[m] * w[x] * w[y]);
        }
}

void clComplexImage::forgetSpectrumCounts()
{
    static std::atomic<uint64_t> stamps{0};
    spectrumStamp_ = ++stamps;
    radialCounts_.forget();
    zeros_.forget();
}

const ZeroCoefficients& clComplexImage::zeroCoefficients()
{
    zeros_.find([this](int x) { return Spectrum_.column(x); }, TransformSize);
    return zeros_;
}

void clComplexImage::measureKeptShare(const SampleScale& scaled)
{
    const int N = TransformSize;
    // A filter that only keeps or clears, as the pass applies it to the
    // spectrum scaled by a power of two, keeps each coefficient exactly
    // (attenuation 1): no filter keeps all of them, an ideal radial one
    // those its counts by distance give.
    const bool keepsOrClears = scaled.powerOfTwo && !FilterShaped() && !FilterPainted && !FilterCustom;
    if (keepsOrClears && !FilterRadial) {
        Quality_.kept = 1.0;
        return;
    }
    if (keepsOrClears && displayMapIsShift_) {
        if (!radialCounts_.holdFor(FilterCentreX, FilterCentreY)) {
            double dx2[TransformSize], dy2[TransformSize];
            for (int k = 0; k < N; ++k) {
                const double dx = displayPosition(k, N) - double(FilterCentreX);
                const double dy = displayPosition(k, N) - double(FilterCentreY);
                dx2[k] = dx * dx;
                dy2[k] = dy * dy;
            }
            radialCounts_.count([&](int x) { return Spectrum_.column(x); }, N, dx2, dy2, FilterCentreX, FilterCentreY);
        }
        Quality_.kept = radialCounts_.share(FilterRadius * FilterRadius, FilterLowPass, FilterHighPass);
        return;
    }
    // The painting alone keeps every coefficient it does not erase: the
    // count of those there are, less the erased ones.
    if (FilterPainted && !FilterShaped() && !FilterRadial && !FilterCustom && scaled.powerOfTwo && displayMapIsShift_) {
        KeptSum sum;
        sum.counted = zeroCoefficients().nonzeroCount();
        sum.weights = double(sum.counted - erasedNonzeroCount());
        Quality_.kept = sum.share();
        return;
    }
    // A smooth filter alone: from the weights, which the samples carry.
    if (FilterShaped() && !FilterPainted) {
        Quality_.kept = shapedKeptShare();
        return;
    }
    // The scale is the exact reciprocal of a power of two: the division of
    // the spectrum by the sample count, as the pass made it.
    const float scale = scaled.powerOfTwo ? scaled.reciprocal : static_cast<float>(1.0 / scaled.count);
    // Masks (painted or custom) with or without an ideal radial filter only
    // keep or clear too: counted without a division per coefficient.
    const bool counting = scaled.powerOfTwo && !FilterShaped();
    KeptSum sum;
    float scratch[2 * TransformSize];
    for (int x = 0; x < N; ++x) {
        const float* column = reinterpret_cast<const float*>(Spectrum_.column(x));
        const float* filtered = filteredColumn(x, scaled, scratch);
        if (counting)
            sum.addKeptOrCleared(column, filtered, N);
        else
            sum.add(column, scale, filtered, N);
    }
    Quality_.kept = sum.share();
}

void clComplexImage::measureReconstructionError()
{
    const int N = TransformSize;
    if (sourceGrey_.size() != static_cast<size_t>(N) * N || Recon_.extent() < N) return;
    const Reconstruction::Range range = Recon_.range();
    const double sum = squaredError(Recon_.columns(), static_cast<size_t>(Recon_.extent()), sourceGrey_.data(), N,
                                    {range.low, range.high});
    Quality_.rmsError = std::sqrt(sum / (double(N) * N));
    Quality_.psnr = psnrOf(Quality_.rmsError);
    Quality_.measured = true;
}

void clComplexImage::showQuality()
{
    if (!QualityLabel_) return;
    // The label repaints only for a new text: a drag that leaves the
    // numbers as they were costs nothing here.
    const std::string text = qualityText(Quality_, Window);
    if (text == QualityLabel_->text()) return;
    QualityLabel_->setText(text);
    QualityLabel_->refresh();
}

// round(r) - g at each pixel, 0 at mid-grey (level 127.5 rounds to 128),
// the largest difference either way at 0 or 255.
void clComplexImage::drawDifference(int W, int H)
{
    const int N = TransformSize;
    if (Recon_.extent() < W || Recon_.extent() < H || W > N || H > N) throw std::out_of_range("Subscript out of range");
    const bool known = sourceGrey_.size() == static_cast<size_t>(N) * N;
    const auto difference = [&](int x, int y) {
        const double r = numeric::roundEven(Recon_.columns()[static_cast<size_t>(x) * Recon_.extent() + y]);
        return known ? r - sourceGrey_[static_cast<size_t>(x) * N + y] : r;
    };
    double largest = 0;
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) largest = MaxOf(largest, std::fabs(difference(x, y)));
    if (!std::isfinite(largest)) throw numeric::OverflowError();
    drawBuffer_.resize(static_cast<size_t>(W) * H);
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y) {
            const double level = largest == 0 ? 128 : numeric::roundEven(127.5 + 127.5 * difference(x, y) / largest);
            const uint32_t grey = static_cast<uint32_t>(InvertFlags_[2] ? 255 - level : level);
            drawBuffer_[static_cast<size_t>(y) * W + x] = grey * 0x010101u;
        }
    showDrawing(ReconPanel_, false);
    if (ReconPanel_) ReconPanel_->tag = "!";
}
