// The relief of a spectrum drawn into the reconstruction panel.
#include "support/TestRow.h"

#include <gtest/gtest.h>

namespace {

int column(const PictureSurface& panel, int x, uint32_t colour, int* top)
{
    int count = 0;
    *top = -1;
    for (int y = 0; y < 256; ++y)
        if (TestRow::pixelOf(panel, x, y) == colour) {
            if (*top < 0) *top = y;
            ++count;
        }
    return count;
}

} // namespace

TEST(SurfaceView, UniformImageStandsAsOneFullLineAtTheZeroFrequency)
{
    TestRow row;
    row.reconstruction.setBackColor(0x804020);
    row.paint([](int, int) { return 100; });
    row.engine.SetScale(0);
    row.engine.CalculateAll();
    row.engine.draw3DFT();
    EXPECT_EQ(row.reconstruction.tag, "3D");
    // Display (127, 127): X = 124, base 154, height 128 in table entry 255 (white).
    int top = 0;
    const int length = column(row.reconstruction, 124, 0xFFFFFF, &top);
    EXPECT_EQ(top, 26);
    EXPECT_GE(length, 128);
    EXPECT_LE(length, 129);
    // Everything else has height 0: at most base points in entry 0 (black);
    // the corners outside the sheared base keep the background.
    EXPECT_EQ(TestRow::pixelOf(row.reconstruction, 0, 0), 0x204080u);
    EXPECT_EQ(TestRow::pixelOf(row.reconstruction, 124, 20), 0x204080u);
}

TEST(SurfaceView, InvertedLevelsMakeTheWeakestSamplesTallest)
{
    TestRow row;
    row.paint([](int, int) { return 100; });
    row.engine.SetScale(0);
    row.engine.CalculateAll();
    row.engine.SetInvert(1, true);
    row.engine.draw3DFT();
    // Display (10, 0): X = 70, base 90; inverted level 255 is white and 128 high,
    // cut at the top edge.
    int top = 0;
    EXPECT_GT(column(row.reconstruction, 70, 0xFFFFFF, &top), 80);
    EXPECT_EQ(top, 0);
}

TEST(SurfaceView, EmptySpectrumDrawsNothing)
{
    TestRow row;
    row.reconstruction.tag = "!";
    row.engine.draw3DFT();
    EXPECT_EQ(row.reconstruction.tag, "!");
    EXPECT_TRUE(row.lastError.empty());
}

TEST(SurfaceView, ReliefFollowsViewAndFactorButNotTheScale)
{
    TestRow row;
    row.paint([](int x, int y) { return (x ^ y) & 255; });
    row.engine.CalculateAll();
    row.engine.draw3DFT();
    const QImage first = row.reconstruction.image();

    row.engine.SetScale(0);   // spectrum redrawn, relief left as it was
    EXPECT_EQ(row.reconstruction.image(), first);
    row.engine.setIntFac(300);   // relief redrawn
    EXPECT_NE(row.reconstruction.image(), first);
    EXPECT_EQ(row.reconstruction.tag, "3D");

    const QImage linear = row.reconstruction.image();
    row.engine.SetFTView(2, false);
    EXPECT_NE(row.reconstruction.image(), linear);

    row.engine.runFOURN(0, 0);   // a pass replaces the relief
    EXPECT_EQ(row.reconstruction.tag, "!");
}
