// The histogram box through the real window: the counts, the chart, the
// value under the pointer, closing and dragging (with the selector, which
// is dragged the same way).
#include "engine/ColourBytes.h"
#include "mainwindow/ClickLabel.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <vector>

namespace {

using Histogram = StartedWindowFixture;

// Fills a panel with grey levels given per pixel.
void paintLevels(PictureSurface& surface, const std::function<int(int x, int y)>& level)
{
    // The buffer holds one 32-bit pixel per point, row after row, so point (x, y) lies at y *
    // width + x. The cast makes the product a size_t before it can overflow an int.
    std::vector<uint32_t> pixels(static_cast<size_t>(surface.width()) * surface.height());
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) pixels[size_t(y) * surface.width() + x] = GreyPixel(level(x, y));
    // The length is given in bytes, four for each pixel.
    surface.writePixels(pixels.data(), pixels.size() * 4);
}

} // namespace

TEST_F(Histogram, CountsGreyLevelsInPercentOfTheHighestBar)
{
    Form1& w = *form;
    // With one level for the whole picture, grey 128 is itself the peak and must read 100, and the
    // other levels must read 0.
    paintLevels(w.pb1(), [](int, int) { return 128; });
    w.histogram().getHistogram(w.pb1());
    EXPECT_EQ(w.histogram().LHIST->text(), QStringLiteral("grayrange: 128 to 128"));
    // The array has one entry more than there are grey levels; the loop below reads only 0 to 255.
    EXPECT_EQ(w.histogram().Histo.size(), 257u);
    for (int g = 0; g < 256; ++g) EXPECT_EQ(w.histogram().Histo[g], g == 128 ? 100 : 0) << g;
    EXPECT_TRUE(w.histogram().pbhView->isVisible());

    // Columns 0 to 127 are black and the rest white, so both ends of the scale share the peak
    // count and both bars read 100.
    paintLevels(w.pb4(), [](int x, int) { return x < 128 ? 0 : 255; });
    w.histogram().getHistogram(w.pb4());
    EXPECT_EQ(w.histogram().LHIST->text(), QStringLiteral("grayrange: 0 to 255"));
    EXPECT_EQ(w.histogram().Histo[0], 100);
    EXPECT_EQ(w.histogram().Histo[255], 100);
    EXPECT_EQ(w.histogram().GrayMin, 0);
    EXPECT_EQ(w.histogram().GrayMax, 255);
}

TEST_F(Histogram, BarsRoundHalvesToEven)
{
    Form1& w = *form;
    // 400 pixels of grey 3 are the peak; 2 of grey 20 give 0.5 %, 6 of grey
    // 30 give 1.5 %; the rest spread thinly over other levels.
    int n = 0;
    // The counter numbers the calls, so only the totals for each level matter, not where the
    // pixels lie. On 256 x 256 pixels, 65536 - 408 = 65128 remain for 216 levels: 301 each and 112
    // left over, which puts 302 on greys 40 to 151.
    paintLevels(w.pb1(), [&n](int, int) {
        const int i = n++;
        if (i < 400) return 3;
        if (i < 402) return 20;
        if (i < 408) return 30;
        return 40 + (i - 408) % 216;   // 301 or 302 each
    });
    w.histogram().getHistogram(w.pb1());
    EXPECT_EQ(w.histogram().Histo[3], 100);
    // 2 / 400 is exactly 0.5 %, which goes to the even 0; rounding halves up would give 1. The 1.5
    // % of grey 30 goes up to the even 2.
    EXPECT_EQ(w.histogram().Histo[20], 0);
    EXPECT_EQ(w.histogram().Histo[30], 2);
    EXPECT_EQ(w.histogram().Histo[40], 76);   // 302 / 400 = 75.5 rounds to the even 76
    EXPECT_EQ(w.histogram().Histo[255], 75);   // 301 / 400 = 75.25
    // The range follows the counts and skips no gaps: the lowest used level is 3, although 4 to 19
    // are empty.
    EXPECT_EQ(w.histogram().LHIST->text(), QStringLiteral("grayrange: 3 to 255"));
}

TEST_F(Histogram, ChartDrawsBarsFromTheBottomAndTellsTheValueUnderThePointer)
{
    Form1& w = *form;
    paintLevels(w.pb2(), [](int x, int) { return x < 64 ? 50 : 200; });   // 1:3
    w.histogram().getHistogram(w.pb2());
    const int32_t bar = w.histogram().ForeColor, background = w.histogram().pbh.backColor();
    // If both colours were equal, the pixel checks below could not tell a bar from the background.
    ASSERT_NE(bar, background);
    EXPECT_EQ(w.histogram().pbh.pixel(200, 101), bar);
    EXPECT_EQ(w.histogram().pbh.pixel(200, 2), bar);   // 100 % reaches row 1
    EXPECT_EQ(w.histogram().pbh.pixel(200, 0), background);
    // Rows count downwards, so a taller bar ends at a smaller y. Grey 50 has 64 columns against
    // 192, a third of the peak; row 69 must be inside its bar and row 67 above it.
    EXPECT_EQ(w.histogram().pbh.pixel(50, 101 - 32), bar);   // 33 %
    EXPECT_EQ(w.histogram().pbh.pixel(50, 101 - 34), background);
    EXPECT_EQ(w.histogram().pbh.pixel(100, 60), background);

    // The picture has no pixel of grey 128, so the 42 % told here is not the height of a bar; it
    // goes with the pointer's position in the chart.
    QTest::mouseMove(w.histogram().pbhView, QPoint(128, 60));
    EXPECT_EQ(w.histogram().pbh.toolTip, QStringLiteral("128 , 42%"));

    QTest::mouseClick(w.histogram().lbHIS, Qt::LeftButton);
    EXPECT_FALSE(w.histogram().pbhView->isVisible());
}

TEST_F(Histogram, BoxAndSelectorAreDraggedByTheirBody)
{
    Form1& w = *form;
    w.histogram().getHistogram(w.pb1());
    const QPoint start = w.histogram().pbhView->pos();
    QTest::mousePress(w.histogram().pbhView, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    QTest::mouseMove(w.histogram().pbhView, QPoint(60, 70));
    QTest::mouseRelease(w.histogram().pbhView, Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    // The offset is (60, 70) - (100, 50) = (-40, 20). The move and the release both name that
    // point, yet the box may shift by it only once.
    EXPECT_EQ(w.histogram().pbhView->pos(), start + QPoint(-40, 20));

    const QPoint moved = w.histogram().pbhView->pos();
    // With Ctrl held, the same press and move must leave the box where the first drag put it.
    QTest::mousePress(w.histogram().pbhView, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 50));
    QTest::mouseMove(w.histogram().pbhView, QPoint(10, 10));
    QTest::mouseRelease(w.histogram().pbhView, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    EXPECT_EQ(w.histogram().pbhView->pos(), moved);

    w.selector().btLUT_Click();
    const QPoint selector = w.selector().frLUT->pos();
    // The caption takes the mouse, but its frame is what moves: (30, 0) - (20, 5) = (10, -5).
    QTest::mousePress(w.selector().lbLUTCaption, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QTest::mouseMove(w.selector().lbLUTCaption, QPoint(30, 0));
    QTest::mouseRelease(w.selector().lbLUTCaption, Qt::LeftButton, Qt::NoModifier, QPoint(30, 0));
    EXPECT_EQ(w.selector().frLUT->pos(), selector + QPoint(10, -5));
}
