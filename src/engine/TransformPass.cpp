// The computing pass: forward (source pixels -> spectrum, drawn, then the
// inverse pass) and inverse (spectrum -> filter -> reconstruction, drawn).
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/fft/Fourn.h"
#include "engine/fft/FournToReal.h"
#include "engine/fft/HermitianToReal.h"
#include "engine/MagnitudeLevels.h"
#include "engine/NumericRules.h"
#include "engine/SourceSamples.h"
#include "engine/fft/kernels/KernelPaths.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cstring>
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
    if (FilterShaped()) Msg(shapedFilterMessage());
    if (FilterPainted) Msg(" (Painted mask)");
    const float r2 = FilterRadius * FilterRadius;

    try {
        if (direction < 1) inversePass(r2);
        else forwardPass();
    } catch (const std::exception&) {
        // A failing step ends the pass quietly; the panels keep consistent pictures.
    }
    showQuality();
    if (callbacks_.busyCursor) callbacks_.busyCursor(false);
}

void clComplexImage::forwardPass()
{
    const int N = TransformSize;
    const int32_t sizes[3] = {0, N, N};
    const size_t byteCount = static_cast<size_t>(N) * N * 4;
    // A source panel of the transform's size is read in place; any other
    // through a copy of its pixels, zero beyond those it has.
    const uint32_t* source = ImagePanel_ ? ImagePanel_->pixelsToRead(N, N) : nullptr;
    if (!source) {
        pixels_.resize(static_cast<size_t>(N) * N);
        const size_t delivered = ImagePanel_ ? ImagePanel_->readPixels(pixels_.data(), byteCount) : 0;
        if (delivered < byteCount) {
            std::fill(pixels_.begin() + delivered / 4, pixels_.end(), 0u);
            if (callbacks_.colourDepthMessage) callbacks_.colourDepthMessage();
        }
        source = pixels_.data();
    }
    held_.valid = heldHalves_.valid = false;   // the samples are written anew below
    sourceGrey_.resize(static_cast<size_t>(N) * N);
    const bool anyGrey = sourcesamples::gather(source, N, N, data_.data() + 1, sourceGrey_.data());
    prepareForwardSamples();
    // The spectrum is re-dimensioned (all zero) by every forward pass; the
    // samples a transform writes need no clearing first.
    if (Spectrum_.width() != N + 1 || Spectrum_.height() != N + 1) Spectrum_.redim(N + 1, N + 1);
    if (!anyGrey) {
        Spectrum_.reset();
        return;
    }

    ::fourn(data_.data(), sizes, 2, 1);
    // The largest squared magnitude is taken on the way, for the drawing.
    double largest = 0;
    for (int x = 0; x < N; ++x)
        largest = magnitudelevels::copyTakingLargestSquare(data_.data() + 2 * static_cast<size_t>(x) * N + 1,
                                                           Spectrum_.column(x), N, largest);
    drawnLargestSquare_ = largest;

    DrawArray(true, N, N);
    drawnLargestSquare_ = -1;   // whatever the drawing did, the value is for it alone
    if (FTPanel_) FTPanel_->tag = "!";
    if (ImagePanel_) ImagePanel_->tag = "!";
    if (!NoAutoInverse) runFOURN(0, 0);
    if (FilterCustom && callbacks_.drawMasks) callbacks_.drawMasks(RowIndex_);
}

