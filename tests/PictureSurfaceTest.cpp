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
