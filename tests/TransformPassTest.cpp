// The row engine's passes: what enters the transform, what the filters
// remove, and what is drawn.
#include "support/TestRow.h"

#include "engine/FTArray.h"
#include "engine/SpectrumPart.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

// A smallest float radius whose square is exactly r2 (so that points at
// squared distance r2 lie exactly on the circle).
float radiusWithSquare(float r2)
{
    float r = std::sqrt(r2);
    for (int i = 0; i < 8 && r * r != r2; ++i) r = std::nextafter(r, r * r < r2 ? 1e9f : 0.0f);
    return r;
}

constexpr double TwoPi = 6.283185307179586;

double reconMean(const clComplexImage& e)
{
    double sum = 0;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) sum += e.recon()(x, y).Re;
    return sum / 65536;
}

int checkerboard(int x, int y) { return ((x / 8 + y / 8) % 2) ? 200 : 40; }

} // namespace

TEST(ComplexImage, FreshObjectAndCalculateAllDefaults)
{
    TestRow row;
    EXPECT_EQ(row.engine.linearFactor(), 0);
    EXPECT_EQ(row.engine.sqrtFactor(), 0);
    EXPECT_EQ(row.engine.spectrum().width(), 257);
    EXPECT_EQ(row.engine.spectrum()(256, 256).Re, 0);
    row.paint([](int, int) { return 90; });
    row.engine.FileName = "C:\\Pictures\\Demo\\face.jpg";
    row.engine.CalculateAll();
    EXPECT_EQ(row.engine.linearFactor(), 100);
    EXPECT_EQ(row.engine.sqrtFactor(), 1.0f);
    EXPECT_EQ(row.engine.FileTitle, "face.jpg");

    TestRow other;
    other.engine.setIntFac(2.5f);   // square-root scale: sets the sqrt factor
    other.engine.FileName = "face.jpg";
    other.engine.CalculateAll();
    EXPECT_EQ(other.engine.sqrtFactor(), 2.5f);
    EXPECT_EQ(other.engine.FileTitle, "face.jpg");
}

TEST(ComplexImage, SubscriptErrorsOfInvertAndMasks)
{
    clComplexImage e;
    EXPECT_THROW(e.SetInvert(3, true), std::out_of_range);
    EXPECT_THROW(e.GetInvert(-1), std::out_of_range);
    for (int i = 0; i < clComplexImage::MaxMasks; ++i) e.AddMask(i % 256, 0, 0, 0);
    EXPECT_THROW(e.AddMask(1, 1, 2, 2), std::out_of_range);
    EXPECT_EQ(e.MaskCount, 1000);
    double rect[4];
    EXPECT_THROW(e.GetMask(1000, rect), std::out_of_range);
}

TEST(TransformPass, OnlyTheLowestByteOfASourcePixelEntersTheTransform)
{
    TestRow row;
    QImage colour(256, 256, QImage::Format_RGB32);
    colour.fill(qRgb(16, 32, 48));
    row.source.setPicture(colour);
    row.engine.CalculateAll();
    EXPECT_EQ(row.engine.spectrum()(0, 0).Re, 48.0f * 65536);
    EXPECT_EQ(row.engine.spectrum()(0, 0).Im, 0.0f);
    EXPECT_EQ(row.engine.spectrum()(3, 5).Re, 0.0f);
    EXPECT_NEAR(row.engine.recon()(10, 20).Re, 48.0f, 1e-4);
    EXPECT_EQ(row.source.tag, "!");
    EXPECT_EQ(row.spectrum.tag, "!");
    EXPECT_EQ(row.reconstruction.tag, "!");
}

TEST(TransformPass, UnfilteredRoundTripReturnsTheGreyLevels)
{
    TestRow row;
    row.paint([](int x, int y) { return (x * 7 + y * 3) % 256; });
    row.engine.CalculateAll();
    for (int x = 0; x < 256; x += 17)
        for (int y = 0; y < 256; y += 13)
            ASSERT_NEAR(row.engine.recon()(x, y).Re, (x * 7 + y * 3) % 256, 0.01) << x << "," << y;
    // A range 0..255 is drawn one to one.
    EXPECT_EQ(TestRow::pixelOf(row.reconstruction, 37, 0), GreyPixel(37 * 7 % 256));
}

TEST(TransformPass, LowPassOfRadiusZeroRemovesEverythingAndDrawsMidGrey)
{
    TestRow row;
    row.paint(checkerboard);
    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(0);
    row.engine.CalculateAll();
    EXPECT_EQ(row.engine.recon()(5, 5).Re, 0.0f);
    EXPECT_EQ(TestRow::pixelOf(row.reconstruction, 5, 5), GreyPixel(128));
    EXPECT_EQ(row.status.text(), " (Low-pass filter r=0)");
}

