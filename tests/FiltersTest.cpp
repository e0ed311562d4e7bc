/*
 * Checks the filter settings the engine holds, without a picture: choosing a kind sets the flags
 * and drops the masks, a radius also sets the centre, and masks are rectangles read back by index.
 */
#include "engine/clComplexImage.h"

#include <gtest/gtest.h>

TEST(Filters, EachKindSetsItsFlagsAndEmptiesTheMasks)
{
    // Kind 1 and the unknown kind 7 both end with no filter.
    const struct { int kind; bool on, radial, low, high, custom; } cases[] = {
        {1, false, false, false, false, false}, {2, true, true, true, false, false},
        {3, true, true, false, true, false},    {4, true, false, false, false, true},
        {7, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        clComplexImage e;
        // Starts from a custom filter with a mask, so leftovers show.
        e.SetFilterFT(4);
        e.AddMask(1, 2, 3, 4);
        e.SetFilterFT(c.kind);
        EXPECT_EQ(e.FilterOn, c.on) << c.kind;
        EXPECT_EQ(e.FilterRadial, c.radial) << c.kind;
        EXPECT_EQ(e.FilterLowPass, c.low) << c.kind;
        EXPECT_EQ(e.FilterHighPass, c.high) << c.kind;
        EXPECT_EQ(e.FilterCustom, c.custom) << c.kind;
        EXPECT_EQ(e.MaskCount, 0) << c.kind;
    }
}

TEST(Filters, RadiusCentresOnTheMiddleOfTheTransform)
{
    clComplexImage e;
    e.SetDimensionFFT(256);
    e.SetFilterRad(20);
    EXPECT_EQ(e.FilterRadius, 20.0f);
    EXPECT_EQ(e.FilterCentreX, 127.5f);
    EXPECT_EQ(e.FilterCentreY, 127.5f);
}

TEST(Filters, MasksAreStoredWithOrderedCorners)
{
    clComplexImage e;
    // Corners (10, 20) and (5, 15) come back as 5, 15, 10, 20: smaller values first.
    e.AddMask(10, 20, 5, 15);
    double rect[4];
    e.GetMask(0, rect);
    EXPECT_EQ(rect[0], 5);
    EXPECT_EQ(rect[1], 15);
    EXPECT_EQ(rect[2], 10);
    EXPECT_EQ(rect[3], 20);
    e.NoFilterFT();
    EXPECT_EQ(e.MaskCount, 0);
}
