/*
 * Carries out the spectrum commands on the two rows and returns the text to report. Randomizing
 * and discarding change each row in place. Swapping and the two convolution commands first copy
 * both spectra into arrays of nx by ny, so that no result is read back as input.
 */
#include "analysis/SpectrumCommands.h"

#include "analysis/Convolution.h"
#include "engine/FTArray.h"
#include "engine/clComplexImage.h"

QString DoSwapPhases(clComplexImage& row1, clComplexImage& row2, int nx, int ny)
{
    // Both copies first, so that each row gets the other's original phases.
    FTArray p1(nx, ny), p2(nx, ny);
    row1.GetFTArray(p1);
    row2.GetFTArray(p2);
    row1.SwapPhases(p2);
    row2.SwapPhases(p1);
    return QStringLiteral("FT Phase Sets Swapped");
}

namespace {

// The same change made to both rows' spectra, and the line that says so.
QString onBothRows(clComplexImage& row1, clComplexImage& row2, void (clComplexImage::*change)(), const char* done)
{
    (row1.*change)();
    (row2.*change)();
    return QString::fromLatin1(done);
}

} // namespace

QString DoRandomizePhases(clComplexImage& row1, clComplexImage& row2)
{
    return onBothRows(row1, row2, &clComplexImage::RandomizePhases, "FT Phases Randomized");
}

QString DoRandomizeMagnitudes(clComplexImage& row1, clComplexImage& row2)
{
    return onBothRows(row1, row2, &clComplexImage::RandomizeMagnitudes, "FT Magnitudes Randomized");
}

QString DoDiscardPhases(clComplexImage& row1, clComplexImage& row2)
{
    return onBothRows(row1, row2, &clComplexImage::DiscardPhases, "FT Phases Discarded");
}

QString DoDiscardMagnitudes(clComplexImage& row1, clComplexImage& row2)
{
    return onBothRows(row1, row2, &clComplexImage::DiscardMagnitudes, "FT Magnitudes Discarded");
}

// The target only picks the row that receives the product: 3 overwrites row 1, 4 overwrites row 2,
// and the other row keeps its spectrum.
QString DoConvolution(clComplexImage& row1, clComplexImage& row2, int target, int nx, int ny)
{
    FTArray A(nx, ny), B(nx, ny), C(nx, ny);
    row1.GetFTArray(A);
    row2.GetFTArray(B);
    ConvolveSpectra(A, B, C);
    (target < 4 ? row1 : row2).SetFTArray(C);
    return QStringLiteral("Convolution Performed");
}

QString DoDeconvolution(clComplexImage& row1, clComplexImage& row2, int target, int nx, int ny)
{
    FTArray A(nx, ny), B(nx, ny), C(nx, ny);
    row1.GetFTArray(A);
    row2.GetFTArray(B);
    // Here the target also picks the formula, so it changes the numbers as well as their place.
    // Row 1 is the dividend in both cases.
    DeconvolveSpectra(A, B, C, target < 4);
    (target < 4 ? row1 : row2).SetFTArray(C);
    return QStringLiteral("Deconvolution Performed");
}
