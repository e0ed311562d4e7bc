#include "engine/ReconstructionQuality.h"

#include "engine/NumericRules.h"

#include <cmath>
#include <limits>

void KeptSum::add(const float* before, const float* after, int n)
{
    float weights = 0;
    int counted = 0;
    for (int k = 0; k < n; ++k) {
        const float s2 = before[2 * k] * before[2 * k] + before[2 * k + 1] * before[2 * k + 1];
        const float g2 = after ? after[2 * k] * after[2 * k] + after[2 * k + 1] * after[2 * k + 1] : 0.0f;
        // An unchanged coefficient counts 1 exactly; a filter never amplifies.
        const float a = g2 >= s2 ? 1.0f : std::sqrt(g2 / s2);
        weights += s2 > 0 ? a : 0.0f;
        counted += s2 > 0;
    }
    this->weights += weights;
    this->counted += counted;
}

double squaredErrorSum(const float* reconstruction, const float* grey, size_t n)
{
    double sum = 0;
    for (size_t k = 0; k < n; ++k) {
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
