#include "engine/ReconstructionQuality.h"

#include "engine/NumericRules.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

// Both measures run after every inverse pass, a radius drag's included, so
// they work on four samples at a time in the compiler's vectors (those of
// the 128-bit registers every target has), summing four lanes in Single
// that are added up in Double per call (a column of samples).
namespace {

typedef float Floats __attribute__((vector_size(16)));
typedef int32_t Ints __attribute__((vector_size(16)));

Floats load(const float* p)
{
    Floats v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The lanes of a where the mask is set, +0 elsewhere.
Floats where(Ints mask, Floats a)
{
    return std::bit_cast<Floats>(mask & std::bit_cast<Ints>(a));
}

Floats chosen(Ints mask, Floats a, Floats b)
{
    return std::bit_cast<Floats>((mask & std::bit_cast<Ints>(a)) | (~mask & std::bit_cast<Ints>(b)));
}

double lanesSum(Floats v)
{
    return double(v[0]) + double(v[1]) + double(v[2]) + double(v[3]);
}

// Nearest whole number, ties to even; values beyond 2^22 are within half
// a unit of one already.
Floats roundedLevels(Floats r)
{
    const Floats shift = Floats{} + 12582912.0f;   // 1.5 * 2^23
    const Floats magnitude = std::bit_cast<Floats>(std::bit_cast<Ints>(r) & 0x7FFFFFFF);
    return chosen(magnitude < 4194304.0f, (r + shift) - shift, r);
}

} // namespace

void KeptSum::add(const float* before, float scale, const float* after, int n)
{
    Floats weightLanes{};
    Ints countLanes{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const float* b = before + 2 * k;
        const Floats sr{b[0], b[2], b[4], b[6]}, si{b[1], b[3], b[5], b[7]};
        const Floats d = sr * sr + si * si;
        const Ints counts = d > 0.0f;
        countLanes -= counts;
        if (!after) continue;   // all cleared: nothing kept
        const float* g = after + 2 * k;
        const Floats gr{g[0], g[2], g[4], g[6]}, gi{g[1], g[3], g[5], g[7]};
        // The projection of G on F over |F|^2: an unchanged coefficient
        // gives 1 exactly, a filter never amplifies.
        Floats a = (gr * sr + gi * si) / (d * scale);
        a = chosen(a > 1.0f, Floats{} + 1.0f, where(a > 0.0f, a));
        weightLanes += where(counts, a);
    }
    weights += lanesSum(weightLanes);
    counted += countLanes[0] + countLanes[1] + countLanes[2] + countLanes[3];
    for (; k < n; ++k) {
        const float sr = before[2 * k], si = before[2 * k + 1];
        const float d = sr * sr + si * si;
        if (!(d > 0)) continue;
        ++counted;
        if (!after) continue;
        const float a = (after[2 * k] * sr + after[2 * k + 1] * si) / (d * scale);
        weights += a > 1 ? 1.0f : a > 0 ? a : 0.0f;
    }
}

double squaredErrorSum(const float* reconstruction, const float* grey, size_t n)
{
    Floats lanes{};
    size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        const Floats e = roundedLevels(load(reconstruction + k)) - load(grey + k);
        lanes += e * e;
    }
    double sum = lanesSum(lanes);
    for (; k < n; ++k) {
        const double e = numeric::roundEven(reconstruction[k]) - grey[k];
        sum += e * e;
    }
    return sum;
}

double psnrOf(double rmsError)
{
    if (rmsError == 0) return std::numeric_limits<double>::infinity();
    return 20 * std::log10(255.0 / rmsError);
}

namespace {

// One decimal, without a trailing ".0": 3.1, 100, 0.5.
std::string oneDecimal(double value)
{
    std::string text = numeric::formatPattern(value, "0.0");
    if (text.size() > 2 && text.compare(text.size() - 2, 2, std::string(1, numeric::decimalSeparator()) + "0") == 0)
        text.resize(text.size() - 2);
    return text;
}

} // namespace

std::string qualityText(const ReconstructionQuality& q, SpectrumWindow window)
{
    if (!q.measured) return std::string();
    std::string text = "kept " + oneDecimal(100 * q.kept) + " %, RMS error " +
                       numeric::formatPattern(q.rmsError, "0.00") + ", PSNR " +
                       (std::isinf(q.psnr) ? std::string("\u221e") : numeric::formatPattern(q.psnr, "0.0") + " dB");
    if (window == SpectrumWindow::Hann) text += ", Hann window";
    if (window == SpectrumWindow::Tukey) text += ", Tukey window";
    return text;
}
