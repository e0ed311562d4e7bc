#pragma once
// Weighted mixing of magnitudes and phases between the two rows (see
// engine/SpectrumMixing.h): each row mixed with the other from both rows'
// spectra as they were before, so that a mix can be tried with other
// weights, kept, or taken back.

#include "engine/FTArray.h"
#include "engine/SpectrumMixing.h"

#include <QString>

#include <vector>

class clComplexImage;

// Both rows' spectra and mixes before a mix; nx, ny is the transform size
// the window holds.
struct MixOrigin {
    MixOrigin(const clComplexImage& row1, const clComplexImage& row2, int nx, int ny);
    FTArray spectrum1, spectrum2;
    std::vector<MixWeights> mixes1, mixes2;
};

// Row 1 gets the mix of its origin with row 2's, row 2 the same with the
// rows exchanged; each row with a transform notes the mix after those of
// its origin. Returns the status-line report.
QString DoMixSpectra(clComplexImage& row1, clComplexImage& row2, const MixOrigin& origin, MixWeights weights);
// Both rows as the origin holds them.
void RestoreSpectra(clComplexImage& row1, clComplexImage& row2, const MixOrigin& origin);
