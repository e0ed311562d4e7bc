/*
 * Multiplies and divides small complex spectra element by element and compares the results with
 * values worked out by hand or by undoing the operation. Both functions write into a third array
 * of the same size, and the flag of DeconvolveSpectra chooses between two forms of the quotient.
 * The last tests cover zero divisors, the choice of case within the division, and results too
 * large for the spectrum.
 */
#include "analysis/Convolution.h"
#include "engine/FTArray.h"
#include "engine/SpectrumPart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The last index selects the part: 0 is real, 1 is imaginary.
FTArray filled(float (*re)(int, int), float (*im)(int, int))
{
    FTArray a(4, 4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a(i, j, 0) = re(i, j);
            a(i, j, 1) = im(i, j);
        }
    return a;
}

float reA(int i, int j) { return float(i + 2 * j + 1); }
float imA(int i, int j) { return float(i - j) * 0.5f; }
// A whole number plus 0.25 is never zero, so no element of B is a zero divisor and each quotient
// can be checked.
float reB(int i, int j) { return float(3 - i + j) + 0.25f; }
float imB(int i, int j) { return float(i * j) - 1.0f; }
float one(int, int) { return 1.0f; }
float zero(int, int) { return 0.0f; }

} // namespace

TEST(Convolution, ProductWithTheUnitSpectrumIsTheOtherSpectrum)
{
    const FTArray A = filled(reA, imA), unit = filled(one, zero);
    FTArray C(4, 4);
    ConvolveSpectra(A, unit, C);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Multiplying by 1 and adding or subtracting 0 is exact in Single precision, so
            // equality is required here and not just nearness.
            EXPECT_EQ(C(i, j, 0), A(i, j, 0));
            EXPECT_EQ(C(i, j, 1), A(i, j, 1));
        }
}

TEST(Convolution, DeconvolutionIntoRow2UndoesTheProduct)
{
    const FTArray A = filled(reA, imA), B = filled(reB, imB);
    FTArray AB(4, 4), back(4, 4);
    ConvolveSpectra(A, B, AB);
    // Multiplying and then dividing rounds more than once, hence the tolerance below.
    DeconvolveSpectra(AB, B, back, false);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(back(i, j, 0), A(i, j, 0), 1e-5) << i << "," << j;
            EXPECT_NEAR(back(i, j, 1), A(i, j, 1), 1e-5) << i << "," << j;
        }
}

TEST(Convolution, DeconvolutionIntoRow1ScalesAndReflects)
{
    const FTArray A = filled(reA, imA), B = filled(reB, imB);
    FTArray C(4, 4);
    DeconvolveSpectra(A, B, C, true);
    // (A(1, 2) / 16) / B(2, 1)
    const double ar = A(1, 2, 0) / 16.0, ai = A(1, 2, 1) / 16.0, br = B(2, 1, 0), bi = B(2, 1, 1);
    // With A = 6 - 0.5i and B = 2.25 + i, the scaled parts are 0.375 and -0.03125 and d is 6.0625.
    // The quotient is about 0.1340 - 0.0735i.
    const double d = br * br + bi * bi;
    EXPECT_NEAR(C(1, 2, 0), (ar * br + ai * bi) / d, 1e-6);
    EXPECT_NEAR(C(1, 2, 1), (ai * br - ar * bi) / d, 1e-6);
}

TEST(Convolution, ZeroDivisorsGiveZero)
{
    const FTArray A = filled(reA, imA), Z = filled(zero, zero);
    for (bool row1 : {false, true}) {
        FTArray C(4, 4);
        // A value other than zero is put in first, so the zero found afterwards must have been
        // written by the division.
        C(0, 0, 0) = 99;
        DeconvolveSpectra(A, Z, C, row1);
        EXPECT_EQ(C(0, 0, 0), 0.0f);
        EXPECT_EQ(C(3, 3, 1), 0.0f);
    }
}

TEST(Convolution, EqualPartsTakeTheFirstCaseOfTheScaledQuotient)
{
    FTArray A(1, 1), B(1, 1), C(1, 1);
    A(0, 0, 0) = 2;
    A(0, 0, 1) = 4;
    B(0, 0, 0) = -3;
    B(0, 0, 1) = 3;   // |im| = |re|: r = im / re = -1, den = -1 * 3 + -3 = -6
    DeconvolveSpectra(A, B, C, false);
    // The parts are -2 / -6 = 1/3 and 6 / -6 = -1, which agrees with (2 + 4i) / (-3 + 3i) worked
    // out directly.
    EXPECT_FLOAT_EQ(C(0, 0, 0), (-1.0f * 4 + 2) / -6.0f);
    EXPECT_FLOAT_EQ(C(0, 0, 1), (4 - -1.0f * 2) / -6.0f);
}

// Products and quotients too large for a spectrum saturate at its limit,
// keeping their sign; an infinity minus an infinity in Single precision is
// taken exactly instead.
TEST(Convolution, PartsBeyondTheSpectrumsRangeSaturate)
{
    struct Case {
        float are, aim, bre, bim;
        float re, im;
    };
    // The expected parts are are * bre - aim * bim and are * bim + aim * bre. In the last case
    // they are 3 - 8 = -5 and 6 + 4 = 10.
    const Case products[] = {
        {1e20f, 1e20f, 1e20f, 1e20f, 0.0f, SpectrumPartLimit},         // 1e40 - 1e40 and 2e40
        {-1e20f, 0.0f, 1e20f, 0.0f, -SpectrumPartLimit, 0.0f},          // -1e40
        {SpectrumPartLimit, 0.0f, 2.0f, 0.0f, SpectrumPartLimit, 0.0f},  // finite, beyond the limit
        {3.0f, 4.0f, 1.0f, 2.0f, -5.0f, 10.0f},                          // an ordinary product, unchanged
    };
    for (const Case& c : products) {
        FTArray A(1, 1), B(1, 1), C(1, 1);
        A(0, 0, 0) = c.are;
        A(0, 0, 1) = c.aim;
        B(0, 0, 0) = c.bre;
        B(0, 0, 1) = c.bim;
        ConvolveSpectra(A, B, C);
        EXPECT_EQ(C(0, 0, 0), c.re) << c.are << " " << c.bre;
        EXPECT_EQ(C(0, 0, 1), c.im) << c.are << " " << c.bre;
    }

    // A quotient by a tiny divisor saturates, into either row.
    for (bool row1 : {false, true}) {
        FTArray A(1, 1), B(1, 1), C(1, 1);
        // The quotient is -1e50, far beyond Single precision. The imaginary parts are left unset,
        // so the 0 expected for C relies on a new FTArray starting with zeros.
        A(0, 0, 0) = -1e30f;
        B(0, 0, 0) = 1e-20f;
        DeconvolveSpectra(A, B, C, row1);
        EXPECT_EQ(C(0, 0, 0), -SpectrumPartLimit) << row1;
        EXPECT_EQ(C(0, 0, 1), 0.0f) << row1;
    }
}