void clComplexImage::inversePass(float r2)
{
    const int N = TransformSize;
    // This pass makes the reconstruction anew, all zero when it ends early.
    if (Recon_.extent() != N + 1) Recon_.resize(N + 1);
    Quality_ = {};

    // A spectrum that was never computed, or no sample count to divide by,
    // leaves nothing to transform.
    if (Spectrum_.width() < N || Spectrum_.height() < N || DimXY_ == 0) {
        Recon_.clear();
        return;
    }
    const SampleScale scaled{(DimXY_ & (DimXY_ - 1)) == 0, static_cast<float>(1.0 / DimXY_), double(DimXY_)};

    // Nothing to transform without a real part (before filtering) that is
    // not zero; usually the very first one is.
    bool anyReal = false;
    for (int x = 0; x < N && !anyReal; ++x) {
        const ComplexValue* column = Spectrum_.column(x);
        for (int y = 0; y < N && !anyReal; ++y) anyReal = scaled(column[y].Re) != 0;
    }
    if (!anyReal) {
        Recon_.clear();
        return;
    }

    // Filters act in display coordinates: a blocked display position clears
    // the spectrum sample shown there. While the display map is the centring
    // shift, a radial filter alone clears samples as they are scaled.
    // A smooth shape or the band-pass multiplies the samples instead.
    const bool radialAlone = FilterRadial && !FilterCustom && displayMapIsShift_;
    const bool shaped = FilterShaped();
    // The painted mask alone holds the blocks of lines a stroke left as
    // they were (see HeldHalves); any other pass leaves nothing held.
    const bool paintedAlone = FilterPainted && !shaped && !FilterRadial && !FilterCustom && displayMapIsShift_ &&
                              scaled.powerOfTwo && DisplayMap_.width() >= N && DisplayMap_.height() >= N;
    const uint8_t* keep = nullptr;
    if (paintedAlone) keep = holdPaintedHalves(scaled);
    else heldHalves_.valid = false;
    if (shaped) {
        attenuateIntoSamples(scaled);   // holds no column (see scaleIntoSamples)
    } else {
        // Columns are held only where nothing changes the samples after this.
        scaleIntoSamples(scaled, r2, radialAlone, radialAlone && !FilterPainted, keep);
        if (!radialAlone && (FilterRadial || FilterCustom)) blockFilteredPositions(r2);
    }
    if (FilterPainted) clearPaintedSamples();

    // The transform delivers the real parts, the reconstruction, with their
    // range for the drawing.
    measureKeptShare(scaled);
    RealOut out{Recon_.columns(), static_cast<size_t>(Recon_.extent())};
    // The smooth shapes and the painted mask are newer than every result
    // that has to stay bit for bit: they take the transform of half cost,
    // which holds no column as fournToReal does (the painted mask alone
    // holds blocks of lines instead, see HeldHalves).
    const bool byHalves =
        (shaped || FilterPainted) &&
        (paintedAlone ||
         std::find(columnStates_.begin(), columnStates_.end(), kLineTransformed) == columnStates_.end());
    if (byHalves) hermitianToReal(data_.data(), N, -1, columnStates_.data(), out);
    else fournToReal(data_.data(), N, N, -1, columnStates_.data(), out);
    held_.valid = !shaped && !byHalves;   // every column marked held now holds its transform
    if (paintedAlone) keepPaintedHalves(scaled);
    Recon_.setRange({out.low, out.high});
    measureReconstructionError();
    DrawArray(false, N, N);
    if (ReconPanel_) ReconPanel_->tag = "!";
    if (ImagePanel_) ImagePanel_->tag = "!";
}

// The samples of column x as the filter left them, for the measures taken
// before the transform: null for a column cleared whole, and for a held
// column its scaled spectrum column, made again in `scratch` (N samples).
const float* clComplexImage::filteredColumn(int x, const SampleScale& scaled, float* scratch) const
{
    const int N = TransformSize;
    if (columnStates_[x] == kLineZero) return nullptr;
    if (columnStates_[x] == kLineGiven) return data_.data() + 2 * static_cast<size_t>(x) * N + 1;
    const float* column = reinterpret_cast<const float*>(Spectrum_.column(x));
    const passkernels::Kernels& kernels = kernelpaths::fastestKernels().pass;
    if (scaled.powerOfTwo) {
        kernels.scaleAndClear(column, scratch, N, scaled.reciprocal, passkernels::RadialClear{});
    } else {
        for (int k = 0; k < 2 * N; ++k) scratch[k] = scaled(column[k]);
        kernels.scaleAndClear(scratch, scratch, N, 1.0f, passkernels::RadialClear{});
    }
    return scratch;
}

