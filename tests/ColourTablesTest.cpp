/*
 * Compares colour tables with known entries, both those a new clComplexImage computes and the
 * fixed ones from ColourScheme. Exact integers are compared, so a change in rounding or byte order
 * shows up. The view tests set a view and a table in turn, because the current table depends on
 * both.
 */
#include "engine/ColourSchemes.h"
#include "engine/HSBToRGB.h"
#include "engine/clComplexImage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr int32_t Pixel(int r, int g, int b) { return b + 256 * g + 65536 * r; }
} // namespace

TEST(ColourTables, ComputedTablesAtTheirLandmarks)
{
    clComplexImage e;
    // 65793 is 1 + 256 + 65536, so the product puts i into all three colour bytes.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(e.lutMain()[i], i * 65793);
    EXPECT_EQ(e.lutPhase()[0], Pixel(255, 18, 18));
    EXPECT_EQ(e.lutPhase()[255], Pixel(255, 18, 18));
    EXPECT_EQ(e.lutPhase()[128], Pixel(18, 252, 255));
    // The table for signed values has its zero at index 255: value v is at 255 + v, so -120 is
    // read at 135.
    EXPECT_EQ(e.lutReal()[255], 0);
    EXPECT_EQ(e.lutReal()[255 + 120], Pixel(255, 1, 1));
    EXPECT_EQ(e.lutReal()[255 - 120], Pixel(1, 252, 255));
    for (int i = 239; i <= 255; ++i) {
        EXPECT_EQ(e.lutReal()[255 + i], Pixel(255, 255, 255)) << i;
        EXPECT_EQ(e.lutReal()[255 - i], Pixel(255, 255, 255)) << i;
    }
    EXPECT_EQ(e.lutImag()[255 + 128], Pixel(18, 255, 80));
    EXPECT_EQ(e.lutImag()[255 - 128], Pixel(255, 18, 197));
    for (int v : e.lutCurrent()) ASSERT_EQ(v, 0);   // nothing chosen yet
}

TEST(ColourTables, HsbWithoutSaturationIsGreyAndLayoutsSwapRedAndBlue)
{
    for (int l : {0, 60, 120, 239})
        EXPECT_EQ(HSBToRGB(77, 0, l, 1), int32_t(std::nearbyint(l / 239.0 * 255)) * 65793) << l;
    EXPECT_EQ(HSBToRGB(0, 239, 120, 1), Pixel(255, 1, 1));
    // A last argument of 0 puts red in the low byte, where 1 puts it in the high byte.
    EXPECT_EQ(HSBToRGB(0, 239, 120, 0), 255 + 256 * 1 + 65536 * 1);
}

TEST(ColourTables, CurrentTableFollowsTheView)
{
    clComplexImage e;
    e.SetFTView(3, true);
    e.SetLUT(1, ColourScheme(6), true);
    EXPECT_EQ(e.lutMain(), ColourScheme(6));
    for (int v : e.lutCurrent()) ASSERT_EQ(v, 0);   // view 3 does not use it
    e.SetFTView(0, true);
    EXPECT_EQ(e.lutCurrent(), ColourScheme(6));
    e.SetFTView(2, true);
    EXPECT_EQ(e.lutCurrent(), e.lutPhase());
    e.SetFTView(1, true);
    EXPECT_EQ(e.lutCurrent(), e.lutMain());
    e.SetLUT(9, ColourScheme(3), true);   // neither table
    EXPECT_EQ(e.lutMain(), ColourScheme(6));
}

TEST(ColourSchemes, GreyIsExactAndOthersPassThroughTheirAnchors)
{
    for (int x = 0; x < 256; ++x) ASSERT_EQ(ColourScheme(0)[x], x * 65793);
    const struct { int scheme, x, r, g, b; } anchors[] = {
        {1, 0, 7, 3, 40},     {1, 128, 222, 56, 54}, {1, 255, 255, 248, 204}, {2, 32, 0, 0, 216},
        {3, 96, 0, 194, 253}, {4, 224, 209, 39, 41}, {5, 160, 172, 153, 0},   {6, 255, 254, 255, 212},
    };
    for (const auto& a : anchors) EXPECT_EQ(ColourScheme(a.scheme)[a.x], Pixel(a.r, a.g, a.b)) << a.scheme;
    // Half-way between the anchors at 0 (3, 0, 0) and 32 (82, 1, 1) of the heat scheme.
    EXPECT_EQ(ColourScheme(6)[16], Pixel(42, 0, 0));
    EXPECT_EQ(ColourScheme(-1), ColourScheme(0));
}
