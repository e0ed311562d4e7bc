// The computing pass: forward (source pixels -> spectrum, drawn, then the
// inverse pass) and inverse (spectrum -> filter -> reconstruction, drawn).
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/Fourn.h"
#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <exception>

void clComplexImage::runFOURN(int direction, int /*flags*/)
{
    if (callbacks_.busyCursor) callbacks_.busyCursor(true);
    const int N = TransformSize;   // whatever the panel's width, the transform is 256 x 256
    DimX_ = DimY_ = N;
    // Every sample is written before the transform reads it.
    data_.resize(2 * static_cast<size_t>(N) * N + 1);

    if (!FilterOn) Msg("");
    if (FilterLowPass) Msg(" (Low-pass filter r=" + numeric::shortestText(FilterRadius) + ")");
    if (FilterHighPass) Msg(" (High-pass filter r=" + numeric::shortestText(FilterRadius) + ")");
    if (FilterCustom) Msg(" (Custom filter)");
    const float r2 = FilterRadius * FilterRadius;

    try {
        if (direction < 1) inversePass(r2);
        else forwardPass();
    } catch (const std::exception&) {
        // A failing step ends the pass quietly; the panels keep consistent pictures.
    }
    if (callbacks_.busyCursor) callbacks_.busyCursor(false);
}

void clComplexImage::forwardPass()
{
    const int N = TransformSize;
    const int32_t sizes[3] = {0, N, N};
    const size_t byteCount = static_cast<size_t>(N) * N * 4;
    pixels_.resize(static_cast<size_t>(N) * N);
    const size_t delivered = ImagePanel_ ? ImagePanel_->readPixels(pixels_.data(), byteCount) : 0;
    if (delivered < byteCount) {
        std::fill(pixels_.begin() + delivered / 4, pixels_.end(), 0u);
        if (callbacks_.colourDepthMessage) callbacks_.colourDepthMessage();
    }

    // Sample m = x * N + y holds the pixel at column x, row y.
    bool anyGrey = false;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const uint32_t g = pixels_[static_cast<size_t>(y) * N + x] & 0xFF;
            data_[2 * (static_cast<size_t>(x) * N + y) + 1] = static_cast<float>(g);
            data_[2 * (static_cast<size_t>(x) * N + y) + 2] = 0.0f;
            anyGrey |= g != 0;
        }
    // The spectrum is re-dimensioned (all zero) by every forward pass; the
    // samples a transform writes need no clearing first.
    if (Spectrum_.width() != N + 1 || Spectrum_.height() != N + 1) Spectrum_.redim(N + 1, N + 1);
    if (!anyGrey) {
        Spectrum_.reset();
        return;
    }

    ::fourn(data_.data(), sizes, 2, 1);
    for (int x = 0; x < N; ++x) {
        ComplexValue* column = Spectrum_.column(x);
        const float* samples = data_.data() + 2 * static_cast<size_t>(x) * N + 1;
        for (int y = 0; y < N; ++y) column[y] = ComplexValue{samples[2 * y], samples[2 * y + 1]};
    }

    DrawArray(Spectrum_, N, N, FTPanel_, true, InvertFlags_[1]);
    if (FTPanel_) FTPanel_->tag = "!";
    if (ImagePanel_) ImagePanel_->tag = "!";
    if (!NoAutoInverse) runFOURN(0, 0);
    if (FilterCustom && callbacks_.drawMasks) callbacks_.drawMasks(RowIndex_);
}