TEST(TransformPass, HighPassWiderThanThePanelRemovesEverything)
{
    TestRow row;
    row.paint(checkerboard);
    row.engine.SetFilterFT(3);
    row.engine.SetFilterRad(400);
    row.engine.CalculateAll();
    for (int x = 0; x < 256; x += 31) EXPECT_EQ(row.engine.recon()(x, x).Re, 0.0f);
    EXPECT_EQ(row.status.text(), " (High-pass filter r=400)");
}

TEST(TransformPass, PointsExactlyOnTheCircleAreRemovedByBothFilters)
{
    // With r * r = 2.5 exactly, display position (129, 127), which shows
    // frequency (2, 0), lies on the circle around (127.5, 127.5); its
    // partner (254, 0) at (125, 127) lies outside, the zero frequency inside.
    const float r = radiusWithSquare(2.5f);
    ASSERT_EQ(r * r, 2.5f);
    const auto cosine = [](int x, int) { return int(std::lround(128 + 60 * std::cos(TwoPi * 2 * x / 256))); };

    TestRow low;
    low.paint(cosine);
    low.engine.SetFilterFT(2);
    low.engine.SetFilterRad(r);
    low.engine.CalculateAll();
    EXPECT_NEAR(low.engine.recon()(0, 0).Re, 128.0f, 0.5);   // only the mean is left

    TestRow high;
    high.paint(cosine);
    high.engine.SetFilterFT(3);
    high.engine.SetFilterRad(r);
    high.engine.CalculateAll();
    EXPECT_NEAR(high.engine.recon()(0, 0).Re, 30.0f, 0.5);   // half the cosine is left (60 if kept)
}

TEST(TransformPass, LowPassKeepsFrequenciesStrictlyInsideTheCircle)
{
    TestRow row;
    row.paint(checkerboard);
    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(20);
    EXPECT_EQ(row.engine.FilterCentreX, 127.5f);
    row.engine.CalculateAll();
    // The checkerboard's frequencies are odd multiples of 16 in both
    // directions, at least 22.6 from the centre: only the mean survives.
    EXPECT_NEAR(row.engine.recon()(4, 4).Re, 120.0f, 1e-3);
    EXPECT_NEAR(row.engine.recon()(12, 4).Re, 120.0f, 1e-3);
    // The stored spectrum is never filtered.
    EXPECT_GT(std::fabs(row.engine.spectrum()(16, 16).Re), 1000.0f);
}

TEST(TransformPass, MasksRemoveTheSamplesShownUnderThem)
{
    TestRow plain;
    plain.paint(checkerboard);
    plain.engine.CalculateAll();

    TestRow noMasks;
    noMasks.paint(checkerboard);
    noMasks.engine.SetFilterFT(4);
    noMasks.engine.CalculateAll();
    for (int x = 0; x < 256; x += 9) ASSERT_EQ(noMasks.engine.recon()(x, 3).Re, plain.engine.recon()(x, 3).Re);
    EXPECT_EQ(noMasks.status.text(), " (Custom filter)");

    TestRow masked;
    masked.paint(checkerboard);
    masked.engine.SetFilterFT(4);
    masked.engine.AddMask(127, 127, 127, 127);   // the zero frequency's display position
    masked.engine.CalculateAll();
    EXPECT_NEAR(reconMean(masked.engine), 0.0, 1e-3);
    EXPECT_NEAR(masked.engine.recon()(0, 0).Re, plain.engine.recon()(0, 0).Re - 120.0f, 1e-3);
    EXPECT_GE(masked.drawMasksCalls, 1);   // outlines redrawn after the spectrum
}

TEST(TransformPass, BlackSourceDrawsNothingButShowsTheFilterMessage)
{
    TestRow row;
    row.spectrum.setBackColor(0x123456);
    row.paint([](int, int) { return 0; });
    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(20);
    row.engine.CalculateAll();
    EXPECT_EQ(row.status.text(), " (Low-pass filter r=20)");
    EXPECT_EQ(row.spectrum.pixel(100, 100), 0x123456);
    EXPECT_EQ(row.spectrum.tag, "");
    EXPECT_EQ(row.reconstruction.tag, "");
    EXPECT_EQ(row.engine.spectrum()(0, 0).Re, 0.0f);
}

