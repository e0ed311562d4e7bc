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

// The even and the odd lanes of a followed by b: the real and the
// imaginary parts of four complex samples.
Floats evens(Floats a, Floats b)
{
#if defined(__clang__)
    return __builtin_shufflevector(a, b, 0, 2, 4, 6);
#else
    return __builtin_shuffle(a, b, Ints{0, 2, 4, 6});
#endif
}

Floats odds(Floats a, Floats b)
{
#if defined(__clang__)
    return __builtin_shufflevector(a, b, 1, 3, 5, 7);
#else
    return __builtin_shuffle(a, b, Ints{1, 3, 5, 7});
#endif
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

// Four coefficients from interleaved parts: their real and imaginary parts,
// squared magnitudes, and which of them count (a squared magnitude above 0
// in Single).
struct FourCoefficients {
    Floats re, im, squares;
    Ints counts;
};

FourCoefficients fourAt(const float* parts)
{
    const Floats a = load(parts), b = load(parts + 4);
    FourCoefficients four{evens(a, b), odds(a, b), {}, {}};
    four.squares = four.re * four.re + four.im * four.im;
    four.counts = four.squares > 0.0f;
    return four;
}

} // namespace

void KeptSum::add(const float* before, float scale, const float* after, int n)
{
    Floats weightLanes{};
    Ints countLanes{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const FourCoefficients f = fourAt(before + 2 * k);
        countLanes -= f.counts;
        if (!after) continue;   // all cleared: nothing kept
        const FourCoefficients g = fourAt(after + 2 * k);
        // The projection of G on F over |F|^2: an unchanged coefficient
        // gives 1 exactly, a filter never amplifies.
        Floats a = (g.re * f.re + g.im * f.im) / (f.squares * scale);
        a = chosen(a > 1.0f, Floats{} + 1.0f, where(a > 0.0f, a));
        weightLanes += where(f.counts, a);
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

void KeptSum::addKeptOrCleared(const float* before, const float* after, int n)
{
    Ints countLanes{}, keptLanes{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const FourCoefficients f = fourAt(before + 2 * k);
        countLanes -= f.counts;
        if (!after) continue;   // all cleared: nothing kept
        const FourCoefficients g = fourAt(after + 2 * k);
        keptLanes -= f.counts & ((g.re != 0.0f) | (g.im != 0.0f));
    }
    counted += countLanes[0] + countLanes[1] + countLanes[2] + countLanes[3];
    weights += double(keptLanes[0] + keptLanes[1] + keptLanes[2] + keptLanes[3]);
    for (; k < n; ++k) {
        const float sr = before[2 * k], si = before[2 * k + 1];
        if (!(sr * sr + si * si > 0)) continue;
        ++counted;
        if (after && (after[2 * k] != 0 || after[2 * k + 1] != 0)) weights += 1;
    }
}

void KeptSum::addWeighted(const float* before, const float* attenuation, int n)
{
    Floats weightLanes{};
    Ints countLanes{};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const FourCoefficients f = fourAt(before + 2 * k);
        countLanes -= f.counts;
        const Floats w = load(attenuation + k);
        weightLanes += where(f.counts, chosen(w > 1.0f, Floats{} + 1.0f, where(w > 0.0f, w)));
    }
    weights += lanesSum(weightLanes);
    counted += countLanes[0] + countLanes[1] + countLanes[2] + countLanes[3];
    for (; k < n; ++k) {
        const float sr = before[2 * k], si = before[2 * k + 1];
        if (!(sr * sr + si * si > 0)) continue;
        ++counted;
        weights += attenuation[k] > 1 ? 1.0f : attenuation[k] > 0 ? attenuation[k] : 0.0f;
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