void clComplexImage::inversePass(float r2)
{
    const int N = TransformSize;
    const int32_t sizes[3] = {0, N, N};
    // The reconstruction is re-dimensioned (all zero) by every inverse pass;
    // when the pass goes on, the transform overwrites every sample it uses.
    if (Recon_.width() != N + 1 || Recon_.height() != N + 1) Recon_.redim(N + 1, N + 1);

    // A spectrum that was never computed, or no sample count to divide by,
    // leaves nothing to transform.
    if (Spectrum_.width() < N || Spectrum_.height() < N || DimXY_ == 0) {
        Recon_.reset();
        return;
    }
    bool anyReal = false;
    // Dividing by a power of two is multiplying by its exact reciprocal, and
    // one rounding of the exact product to Single gives the same bits as the
    // quotient taken in Double.
    const bool powerOfTwo = (DimXY_ & (DimXY_ - 1)) == 0;
    const float reciprocal = static_cast<float>(1.0 / DimXY_);
    const double count = DimXY_;
    for (int x = 0; x < N; ++x) {
        const float* column = &Spectrum_.column(x)->Re;
        float* samples = data_.data() + 2 * static_cast<size_t>(x) * N + 1;
        if (powerOfTwo)
            for (int k = 0; k < 2 * N; ++k) samples[k] = column[k] * reciprocal;
        else
            for (int k = 0; k < 2 * N; ++k) samples[k] = static_cast<float>(column[k] / count);
        for (int y = 0; y < N; ++y) anyReal |= samples[2 * y] != 0;
    }
    if (!anyReal) {
        Recon_.reset();
        return;
    }

    // Filters act in display coordinates: a blocked display position clears
    // the spectrum sample shown there.
    if (FilterRadial && !FilterCustom && displayMapIsShift_) {
        // Each sample's distance is that of the position showing it.
        const float* __restrict d2 = distancesOfShownSamples().data();
        float* __restrict samples = data_.data() + 1;
        const bool low = FilterLowPass, high = FilterHighPass;
        for (size_t m = 0; m < static_cast<size_t>(N) * N; ++m) {
            const bool clear = (low && d2[m] >= r2) || (high && d2[m] <= r2);
            samples[2 * m] = clear ? 0.0f : samples[2 * m];
            samples[2 * m + 1] = clear ? 0.0f : samples[2 * m + 1];
        }
    } else if (FilterRadial || FilterCustom) {
        blocked_.assign(static_cast<size_t>(N) * N, 0);
        if (FilterRadial)
            for (int x = 0; x < N; ++x) {
                const double dx = x - double(FilterCentreX);
                for (int y = 0; y < N; ++y) {
                    const double dy = y - double(FilterCentreY);
                    const float d2 = static_cast<float>(dx * dx + dy * dy);
                    if ((FilterLowPass && d2 >= r2) || (FilterHighPass && d2 <= r2))
                        blocked_[static_cast<size_t>(x) * N + y] = 1;
                }
            }
        if (FilterCustom)
            for (int k = 0; k < MaskCount; ++k) {
                const MaskRect& mask = Masks_[k];
                for (int x = MaxOf<int>(mask.Left, 0); x <= MinOf<int>(mask.Right, N - 1); ++x)
                    for (int y = MaxOf<int>(mask.Top, 0); y <= MinOf<int>(mask.Bottom, N - 1); ++y)
                        blocked_[static_cast<size_t>(x) * N + y] = 1;
            }
        clearBlockedSamples();
    }

    ::fourn(data_.data(), sizes, 2, -1);
    for (int x = 0; x < N; ++x) {
        ComplexValue* column = Recon_.column(x);
        const float* samples = data_.data() + 2 * static_cast<size_t>(x) * N + 1;
        for (int y = 0; y < N; ++y) column[y] = ComplexValue{samples[2 * y], 0.0f};
    }

    DrawArray(Recon_, N, N, ReconPanel_, false, InvertFlags_[2]);
    if (ReconPanel_) ReconPanel_->tag = "!";
    if (ImagePanel_) ImagePanel_->tag = "!";
}

const std::vector<float>& clComplexImage::distancesOfShownSamples()
{
    const int N = TransformSize;
    if (shownDistances_.empty() || distancesCentreX_ != FilterCentreX || distancesCentreY_ != FilterCentreY) {
        shownDistances_.resize(static_cast<size_t>(N) * N);
        for (int u = 0; u < N; ++u) {
            const double dx = displayPosition(u, N) - double(FilterCentreX);
            for (int v = 0; v < N; ++v) {
                const double dy = displayPosition(v, N) - double(FilterCentreY);
                shownDistances_[static_cast<size_t>(u) * N + v] = static_cast<float>(dx * dx + dy * dy);
            }
        }
        distancesCentreX_ = FilterCentreX;
        distancesCentreY_ = FilterCentreY;
    }
    return shownDistances_;
}

void clComplexImage::clearBlockedSamples()
{
    const int N = TransformSize;
    if (DisplayMap_.width() < N || DisplayMap_.height() < N) return;   // no spectrum drawn yet
    if (displayMapIsShift_) {
        // The map is the centring shift: walk the samples in their own order
        // and look up whether the position showing each one is blocked.
        int shown[TransformSize];
        for (int i = 0; i < N; ++i) shown[i] = displayPosition(i, N);
        for (int u = 0; u < N; ++u) {
            const uint8_t* __restrict blocked = blocked_.data() + static_cast<size_t>(shown[u]) * N;
            float* __restrict samples = data_.data() + 2 * static_cast<size_t>(u) * N + 1;
            for (int v = 0; v < N; ++v) {
                const bool clear = blocked[shown[v]] != 0;
                samples[2 * v] = clear ? 0.0f : samples[2 * v];
                samples[2 * v + 1] = clear ? 0.0f : samples[2 * v + 1];
            }
        }
        return;
    }
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            if (!blocked_[static_cast<size_t>(x) * N + y]) continue;
            const MapEntry& e = DisplayMap_(x, y);
            const size_t m = static_cast<size_t>(e.SrcX) * N + e.SrcY;
            data_[2 * m + 1] = 0;
            data_[2 * m + 2] = 0;
        }
}
