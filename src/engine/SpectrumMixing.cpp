/*
 * Blends two spectra coefficient by coefficient into the row's own Spectrum_. Both operands come
 * from the FTArray arguments, not from the stored spectrum, so repeated mixing with other weights
 * starts from the same values and does not accumulate.
 */
#include "engine/SpectrumMixing.h"

#include "engine/ColourBytes.h"
#include "engine/FTArray.h"
#include "engine/PhaseRules.h"
#include "engine/SpectrumPart.h"
#include "engine/clComplexImage.h"

#include <cmath>

ComplexValue mixedCoefficient(const ComplexValue& own, const ComplexValue& other, MixWeights w)
{
    if (w.magnitude == 0 && w.phase == 0) return own;
    if (w.magnitude == 0 && w.phase == 1)
        return phaserules::directed(other.Re, other.Im, phaserules::magnitudeOrOne(own));
    // Squared and summed in double, where the squares of two large floats cannot overflow.
    const double ownLength = std::sqrt(double(own.Re) * own.Re + double(own.Im) * own.Im);
    const double otherLength = std::sqrt(double(other.Re) * other.Re + double(other.Im) * other.Im);
    const double magnitude = (1 - w.magnitude) * ownLength + w.magnitude * otherLength;
    double ux = 0, uy = 0;
    if (ownLength > 0) {
        ux += (1 - w.phase) * own.Re / ownLength;
        uy += (1 - w.phase) * own.Im / ownLength;
    }
    if (otherLength > 0) {
        ux += w.phase * other.Re / otherLength;
        uy += w.phase * other.Im / otherLength;
    }
    const double u = std::sqrt(ux * ux + uy * uy);
    // Opposite unit vectors can cancel: F = (1, 0) and G = (-2, 0) with both weights 0.5 give u =
    // 0 and magnitude 1.5, hence (1.5, 0) instead of a division by zero.
    if (u == 0) return {saturatedSpectrumPart(magnitude), 0.0f};
    return {saturatedSpectrumPart(magnitude * ux / u), saturatedSpectrumPart(magnitude * uy / u)};
}

bool clComplexImage::MixSpectrum(const FTArray& own, const FTArray& other, MixWeights weights)
{
    if (!hasTransform()) return false;
    // Only the area common to the spectrum and both arrays is mixed; coefficients beyond it keep
    // their values.
    for (int i = 0; i < MinOf(DimX_, MinOf(own.nx(), other.nx())); ++i) {
        ComplexValue* column = Spectrum_.column(i);
        for (int j = 0; j < MinOf(DimY_, MinOf(own.ny(), other.ny())); ++j)
            column[j] = mixedCoefficient({own(i, j, 0), own(i, j, 1)}, {other(i, j, 0), other(i, j, 1)}, weights);
    }
    redrawChangedSpectrum();
    return true;
}
