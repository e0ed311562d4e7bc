// Phase and magnitude experiments on a row's stored spectrum.
#include "engine/FTArray.h"
#include "engine/UniformRandom.h"

#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the phase and magnitude operations on rows painted with fixed patterns and compares the
// spectrum with values copied beforehand. The operations change the stored spectrum in place, so
// anything needed later has to be copied first. Random operations draw from one generator shared
// by the process, and uniformrandom::restart puts it back to its start state. Tests that compare
// random results therefore restart it before drawing.
int texture(int x, int y) { return (x * 13 + y * 7 + (x * y) % 11) % 256; }
int other(int x, int y) { return (x * x + y * 3) % 256; }

float magnitude(const ComplexValue& c) { return std::hypot(c.Re, c.Im); }

struct ComputedRow : TestRow {
    explicit ComputedRow(int (*grey)(int, int) = texture)
    {
        paint(grey);
        engine.CalculateAll();
    }
    // A snapshot that later operations leave as it is; the third index is 0 for the real part and
    // 1 for the imaginary part.
    FTArray copy() const
    {
        FTArray a(256, 256);
        engine.GetFTArray(a);
        return a;
    }
};

bool allFinite(const clComplexImage& e)
{
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j)
            if (!std::isfinite(e.spectrum()(i, j).Re) || !std::isfinite(e.spectrum()(i, j).Im)) return false;
    return true;
}

} // namespace

TEST(SpectrumOperations, DiscardingPhasesKeepsMagnitudesAndTurnsZeroIntoOne)
{
    ComputedRow row([](int, int) { return 50; });   // every coefficient but the mean is exactly 0
    const float dc = row.engine.spectrum()(0, 0).Re;
    row.engine.DiscardPhases();
    // The mean of a positive picture is already real and positive, so dropping its phase changes
    // nothing.
    EXPECT_EQ(row.engine.spectrum()(0, 0).Re, dc);
    EXPECT_EQ(row.engine.spectrum()(5, 9).Re, 1.0f);
    EXPECT_EQ(row.engine.spectrum()(5, 9).Im, 0.0f);
    EXPECT_EQ(row.reconstruction.tag, "!");   // recomputed
}

TEST(SpectrumOperations, DiscardingMagnitudesKeepsZerosAndIsIdempotent)
{
    ComputedRow zeros([](int, int) { return 50; });
    zeros.engine.DiscardMagnitudes();
    // A zero has no phase to keep, so it stays 0 here, whereas DiscardPhases turns it into 1.
    EXPECT_EQ(zeros.engine.spectrum()(5, 9).Re, 0.0f);
    EXPECT_EQ(zeros.engine.spectrum()(0, 0).Re, 1.0f);

    ComputedRow row;
    row.engine.DiscardMagnitudes();
    const FTArray once = row.copy();
    row.engine.DiscardMagnitudes();
    for (int i = 0; i < 256; i += 7)
        for (int j = 0; j < 256; j += 5) {
            ASSERT_NEAR(row.engine.spectrum()(i, j).Re, once(i, j, 0), 1e-6);
            // This holds only because the texture has no zero coefficient at the sampled places.
            ASSERT_NEAR(magnitude(row.engine.spectrum()(i, j)), 1.0f, 1e-6);
        }
}

TEST(SpectrumOperations, SwappingTwiceGivesEachRowBackItsOwnSpectrum)
{
    ComputedRow one(texture), two(other);
    const FTArray original1 = one.copy(), original2 = two.copy();
    for (int round = 0; round < 2; ++round) {
        // Both copies are taken before either swap. Copied after the first swap, row 1 would hand
        // row 2 its own phases back.
        const FTArray p1 = one.copy(), p2 = two.copy();
        one.engine.SwapPhases(p2);
        two.engine.SwapPhases(p1);
        if (round == 0) {   // magnitude of row 1, phase of row 2
            const ComplexValue c = one.engine.spectrum()(3, 4);
            EXPECT_NEAR(magnitude(c), std::hypot(original1(3, 4, 0), original1(3, 4, 1)), 0.05);
            EXPECT_NEAR(std::atan2(c.Im, c.Re), std::atan2(original2(3, 4, 1), original2(3, 4, 0)), 1e-5);
        }
    }
    for (int i = 0; i < 256; i += 11)
        for (int j = 0; j < 256; j += 3) {
            // The tolerance follows the magnitude but never drops below 1e-5: a magnitude of 20000
            // allows 0.2.
            const float scale1 = 1e-5f * std::max(1.0f, std::hypot(original1(i, j, 0), original1(i, j, 1)));
            ASSERT_NEAR(one.engine.spectrum()(i, j).Re, original1(i, j, 0), scale1) << i << "," << j;
            ASSERT_NEAR(one.engine.spectrum()(i, j).Im, original1(i, j, 1), scale1) << i << "," << j;
        }
}