TEST(TransformPass, ShortSourceBitmapGivesTheColourDepthMessageOncePerPass)
{
    TestRow row;
    row.source.resize(128, 128);
    row.source.setPicture(TestRow::picture([](int, int) { return 100; }, 128, 128));
    row.engine.runFOURN(1, 0);
    EXPECT_EQ(row.colourDepthMessages, 1);
    // The pass goes on with what was read.
    EXPECT_EQ(row.engine.spectrum()(0, 0).Re, 100.0f * 128 * 128);
}

TEST(TransformPass, NoAutoInverseLeavesTheReconstructionAlone)
{
    TestRow row;
    row.paint(checkerboard);
    row.engine.NoAutoInverse = true;
    row.engine.runFOURN(1, 0);
    EXPECT_NE(row.engine.spectrum()(0, 0).Re, 0.0f);
    EXPECT_EQ(row.engine.recon()(0, 0).Re, 0.0f);
    EXPECT_EQ(row.reconstruction.tag, "");
}

// The reconstruction is kept where the transform left it until it is asked
// for; a later forward pass of another picture must not take it along.
TEST(TransformPass, AReconstructionSurvivesALaterForwardPassWithoutInverse)
{
    TestRow row;
    row.paint([](int x, int y) { return (x * 7 + y * 3) % 256; });
    row.engine.CalculateAll();
    row.engine.NoAutoInverse = true;
    row.paint([](int x, int y) { return (x + y) % 2 * 200; });
    row.engine.runFOURN(1, 0);
    for (auto [x, y] : {std::pair{0, 0}, {37, 5}, {255, 254}})
        EXPECT_NEAR(row.engine.recon()(x, y).Re, (x * 7 + y * 3) % 256, 0.01) << x << "," << y;
    EXPECT_EQ(row.engine.recon()(37, 5).Im, 0.0f);
}

TEST(TransformPass, FiltersFollowTheDisplayMapEvenWhenNothingWasDrawn)
{
    // An impulse has a real, positive spectrum: every phase is 0, so the
    // phase view draws nothing and leaves a display map of zeros, which
    // names the zero frequency at every position.
    TestRow row;
    row.paint([](int x, int y) { return x == 0 && y == 0 ? 200 : 0; });
    row.engine.CalculateAll();
    row.engine.SetFTView(2, false);
    EXPECT_EQ(row.engine.displayMap()(200, 3).SrcX, 0);
    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(20);
    row.engine.runFOURN(0, 0);
    // Only the zero frequency was removed: the impulse keeps its shape.
    EXPECT_NEAR(row.engine.recon()(0, 0).Re, 200.0f - 200.0f / 65536, 1e-3);
    EXPECT_NEAR(row.engine.recon()(5, 5).Re, -200.0f / 65536, 1e-4);
}

// A stored spectrum holds no infinity and no NaN: its parts are kept
// within the limit, so both panels are always drawn, even from a spectrum
// whose every part is at the limit.
TEST(TransformPass, AStoredSpectrumStaysWithinItsLimitAndIsAlwaysDrawn)
{
    TestRow row;
    row.paint([](int x, int y) { return (x * 3 + y) % 256; });
    row.engine.CalculateAll();
    ASSERT_TRUE(row.lastError.empty());
    FTArray spectrum(256, 256);
    row.engine.GetFTArray(spectrum);
    spectrum(3, 5, 0) = std::nanf("");
    spectrum(7, 1, 1) = INFINITY;
    spectrum(0, 0, 0) = -INFINITY;
    spectrum(10, 10, 0) = FLT_MAX;
    row.engine.SetFTArray(spectrum);
    EXPECT_EQ(row.engine.spectrum().at(3, 5).Re, 0.0f);
    EXPECT_EQ(row.engine.spectrum().at(7, 1).Im, SpectrumPartLimit);
    EXPECT_EQ(row.engine.spectrum().at(0, 0).Re, -SpectrumPartLimit);
    EXPECT_EQ(row.engine.spectrum().at(10, 10).Re, SpectrumPartLimit);
    EXPECT_TRUE(row.lastError.empty()) << row.lastError;

    FTArray atTheLimit(256, 256);
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) {
            atTheLimit(i, j, 0) = (i + j) % 2 ? SpectrumPartLimit : -SpectrumPartLimit;
            atTheLimit(i, j, 1) = SpectrumPartLimit;
        }
    row.engine.SetFTArray(atTheLimit);
    EXPECT_TRUE(row.lastError.empty()) << row.lastError;
    const Reconstruction::Range range = row.engine.recon().range();
    EXPECT_TRUE(std::isfinite(range.low) && std::isfinite(range.high));
    EXPECT_LT(range.low, range.high);
}
