// Weighted mixing of magnitudes and phases between two rows: (0, 1) is the
// phase swap to the last bit, (0, 0) the identity, and other weights follow
// the formula; a row without a transform is left alone.
#include "analysis/MixRows.h"
#include "analysis/SpectrumCommands.h"
#include "engine/SpectrumMixing.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Mixes the spectra of two painted rows and compares them with a phase swap, with untouched rows
// and with the formula written out. Each TwoRows object paints the same two pictures, so a second
// one serves as the unmixed reference. A MixOrigin is taken from both engines before the first
// mix; DoMixSpectra receives it with the weights, and RestoreSpectra uses it to bring the spectra
// back. The weights applied are recorded in each engine's Mixes.
struct TwoRows {
    TestRow row1, row2;
    TwoRows()
    {
        row1.paint([](int x, int y) { return (x * 7 + y * 3) % 256; });
        row2.paint([](int x, int y) { return (x * y) % 200 + 20; });
        row1.engine.CalculateAll();
        row2.engine.CalculateAll();
    }
};

bool sameBits(const ComplexGrid& a, const ComplexGrid& b)
{
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different.
    for (int x = 0; x < 256; ++x)
        if (std::memcmp(a.column(x), b.column(x), 256 * sizeof(ComplexValue)) != 0) return false;
    return true;
}

TEST(SpectrumMixing, FullPhaseWeightAloneIsTheSwapToTheLastBit)
{
    TwoRows swapped, mixed;
    DoSwapPhases(swapped.row1.engine, swapped.row2.engine, 256, 256);
    const MixOrigin origin(mixed.row1.engine, mixed.row2.engine, 256, 256);
    DoMixSpectra(mixed.row1.engine, mixed.row2.engine, origin, {0, 1});
    EXPECT_TRUE(sameBits(mixed.row1.engine.spectrum(), swapped.row1.engine.spectrum()));
    EXPECT_TRUE(sameBits(mixed.row2.engine.spectrum(), swapped.row2.engine.spectrum()));
    // Equal images show that mixing also renews the reconstruction, not just the spectrum.
    EXPECT_EQ(mixed.row1.reconstruction.image(), swapped.row1.reconstruction.image());
    EXPECT_EQ(mixed.row1.engine.Mixes, (std::vector<MixWeights>{{0, 1}}));
}

TEST(SpectrumMixing, NoWeightsAndRestoringGiveTheSpectraBack)
{
    TwoRows rows, untouched;
    const MixOrigin origin(rows.row1.engine, rows.row2.engine, 256, 256);
    DoMixSpectra(rows.row1.engine, rows.row2.engine, origin, {0, 0});
    // Dividing by a magnitude and multiplying by it again can round, so equal bits ask for more
    // than the formula promises.
    EXPECT_TRUE(sameBits(rows.row1.engine.spectrum(), untouched.row1.engine.spectrum()));
    EXPECT_TRUE(sameBits(rows.row2.engine.spectrum(), untouched.row2.engine.spectrum()));

    DoMixSpectra(rows.row1.engine, rows.row2.engine, origin, {0.3, 0.8});
    // Makes sure there is a change for RestoreSpectra to undo.
    EXPECT_FALSE(sameBits(rows.row1.engine.spectrum(), untouched.row1.engine.spectrum()));
    RestoreSpectra(rows.row1.engine, rows.row2.engine, origin);
    EXPECT_TRUE(sameBits(rows.row1.engine.spectrum(), untouched.row1.engine.spectrum()));
    EXPECT_TRUE(sameBits(rows.row2.engine.spectrum(), untouched.row2.engine.spectrum()));
    EXPECT_EQ(rows.row1.reconstruction.image(), untouched.row1.reconstruction.image());
    EXPECT_TRUE(rows.row1.engine.Mixes.empty());
}

