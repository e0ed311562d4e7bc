// A panel drawn larger than its pixels: nearest neighbour, with the pixel a
// position reports being the pixel drawn there, and the overlay shapes at
// the same scale.
#include "platform/PanelWidget.h"
#include "platform/PictureSurface.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Every pixel tells where it is: red its column, green its row.
void paintCoordinates(PictureSurface& surface)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(surface.width()) * surface.height());
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) pixels[size_t(y) * surface.width() + x] = (x << 16) | (y << 8);
    surface.writePixels(pixels.data(), pixels.size() * 4);
}

class ZoomedPanel : public ::testing::TestWithParam<double> {
protected:
    ZoomedPanel() { paintCoordinates(surface); }

    PictureSurface surface;
    PanelWidget view{surface, true};
};

} // namespace

TEST_P(ZoomedPanel, EveryPositionReportsThePixelDrawnUnderIt)
{
    const double zoom = GetParam();
    view.setZoom(zoom);
    const int side = static_cast<int>(std::lround(256 * zoom));
    EXPECT_EQ(view.size(), QSize(side + 2, side + 2));
    const QImage drawn = view.grab().toImage();
    ASSERT_EQ(drawn.size(), view.size());
    // Along a row and down a column through the picture, and on the frame.
    for (int p = 1; p <= side; ++p) {
        const QPointF across = view.pixelOf(QPointF(p, 100)), down = view.pixelOf(QPointF(100, p));
        EXPECT_EQ(qRed(drawn.pixel(p, 100)), across.x()) << p;
        EXPECT_EQ(qGreen(drawn.pixel(p, 100)), across.y()) << p;
        EXPECT_EQ(qGreen(drawn.pixel(100, p)), down.y()) << p;
    }
    // Each picture pixel is drawn whole: one or two window pixels at 1.5×,
    // exactly two at 2×, never a blend of neighbours.
    std::vector<int> widths(256, 0);
    for (int p = 1; p <= side; ++p) ++widths[qRed(drawn.pixel(p, side / 2))];
    for (int x = 0; x < 256; ++x) {
        EXPECT_GE(widths[x], static_cast<int>(std::floor(zoom))) << x;
        EXPECT_LE(widths[x], static_cast<int>(std::ceil(zoom))) << x;
    }
    EXPECT_EQ(view.pixelOf(QPointF(0, side + 1)), QPointF(-1, 256));   // the frame lies outside
}

TEST_P(ZoomedPanel, MouseEventsCarryPanelPixels)
{
    const double zoom = GetParam();
    view.setZoom(zoom);
    QSignalSpy pressed(&view, &PanelWidget::pressed);
    // The last window pixel showing picture pixel 200.
    const int last = static_cast<int>(std::ceil(201 * zoom - 0.5));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(last, last));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed[0][2].toPointF(), QPointF(200, 200));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(last, last));
}

TEST_P(ZoomedPanel, OverlayShapesAreDrawnAtTheZoomedScale)
{
    const double zoom = GetParam();
    view.setZoom(zoom);
    view.line = {true, QLineF(0, 60.5, 256, 60.5), Qt::white};
    view.circle = {true, QRectF(100, 100, 40, 40), Qt::red, true, Qt::black};
    const QImage drawn = view.grab().toImage();
    // The window pixel at the middle of a picture pixel.
    const auto at = [zoom](double pixel) { return 1 + static_cast<int>(std::floor((pixel + 0.5) * zoom)); };
    // The line across the picture at the zoomed height of row 60.
    int whiteRow = -1;
    for (int y = 1; y <= at(255); ++y)
        if (drawn.pixelColor(at(10), y) == QColor(Qt::white)) whiteRow = y;
    EXPECT_NEAR(whiteRow, 1 + 60.5 * zoom, zoom);
    // The disc filled black inside, its red outline at the zoomed radius.
    EXPECT_EQ(drawn.pixelColor(at(120), at(120)), QColor(Qt::black));
    int leftmostRed = 9999;
    for (int x = 1; x <= at(255); ++x)
        if (drawn.pixelColor(x, at(120)) == QColor(Qt::red)) leftmostRed = std::min(leftmostRed, x);
    EXPECT_NEAR(leftmostRed, 1 + 100 * zoom, zoom);
    EXPECT_EQ(qRed(drawn.pixel(at(90), at(120))), 90);   // outside, the picture
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedPanel, ::testing::Values(1.5, 2.0, 451 / 256.0));
