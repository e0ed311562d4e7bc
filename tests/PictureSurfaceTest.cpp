#include "platform/PictureSurface.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PictureSurface, TemporaryDrawingsLieOverTheImageUntilCleared)
{
    PictureSurface s;
    s.setBackColor(0x000080);   // dark red as a colour value
    EXPECT_EQ(s.pixel(10, 10), 0x000080);
    s.setPersistentDrawing(false);
    s.drawLine(0, 10, 50, 10, 0xFF0000);   // blue
    EXPECT_EQ(s.pixel(10, 10), 0xFF0000);
    EXPECT_EQ(s.image().pixel(10, 10) & 0xFFFFFF, 0x800000u);   // the image is untouched
    s.clear();
    EXPECT_EQ(s.pixel(10, 10), 0x000080);
    s.drawLine(0, 10, 50, 10, 0xFF0000);
    s.setPersistentDrawing(true);   // switching back discards the layer
    EXPECT_EQ(s.pixel(10, 10), 0x000080);
}

TEST(PictureSurface, PersistentDrawingAndClearingBackToThePicture)
{
    PictureSurface s;
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    s.setPicture(picture);
    s.drawLine(0, 5, 200, 5, 0x0000FF);
    EXPECT_EQ(s.pixel(150, 5), 0x0000FF);
    s.clear();
    EXPECT_EQ(s.pixel(50, 5), 0x00FF00);   // the picture again
    EXPECT_EQ(s.pixel(150, 5), 0);         // the background beyond it
    EXPECT_EQ(s.pixel(-1, 0), -1);
    EXPECT_EQ(s.pixel(0, 256), -1);
}

TEST(PictureSurface, BlockTransfersAreRowByRowPixelValues)
{
    PictureSurface s(4, 2);
    std::vector<uint32_t> in = {1, 2, 3, 4, 0x00102030, 6, 7, 8};
    EXPECT_EQ(s.writePixels(in.data(), in.size() * 4), 32u);
    EXPECT_EQ(s.pixel(0, 1), 0x302010);   // red in the low byte of a colour value
    std::vector<uint32_t> out(8, 99);
    EXPECT_EQ(s.readPixels(out.data(), 64), 32u);   // only what the bitmap holds
    EXPECT_EQ(out, in);
}

TEST(PictureSurface, ExclusiveOrDrawingTwiceRestores)
{
    PictureSurface s;
    s.setBackColor(0x123456);
    s.setRasterMode(RasterMode::Xor);
    s.drawRectangle(10, 10, 40, 40, 0xFFFFFF);
    EXPECT_EQ(s.pixel(10, 20), 0x123456 ^ 0xFFFFFF);
    s.drawRectangle(10, 10, 40, 40, 0xFFFFFF);
    EXPECT_EQ(s.pixel(10, 20), 0x123456);
    s.invertColours();
    EXPECT_EQ(s.pixel(10, 20), 0x123456 ^ 0xFFFFFF);
}

TEST(PictureSurface, FillingOutsideSpansKeepsOneRunOfEachRow)
{
    PictureSurface s(8, 3);
    s.setBackColor(0x0000FF);   // red
    s.setPersistentDrawing(false);
    s.drawLine(0, 0, 8, 0, 0x00FF00);   // an earlier screen drawing, cleared below
    s.clear();
    // Row 0 keeps 2..4, row 1 nothing (an empty span), row 2 is past the list.
    s.fillOutsideSpans({{2, 5}, {6, 6}}, 0xFF0000);
    const std::vector<int32_t> row0 = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0xFF0000};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(s.pixel(x, 0), row0[x]) << x;
        EXPECT_EQ(s.pixel(x, 1), 0xFF0000) << x;
        EXPECT_EQ(s.pixel(x, 2), 0xFF0000) << x;
    }
    EXPECT_EQ(s.image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);   // the image is untouched

    // Spans reaching past the edges are cut to the picture; with persistent
    // drawing the image itself is filled.
    s.setPersistentDrawing(true);
    s.fillOutsideSpans({{-3, 1}, {7, 20}, {0, 8}}, 0);
    EXPECT_EQ(s.pixel(0, 0), 0x0000FF);
    EXPECT_EQ(s.pixel(1, 0), 0);
    EXPECT_EQ(s.pixel(6, 1), 0);
    EXPECT_EQ(s.pixel(7, 1), 0x0000FF);
    EXPECT_EQ(s.pixel(3, 2), 0x0000FF);
}
