// How spectra and reconstructions are drawn: centring, levels, views,
// inversion, intensity factors.
#include "support/TestRow.h"

#include "engine/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Paints a picture into a TestRow, has CalculateAll transform and draw it, and compares single
// pixels with colour table entries or with levels worked out here. SetFTView and setIntFac have to
// redraw by themselves, because pixels are read right after them without another CalculateAll. The
// brightness tests look at the factors alone, and one test calls PhaseDegrees without a row.
constexpr double TwoPi = 6.283185307179586;

// Grey 128 - 64 cos(2 pi 4 x / 256): the coefficient at u = 4 is real and
// negative (phase 180 degrees).
int negativeCosine(int x, int) { return int(std::lround(128 - 64 * std::cos(TwoPi * 4 * x / 256))); }

} // namespace

TEST(SpectrumDisplay, ZeroFrequencyIsShownAt127)
{
    TestRow row;
    row.paint([](int, int) { return 100; });
    row.engine.SetScale(0);
    row.engine.CalculateAll();
    EXPECT_EQ(row.engine.getIntFac(), "100.0 (linear)");
    // A display column x shows frequency (x + 129) mod 256: 127 gives 0, 255 gives 128 and 0 gives
    // 129.
    const MapEntry centre = row.engine.displayMap()(127, 127);
    EXPECT_EQ(centre.SrcX, 0);
    EXPECT_EQ(centre.SrcY, 0);
    EXPECT_EQ(row.engine.displayMap()(255, 0).SrcX, 128);
    EXPECT_EQ(row.engine.displayMap()(0, 0).SrcX, 129);
    // Uniform image: only the centre is lit, everything else is table entry 0.
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 127, 127), uint32_t(row.engine.lutCurrent()[255]));
    for (auto [x, y] : {std::pair{128, 128}, {0, 0}, {126, 127}, {255, 255}})
        EXPECT_EQ(TestRow::pixelOf(row.spectrum, x, y), uint32_t(row.engine.lutCurrent()[0])) << x << "," << y;
}

TEST(SpectrumDisplay, InvertedSpectrumUsesTheOtherEndOfTheTable)
{
    TestRow row;
    row.engine.SetLUT(1, ColourScheme(6), true);
    row.engine.SetInvert(1, true);
    row.paint([](int, int) { return 100; });
    row.engine.SetScale(0);
    row.engine.CalculateAll();
    // Inversion turns level L into entry 255 - L, so the lit centre takes entry 0 and the zero
    // coefficients take entry 255.
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 127, 127), uint32_t(ColourScheme(6)[0]));
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 3, 3), uint32_t(ColourScheme(6)[255]));
}

TEST(SpectrumDisplay, PhaseAndSignedViews)
{
    TestRow row;
    row.paint(negativeCosine);
    row.engine.CalculateAll();
    const ComplexValue c = row.engine.spectrum()(4, 0);
    ASSERT_LT(c.Re, 0);
    ASSERT_NEAR(PhaseDegrees(c.Re, c.Im), 180.0, 0.01);
    // The display map turned round: frequency 4 is drawn in column 131, and frequency 0 in row
    // 127.
    const int x = (4 + 127) % 256, y = 127;

    row.engine.SetFTView(2, false);   // phases: 180 / 1.506 rounds to 120
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, x, y), uint32_t(row.engine.lutPhase()[120]));

    row.engine.SetScale(0);
    row.engine.SetFTView(3, false);   // real parts: negative side of the table
    // Signed values use a table with zero at entry 255, negative levels below it and positive ones
    // above, up to 510. This coefficient is only a quarter of the mean, but the linear factor of
    // 100 lifts it to the full level 255, hence entry 0.
    const int32_t negative = row.engine.lutReal()[255 - 255];
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, x, y), uint32_t(negative));
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 127, 127), uint32_t(row.engine.lutReal()[255 + 255]));
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 10, 10), uint32_t(row.engine.lutReal()[255]));   // zero
}

TEST(SpectrumDisplay, PhaseJustBelow360UsesTheLastHue)
{
    EXPECT_NEAR(PhaseDegrees(1.0f, -1e-4f), 360.0, 0.01);
    EXPECT_EQ(std::nearbyint(PhaseDegrees(1.0f, -1e-4f) / 1.506), 239);
    // Zero has no direction; its phase is defined as 0.
    EXPECT_EQ(PhaseDegrees(0, 0), 0);
    EXPECT_NEAR(PhaseDegrees(0, -1), 270.0, 1e-4);
    EXPECT_NEAR(PhaseDegrees(-1, 0), 180.0, 1e-4);
}

TEST(SpectrumDisplay, IntensityFactorsAndTheirLimits)
{
    TestRow row;
    row.paint(negativeCosine);
    row.engine.CalculateAll();
    row.engine.ChangeBrightness(1);
    EXPECT_FLOAT_EQ(row.engine.sqrtFactor(), 1.11f);
    row.engine.ChangeBrightness(0);   // anything but positive decreases
    // One step up and one down do not cancel: 1.11 * 0.9 is 0.999.
    EXPECT_FLOAT_EQ(row.engine.sqrtFactor(), 1.11f * 0.9f);
    row.engine.setIntFac(1.5f);
    EXPECT_EQ(row.engine.getIntFac(), "1.50 (sqrt)");
    row.engine.setIntFac(0.01f);
    // A factor set directly stops at 0.05 on this scale, while steps may go on down to 0.01. On
    // the linear scale it is the steps that stop earlier, at 0.1.
    EXPECT_EQ(row.engine.sqrtFactor(), 0.05f);
    for (int i = 0; i < 100; ++i) row.engine.ChangeBrightness(-1);
    EXPECT_EQ(row.engine.sqrtFactor(), 0.01f);

    row.engine.SetScale(0);
    for (int i = 0; i < 200; ++i) row.engine.ChangeBrightness(-1);
    EXPECT_EQ(row.engine.linearFactor(), 0.1f);
    row.engine.setIntFac(0.05f);
    EXPECT_EQ(row.engine.linearFactor(), 0.05f);
    EXPECT_EQ(row.engine.sqrtFactor(), 0.01f);   // the other scale's factor stays
}

TEST(SpectrumDisplay, SquareRootLevelsSaturateAndRiseWithTheFactor)
{
    // Mean 128 plus an impulse of 40: every non-zero frequency has
    // magnitude 40, the zero frequency 128 * 65536 + 40.
    TestRow row;
    row.paint([](int x, int y) { return 128 + (x == 0 && y == 0 ? 40 : 0); });
    row.engine.CalculateAll();
    const double vMax = std::sqrt(128.0 * 65536 + 40);
    // The magnitude is divided by the square root of the largest one, and results below 1 become 0
    // before the second root. Factor 1 gives 1.88, rounded to 2; factor 20 gives 37.5, rounded to
    // 38. The zero frequency would reach about 859 and is cut to 255.
    const auto level = [&](double factor) {
        const double t = 40 / vMax * 255;   // 3.52
        return int(std::nearbyint(std::min(255.0, (t < 1 ? 0 : std::sqrt(t)) * factor)));
    };
    EXPECT_EQ(level(1), 2);
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 0, 0), GreyPixel(level(1)));
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 127, 127), GreyPixel(255));   // saturated
    row.engine.setIntFac(20);
    EXPECT_EQ(TestRow::pixelOf(row.spectrum, 0, 0), GreyPixel(level(20)));
}
