// The smooth filter shapes and the band-pass of a row: their state, the
// attenuation of the row's filter, the status text, and the product with the
// spectrum that takes the place of the ideal cuts in the inverse pass.
#include "engine/clComplexImage.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"
#include "engine/ReconstructionQuality.h"
#include "engine/fft/FournToReal.h"
#include "engine/fft/kernels/KernelPaths.h"

#include <stdexcept>

void clComplexImage::SetFilterShape(FilterShape shape, int order)
{
    if (order < RadialFilter::MinOrder || order > RadialFilter::MaxOrder)
        throw std::out_of_range("The Butterworth order must be a whole number from 1 to 8");
    FilterShapeKind = shape;
    FilterOrder = static_cast<int16_t>(order);
}

void clComplexImage::SetBandPass(float inner, float outer)
{
    NoFilterFT();
    FilterOn = FilterRadial = FilterBandPass = true;
    inner = MaxOf(inner, 0.0f);
    outer = MaxOf(outer, 0.0f);
    FilterInnerRadius = MinOf(inner, outer);
    FilterOuterRadius = MaxOf(inner, outer);
    SetFilterRad(FilterOuterRadius);
}

bool clComplexImage::FilterShaped() const
{
    return FilterRadial && (FilterBandPass || FilterShapeKind != FilterShape::Ideal);
}

RadialFilter clComplexImage::radialFilter() const
{
    RadialFilter f;
    f.pass = FilterBandPass ? RadialPass::Band : FilterHighPass ? RadialPass::High : RadialPass::Low;
    f.shape = FilterShapeKind;
    f.order = FilterOrder;
    if (FilterBandPass) {
        f.inner = FilterInnerRadius;
        f.outer = FilterOuterRadius;
    } else {
        f.radius = FilterRadius;
    }
    f.centreX = FilterCentreX;
    f.centreY = FilterCentreY;
    return f;
}

double clComplexImage::FilterAttenuation(int x, int y) const
{
    if (FilterPainted) return paintedMask.erased(x, y) ? 0 : 1;
    if (FilterCustom)
        for (int k = 0; k < MaskCount; ++k) {
            const MaskRect& m = Masks_[k];
            if (m.Left <= x && x <= m.Right && m.Top <= y && y <= m.Bottom) return 0;
        }
    if (!FilterRadial || (!FilterLowPass && !FilterHighPass && !FilterBandPass)) return 1;
    const double dx = x - double(FilterCentreX), dy = y - double(FilterCentreY);
    return radialFilter().attenuation(dx * dx + dy * dy);
}

const AttenuationTable& clComplexImage::shapedAttenuation()
{
    attenuation_.update(radialFilter());
    return attenuation_;
}

std::string clComplexImage::shapedFilterMessage() const
{
    using numeric::shortestText;
    const char* const shapes[] = {"", "Gaussian ", "Butterworth "};
    std::string text = " (";
    text += shapes[static_cast<int>(FilterShapeKind)];
    if (FilterBandPass) {
        text += text.size() == 2 ? "Band-pass" : "band-pass";
        text += " filter r=" + shortestText(FilterInnerRadius) + " to " + shortestText(FilterOuterRadius);
    } else {
        text += FilterHighPass ? "high-pass" : "low-pass";
        text += " filter r=" + shortestText(FilterRadius);
    }
    if (FilterShapeKind == FilterShape::Butterworth) text += ", order " + std::to_string(FilterOrder);
    return text + ")";
}

// Column u of the samples is display column shown(u); while the display map
// is the centring shift, its samples 0 .. N/2 are shown at rows N/2 - 1 ..
// N - 1 and the rest at rows 0 .. N/2 - 2: two runs of the table's column.
// Columns the filter removes whole are left for the transform to take as 0.
// Any other map names the sample of each position; a sample shown at several
// takes the least of their attenuations, as an ideal cut at any of them
// removes it (without a map, no spectrum was drawn and nothing is filtered,
// as with the ideal cuts).
void clComplexImage::attenuateIntoSamples(const SampleScale& scaled)
{
    const int N = TransformSize;
    const AttenuationTable& table = shapedAttenuation();
    const auto weighSamples = kernelpaths::fastestKernels().pass.weigh;
    columnStates_.assign(N, kLineGiven);
    if (!displayMapIsShift_) {
        sampleWeights_.assign(static_cast<size_t>(N) * N, 1.0f);
        const bool mapped = DisplayMap_.width() >= N && DisplayMap_.height() >= N;
        for (int x = 0; x < N && mapped; ++x)
            for (int y = 0; y < N; ++y) {
                const MapEntry& e = DisplayMap_(x, y);
                float& weight = sampleWeights_[static_cast<size_t>(e.SrcX) * N + e.SrcY];
                weight = MinOf(weight, table.at(x, y));
            }
    }
    const int firstRun = N / 2 + 1;
    for (int u = 0; u < N; ++u) {
        const float* column = reinterpret_cast<const float*>(Spectrum_.column(u));
        float* samples = data_.data() + 2 * static_cast<size_t>(u) * N + 1;
        const float* from = column;
        float scale = scaled.reciprocal;
        if (!scaled.powerOfTwo) {
            for (int k = 0; k < 2 * N; ++k) samples[k] = scaled(column[k]);
            from = samples;
            scale = 1.0f;   // times 1 changes nothing
        }
        if (!displayMapIsShift_) {
            weighSamples(from, samples, N, scale, sampleWeights_.data() + static_cast<size_t>(u) * N);
            continue;
        }
        const int shown = displayPosition(u, N);
        if (table.columnIsZero(shown)) {
            columnStates_[u] = kLineZero;
            continue;
        }
        const float* weights = table.column(shown);
        weighSamples(from, samples, firstRun, scale, weights + N / 2 - 1);
        weighSamples(from + 2 * firstRun, samples + 2 * firstRun, N - firstRun, scale, weights);
    }
}

// The kept share of a smooth filter alone, from the weights the product
// takes (each in 0 .. 1, as the share limits them). With the centring shift
// every sample takes the weight of one position and every position gives
// its weight to one sample: the sum over the samples that count is the
// table's less the weights of the zero coefficients, or where those are
// most, the sum of the others' weights. Any other map gives each sample the
// weight it was given.
double clComplexImage::shapedKeptShare()
{
    const int N = TransformSize;
    KeptSum sum;
    if (!displayMapIsShift_) {
        for (int u = 0; u < N; ++u)
            sum.addWeighted(reinterpret_cast<const float*>(Spectrum_.column(u)),
                            sampleWeights_.data() + static_cast<size_t>(u) * N, N);
        return sum.share();
    }
    const AttenuationTable& table = shapedAttenuation();
    const ZeroCoefficients& zeros = zeroCoefficients();
    double listed = 0;
    for (const ZeroCoefficients::Position& p : zeros.positions())
        listed += table.at(displayPosition(p.column, N), displayPosition(p.row, N));
    sum.counted = zeros.nonzeroCount();
    sum.weights = zeros.listsZeros() ? table.sum() - listed : listed;
    return sum.share();
}
