/*
 * Mixes the two rows' spectra from a snapshot taken beforehand, not from the rows' current
 * contents. Trying other weights therefore replaces the previous mix instead of adding to it, and
 * restoring writes the snapshot back through the same mixing call.
 */
#include "analysis/MixRows.h"

#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"

MixOrigin::MixOrigin(const clComplexImage& row1, const clComplexImage& row2, int nx, int ny)
    : spectrum1(nx, ny), spectrum2(nx, ny), mixes1(row1.Mixes), mixes2(row2.Mixes)
{
    row1.GetFTArray(spectrum1);
    row2.GetFTArray(spectrum2);
}

QString DoMixSpectra(clComplexImage& row1, clComplexImage& row2, const MixOrigin& origin, MixWeights weights)
{
    // Takes the origin's list by value and appends to that copy, so a second try from the same
    // origin still notes one mix, not two.
    const auto noted = [weights](std::vector<MixWeights> mixes) {
        mixes.push_back(weights);
        return mixes;
    };
    if (row1.MixSpectrum(origin.spectrum1, origin.spectrum2, weights)) row1.Mixes = noted(origin.mixes1);
    if (row2.MixSpectrum(origin.spectrum2, origin.spectrum1, weights)) row2.Mixes = noted(origin.mixes2);
    return QStringLiteral("FT Magnitudes and Phases Mixed (m = %1, p = %2)")
        .arg(QString::fromStdString(numeric::formatPattern(weights.magnitude, "0.00")),
             QString::fromStdString(numeric::formatPattern(weights.phase, "0.00")));
}

void RestoreSpectra(clComplexImage& row1, clComplexImage& row2, const MixOrigin& origin)
{
    // Mixing with weights (0, 0) gives each coefficient back unchanged.
    row1.MixSpectrum(origin.spectrum1, origin.spectrum1, {});
    row2.MixSpectrum(origin.spectrum2, origin.spectrum2, {});
    row1.Mixes = origin.mixes1;
    row2.Mixes = origin.mixes2;
}
