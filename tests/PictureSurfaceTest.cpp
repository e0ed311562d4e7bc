#include "platform/PictureSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The colour value (red in the low byte) that the screen shows at (x, y).
int32_t shownColour(const PictureSurface& s, int x, int y)
{
    const QRgb rgb = s.shown().pixel(x, y);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

} // namespace

TEST(PictureSurface, TemporaryDrawingsLieOverTheImageUntilCleared)
{
    PictureSurface s;
    s.setBackColor(0x000080);   // dark red as a colour value
    EXPECT_EQ(shownColour(s, 10, 10), 0x000080);
    s.setPersistentDrawing(false);
    s.drawLine(0, 10, 50, 10, 0xFF0000);   // blue
    EXPECT_EQ(shownColour(s, 10, 10), 0xFF0000);
    EXPECT_EQ(s.image().pixel(10, 10) & 0xFFFFFF, 0x800000u);   // the image is untouched
    EXPECT_EQ(s.pixel(10, 10), 0x000080);   // and the single-pixel read takes the image
    s.clear();
    EXPECT_EQ(shownColour(s, 10, 10), 0x000080);
    s.drawLine(0, 10, 50, 10, 0xFF0000);
    s.setPersistentDrawing(true);   // switching back discards the layer
    EXPECT_EQ(shownColour(s, 10, 10), 0x000080);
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

TEST(PictureSurface, ACoverKeepsOneSpanOfEachRowOnScreenOnly)
{
    PictureSurface s(8, 3);
    s.setBackColor(0x0000FF);   // red
    s.setPersistentDrawing(false);
    s.drawLine(0, 0, 8, 0, 0x00FF00);   // an earlier screen drawing, replaced by the cover
    // Row 0 keeps 2..4, row 1 nothing (an empty span), row 2 is past the list.
    s.coverOutsideSpans({{2, 5}, {6, 6}}, 0xFF0000);
    const std::vector<int32_t> row0 = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0xFF0000};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(shownColour(s, x, 0), row0[x]) << x;
        EXPECT_EQ(shownColour(s, x, 1), 0xFF0000) << x;
        EXPECT_EQ(shownColour(s, x, 2), 0xFF0000) << x;
    }
    EXPECT_EQ(s.image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);   // the image is untouched
    EXPECT_FALSE(s.persistentDrawing());

    // Spans reaching past the edges are cut to the picture; a new image
    // shows through the next cover.
    s.setPersistentDrawing(true);
    s.setBackColor(0x00FF00);
    s.coverOutsideSpans({{-3, 1}, {7, 20}, {0, 8}}, 0);
    EXPECT_EQ(shownColour(s, 0, 0), 0x00FF00);
    EXPECT_EQ(shownColour(s, 1, 0), 0);
    EXPECT_EQ(shownColour(s, 6, 1), 0);
    EXPECT_EQ(shownColour(s, 7, 1), 0x00FF00);
    EXPECT_EQ(shownColour(s, 3, 2), 0x00FF00);
    s.clear();
    EXPECT_EQ(shownColour(s, 1, 0), 0x00FF00);
}

// A refresh repaints what changed on screen since the last one: a cover
// following a cover only the columns whose spans moved, however the covers
// and clearing come in between; anything else everything.
TEST(PictureSurface, RefreshRepaintsWhatChangedSinceTheLastOne)
{
    PictureSurface s(16, 4);
    std::vector<QRect> repainted;
    s.setRepaintHandler([&](const QRect& pixels) { repainted.push_back(pixels); });
    const QRect whole(0, 0, 16, 4);
    const auto refreshed = [&] {
        repainted.clear();
        s.refresh();
        return repainted.empty() ? QRect() : repainted.front();
    };
    s.setBackColor(0x123456);
    EXPECT_EQ(refreshed(), whole);

    s.coverOutsideSpans({{4, 12}, {4, 12}, {4, 12}, {4, 12}}, 0);
    EXPECT_EQ(refreshed(), whole);   // from the image alone: all outside the spans changed
    s.coverOutsideSpans({{4, 12}, {3, 12}, {4, 13}, {4, 12}}, 0);
    EXPECT_EQ(refreshed(), QRect(3, 1, 10, 2));
    EXPECT_EQ(shownColour(s, 3, 1), 0x123456);
    EXPECT_EQ(shownColour(s, 12, 2), 0x123456);
    EXPECT_EQ(shownColour(s, 12, 1), 0);
    s.coverOutsideSpans({{4, 12}, {3, 12}, {4, 13}, {4, 12}}, 0);
    repainted.clear();
    s.refresh();
    EXPECT_TRUE(repainted.empty());   // nothing changed

    // Two covers before one refresh: both changes.
    s.coverOutsideSpans({{4, 12}, {3, 12}, {4, 13}, {5, 12}}, 0);
    s.coverOutsideSpans({{4, 12}, {3, 12}, {4, 13}, {5, 11}}, 0);
    EXPECT_EQ(refreshed(), QRect(4, 3, 8, 1));
    EXPECT_EQ(shownColour(s, 4, 3), 0);
    EXPECT_EQ(shownColour(s, 5, 3), 0x123456);
    EXPECT_EQ(shownColour(s, 11, 3), 0);
    // Clearing shows the image alone again.
    s.clear();
    s.coverOutsideSpans({{0, 16}, {3, 12}, {4, 13}, {4, 11}}, 0);
    EXPECT_EQ(refreshed(), whole);

    // Other drawings, a refresh without a cover, a cover of another colour.
    s.drawLine(0, 0, 3, 0, 0xFFFFFF);
    EXPECT_EQ(refreshed(), whole);
    s.coverOutsideSpans({{0, 16}, {3, 12}, {4, 13}, {4, 11}}, 0);
    EXPECT_EQ(refreshed(), whole);
    EXPECT_EQ(shownColour(s, 1, 0), 0x123456);   // the line went with the layer
    s.coverOutsideSpans({{0, 16}, {3, 12}, {4, 13}, {4, 11}}, 0xFF);
    EXPECT_EQ(refreshed(), whole);
}

// A layer filled all over without a copy of the image first: shown on
// screen, the image untouched, gone when persistent drawing is back on.
TEST(PictureSurface, ATemporaryLayerToFillIsShownOnlyUntilPersistentDrawingReturns)
{
    PictureSurface surface(4, 3);
    surface.setBackColor(0x102030);
    const QImage image = surface.image().copy();
    uint32_t* layer = surface.temporaryLayerToFill();
    std::fill(layer, layer + 12, 0xFF0000FFu);
    EXPECT_FALSE(surface.persistentDrawing());
    EXPECT_TRUE(surface.showsTemporaryDrawings());
    EXPECT_EQ(surface.shown().pixel(3, 2), 0xFF0000FFu);
    EXPECT_EQ(surface.image(), image);
    surface.setPersistentDrawing(true);
    EXPECT_EQ(surface.shown(), image);
}