// Whether column x of the samples holds the first-dimension transform of
// spectrum column x scaled as given: the transform made it so in the last
// inverse pass, from the same spectrum (the same stamp) with the same scale.
bool clComplexImage::holdsColumn(int x, const SampleScale& scaled) const
{
    return held_.held[x] && held_.madeFrom(spectrumStamp_, scaled);
}

// The spectrum, scaled, into the transform's samples; with radialAlone the
// radial filter clears samples by the squared distance float(dx * dx + dy *
// dy) of the position showing each, and columns it clears whole are not
// even written: the transform takes them as +0. With holding (nothing
// changes the samples after this), a column the filter does not reach is
// kept (held) with its first-dimension transform, and is neither written
// nor transformed again while the spectrum and the scale stay the same
// (see holdsColumn). Columns marked in keep are neither written nor
// transformed: they hold their transform already (see HeldHalves).
void clComplexImage::scaleIntoSamples(const SampleScale& scaled, float r2, bool radialAlone, bool holding,
                                     const uint8_t* keep)
{
    static_assert(TransformSize >= 8, "fournToReal keeps the columns it transforms from 8 lines on");
    const int N = TransformSize;
    const passkernels::Kernels& kernels = kernelpaths::fastestKernels().pass;
    double shownDy2[TransformSize];
    double leastDy2 = 0, mostDy2 = 0;
    if (radialAlone) {
        for (int v = 0; v < N; ++v) {
            const double dy = displayPosition(v, N) - double(FilterCentreY);
            shownDy2[v] = dy * dy;
        }
        leastDy2 = mostDy2 = shownDy2[0];
        for (int v = 1; v < N; ++v) {
            leastDy2 = MinOf(leastDy2, shownDy2[v]);
            mostDy2 = MaxOf(mostDy2, shownDy2[v]);
        }
    }
    columnStates_.assign(N, kLineGiven);
    held_.held.resize(N);
    for (int x = 0; x < N; ++x) {
        if (keep && keep[x]) {
            columnStates_[x] = kLineTransformed;
            held_.held[x] = 0;
            continue;
        }
        const float* column = reinterpret_cast<const float*>(Spectrum_.column(x));
        float* samples = data_.data() + 2 * static_cast<size_t>(x) * N + 1;
        passkernels::RadialClear clear;
        if (radialAlone) {
            const double dx = displayPosition(x, N) - double(FilterCentreX);
            const double dx2 = dx * dx;
            clear = {.dy2 = shownDy2,
                     .dx2 = dx2,
                     .nearest = static_cast<float>(dx2 + leastDy2),
                     .farthest = static_cast<float>(dx2 + mostDy2),
                     .r2 = r2,
                     .low = FilterLowPass,
                     .high = FilterHighPass};
            if (clear.clearsAll()) {
                columnStates_[x] = kLineZero;
                held_.held[x] = 0;
                continue;
            }
        }
        const bool unfiltered = holding && clear.clearsNone();
        if (unfiltered && holdsColumn(x, scaled)) {
            columnStates_[x] = kLineTransformed;
            continue;
        }
        held_.held[x] = unfiltered;
        if (scaled.powerOfTwo) {
            kernels.scaleAndClear(column, samples, N, scaled.reciprocal, clear);
        } else {
            for (int k = 0; k < 2 * N; ++k) samples[k] = scaled(column[k]);
            kernels.scaleAndClear(samples, samples, N, 1.0f, clear);   // times 1 changes nothing
        }
    }
    held_.scale = scaled;
    held_.spectrum = spectrumStamp_;
    held_.valid = false;   // until the transform has run
}

// The display positions the radial filter and the masks block, then the
// samples shown there cleared.
void clComplexImage::blockFilteredPositions(float r2)
{
    const int N = TransformSize;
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