TEST(SpectrumOperations, ZeroDivisorsNeverPutNaNIntoASpectrum)
{
    ComputedRow row;
    FTArray zero(256, 256);   // a partner with no phase anywhere
    const float m = magnitude(row.engine.spectrum()(3, 4));
    row.engine.SwapPhases(zero);
    EXPECT_TRUE(allFinite(row.engine));
    // A partner coefficient of zero counts as phase 0, so the whole magnitude lands in the real
    // part.
    EXPECT_FLOAT_EQ(row.engine.spectrum()(3, 4).Re, m);   // own magnitude, phase 0
    EXPECT_EQ(row.engine.spectrum()(3, 4).Im, 0.0f);

    // An all-zero spectrum: the magnitudes stay zero, the factor stays as it was.
    row.engine.SetFTArray(zero);
    row.engine.setIntFac(2.0f);
    row.engine.RandomizeMagnitudes();
    EXPECT_TRUE(allFinite(row.engine));
    // Randomising otherwise sets this factor to about 0.5; with nothing but zeros it has to leave
    // the 2.0 alone.
    EXPECT_EQ(row.engine.sqrtFactor(), 2.0f);
}

TEST(SpectrumOperations, RandomisingIsRepeatableFromTheStartState)
{
    std::vector<ComplexValue> first;
    for (int run = 0; run < 2; ++run) {
        uniformrandom::restart();
        // Each run needs a new row, because the operations overwrite the spectrum they start from.
        ComputedRow row;
        row.engine.RandomizePhases();
        row.engine.RandomizeMagnitudes();
        std::vector<ComplexValue> spectrum;
        for (int i = 0; i < 256; i += 9) spectrum.push_back(row.engine.spectrum()(i, i));
        if (run == 0) first = spectrum;
        else
            for (size_t k = 0; k < spectrum.size(); ++k) {
                // Equality is exact: the same numbers in the same order have to give the same
                // floats.
                ASSERT_EQ(spectrum[k].Re, first[k].Re);
                ASSERT_EQ(spectrum[k].Im, first[k].Im);
            }
    }
}

TEST(SpectrumOperations, RandomisingDrawsAFixedCountOfNumbers)
{
    // Phases take two numbers per coefficient, magnitudes one.
    uniformrandom::restart();
    // The row is built after the restart, so the count below also holds only if painting and
    // transforming draw no numbers.
    ComputedRow row;
    row.engine.RandomizePhases();
    // The next number shows how far the sequence has advanced: after 2 * 65536 draws it is number
    // 131073.
    const float afterPhases = uniformrandom::next();
    uniformrandom::restart();
    for (int k = 0; k < 2 * 65536; ++k) uniformrandom::next();
    EXPECT_EQ(uniformrandom::next(), afterPhases);

    uniformrandom::restart();
    row.engine.RandomizeMagnitudes();
    const float afterMagnitudes = uniformrandom::next();
    uniformrandom::restart();
    // One draw for each of the 256 * 256 coefficients, zero or not.
    for (int k = 0; k < 65536; ++k) uniformrandom::next();
    EXPECT_EQ(uniformrandom::next(), afterMagnitudes);
}

TEST(SpectrumOperations, RandomPhasesKeepMagnitudesAndRandomMagnitudesSetTheFactor)
{
    ComputedRow row;
    const float m = magnitude(row.engine.spectrum()(7, 2));
    row.engine.RandomizePhases();
    EXPECT_NEAR(magnitude(row.engine.spectrum()(7, 2)), m, m * 1e-5);
    row.engine.RandomizeMagnitudes();
    // The new magnitudes are on another scale than the old ones, so the operation sets the
    // brightness factor as well.
    EXPECT_NEAR(row.engine.sqrtFactor(), 0.5f, 0.05f);
    for (int i = 0; i < 256; i += 50) {
        const float r = uniformrandom::next();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
}

TEST(SpectrumOperations, ARowWithoutATransformIsLeftAlone)
{
    TestRow row;
    // Gives the engine its size without computing a transform.
    row.engine.SetDimensionFFT(256);
    row.engine.DiscardPhases();
    row.engine.RandomizePhases();
    // DiscardPhases would turn a zero into 1, so a 0 here shows that it did not run on the empty
    // spectrum.
    EXPECT_EQ(row.engine.spectrum()(3, 3).Re, 0.0f);
    EXPECT_EQ(row.spectrum.tag, "");
}