TEST(SpectrumMixing, MiddleWeightsFollowTheFormulaInBothRows)
{
    TwoRows rows, original;
    const double m = 0.3, p = 0.6;
    const MixOrigin origin(rows.row1.engine, rows.row2.engine, 256, 256);
    DoMixSpectra(rows.row1.engine, rows.row2.engine, origin, {m, p});
    // The inputs come from the second pair, because the first already holds the results.
    const ComplexGrid& f1 = original.row1.engine.spectrum();
    const ComplexGrid& f2 = original.row2.engine.spectrum();
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {5, 17}, {128, 128}, {200, 3}, {255, 255}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        for (int r = 0; r < 2; ++r) {
            // a is the row's own coefficient and b its partner's, so the roles change over for the
            // second row.
            const ComplexValue a = (r == 0 ? f1 : f2).at(x, y), b = (r == 0 ? f2 : f1).at(x, y);
            const double la = std::hypot(a.Re, a.Im), lb = std::hypot(b.Re, b.Im);
            // With m = 0.3, magnitudes 10 and 20 give 13 in the first row and 17 in the second.
            const double magnitude = (1 - m) * la + m * lb;
            // A zero coefficient's unit vector is 0.
            const double ax = la > 0 ? a.Re / la : 0, ay = la > 0 ? a.Im / la : 0;
            const double bx = lb > 0 ? b.Re / lb : 0, by = lb > 0 ? b.Im / lb : 0;
            // Phases are mixed as unit vectors, not as angles: 350 and 10 degrees in equal parts
            // give 0, where averaged angles would give 180. The sum is shorter than 1 unless the
            // phases agree, so it is divided by its length below.
            const double ux = (1 - p) * ax + p * bx, uy = (1 - p) * ay + p * by;
            const double u = std::hypot(ux, uy);
            const ComplexValue got = (r == 0 ? rows.row1 : rows.row2).engine.spectrum().at(x, y);
            // The tolerance grows with the magnitude; the fixed part covers coefficients near
            // zero.
            EXPECT_NEAR(got.Re, magnitude * ux / u, 1e-5 * magnitude + 1e-3);
            EXPECT_NEAR(got.Im, magnitude * uy / u, 1e-5 * magnitude + 1e-3);
        }
    }
}

TEST(SpectrumMixing, ZeroCoefficientsAndOpposedPhasesGivePhaseZero)
{
    // A zero coefficient's unit vector is 0: the other's phase alone counts.
    const ComplexValue mixedFromZero = mixedCoefficient({0, 0}, {0, 4}, {0.5, 0.5});
    EXPECT_FLOAT_EQ(mixedFromZero.Re, 0);
    // The magnitude is 0.5 * 0 + 0.5 * 4 = 2, along the only direction there is.
    EXPECT_FLOAT_EQ(mixedFromZero.Im, 2);
    // Opposite unit vectors in equal parts cancel: phase 0.
    const ComplexValue cancelled = mixedCoefficient({3, 0}, {-1, 0}, {0.5, 0.5});
    // The magnitudes still mix to 0.5 * 3 + 0.5 * 1 = 2, although the directions cancel.
    EXPECT_FLOAT_EQ(cancelled.Re, 2);
    EXPECT_FLOAT_EQ(cancelled.Im, 0);
}

TEST(SpectrumMixing, RowWithoutTransformIsLeftAsItIs)
{
    TestRow computed, empty;
    computed.paint([](int x, int) { return x; });
    computed.engine.CalculateAll();
    const MixOrigin origin(computed.engine, empty.engine, 256, 256);
    DoMixSpectra(computed.engine, empty.engine, origin, {0.5, 0.5});
    EXPECT_TRUE(empty.engine.Mixes.empty());
    EXPECT_EQ(empty.engine.spectrum().at(0, 0).Re, 0.0f);
    // The computed row records the mix even though its partner has no transform.
    EXPECT_EQ(computed.engine.Mixes.size(), 1u);
}

} // namespace
