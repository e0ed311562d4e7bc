// The colour-scheme selector, the intensity buttons with their repeat timer,
// and the histogram box, through the real window.
#include "engine/ColourBytes.h"
#include "engine/ColourSchemes.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QTest>

namespace {

// Drives a live window and checks both what it shows and what it records. The fixture starts the
// window and then empties the fake prompts and settings, so a test sees only the entries its own
// actions cause. Tests act through simulated mouse events on the widgets, or call handlers
// directly where an exact position or a single timer tick is wanted. Results are read from the two
// engines, cImg1 for row 1 and cImg2 for row 2, and from captions, tags and pixels. Two aliases
// reuse the fixture under other suite names.
class Selector : public WindowFixture {
protected:
    void SetUp() override
    {
        start();
        fakes.prompts.messages.clear();
        fakes.settings.writes.clear();
    }
};

using Intensity = Selector;
using Histogram = Selector;

// Fills a panel with grey levels given per pixel.
void paintLevels(PictureSurface& surface, const std::function<int(int x, int y)>& level)
{
    // One 32-bit value per pixel, row after row without padding, so the byte count passed on below
    // is the element count times 4.
    std::vector<uint32_t> pixels(static_cast<size_t>(surface.width()) * surface.height());
    // Rows are the outer loop, so level is called left to right and then downwards. A callback
    // that counts its calls, as in the rounding test, depends on this order.
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) pixels[size_t(y) * surface.width() + x] = GreyPixel(level(x, y));
    surface.writePixels(pixels.data(), pixels.size() * 4);
}

} // namespace

TEST_F(Selector, ReleasingOverAStripeChoosesItsSchemeForBothRows)
{
    Form1& w = *form;
    // Stripes are about 10 units high. The boundary value 10 still gives scheme 0, while 15 gives
    // 1 and 25 gives 2.
    const struct {
        float y;
        int scheme;
    } cases[] = {{0, 0}, {4, 0}, {9.9f, 0}, {10, 0}, {15, 1}, {24, 2}, {25, 2}, {35, 3}, {45, 4}, {54.9f, 5}, {65, 6}, {69, 6}};
    int previous = 0;
    for (const auto& c : cases) {
        // A deep copy, so that drawing done by the release cannot change the reference picture as
        // well.
        const QImage spectrumBefore = w.pb2().shown().copy();
        w.pbLUT_MouseUp(c.y);
        EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(c.scheme)) << c.y;
        EXPECT_EQ(w.cImg2().lutMain(), ColourScheme(c.scheme)) << c.y;
        EXPECT_EQ(storedSetting(QStringLiteral("LUT")), QString::number(c.scheme));
        // The button previews the palette with every 16th entry: column 0 shows entry 0 and column
        // 15 shows entry 240. Red and blue are swapped because palette entries and surface pixels
        // order them differently.
        for (int j = 0; j < 16; ++j) EXPECT_EQ(w.btLUT.pixel(j, 5), SwapRedBlue(ColourScheme(c.scheme)[16 * j]));
        // Choosing the scheme already in use, as 25 does after 24, puts no demand on the picture,
        // because a redraw would look the same.
        if (c.scheme != previous) {
            EXPECT_NE(w.pb2().shown(), spectrumBefore) << c.y;   // redrawn
        }
        previous = c.scheme;
    }
    // A release dragged off the picture chooses nothing.
    fakes.settings.writes.clear();
    // The seven stripes end before 75, so both values miss them. The writes were cleared just
    // before, and scheme 6 from the last case must survive.
    w.pbLUT_MouseUp(-3);
    w.pbLUT_MouseUp(75);
    EXPECT_TRUE(fakes.settings.writes.isEmpty());
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(6));
}

TEST_F(Selector, ClicksOpenCloseAndChoose)
{
    Form1& w = *form;
    ASSERT_FALSE(w.frLUT->isVisible());
    // The button is found by its position inside the frame. The cast gives null if another kind of
    // widget lies there, and the assertion stops the test before it is used.
    PanelWidget* button = qobject_cast<PanelWidget*>(w.fr2()->childAt(225, 5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->surface().toolTip, QStringLiteral("LUT Selector for FT Magnitudes"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(w.frLUT->isVisible());

    PanelWidget* stripes = nullptr;
    // Keeps the last PanelWidget found in the selector; the tooltip check below confirms that it
    // is the stripe picture.
    for (PanelWidget* child : w.frLUT->findChildren<PanelWidget*>()) stripes = child;
    ASSERT_NE(stripes, nullptr);
    EXPECT_EQ(stripes->surface().toolTip, QStringLiteral("Click to change color scheme"));
    QTest::mouseClick(stripes, Qt::LeftButton, Qt::NoModifier, QPoint(100, 37));   // stripe 3
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(3));

    QTest::mouseClick(w.lbLUTClose, Qt::LeftButton);
    EXPECT_FALSE(w.frLUT->isVisible());
    // From closed, the first click opens the selector and the second closes it again, so the
    // button works as a toggle.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(w.frLUT->isVisible());
}

TEST_F(Selector, StoredSchemeIsAppliedWithoutRedrawingOrStoring)
{
    Form1& w = *form;
    const QImage spectrum = w.pb5().shown().copy();
    w.ApplyStoredLut(5);
    // Both the main and the current palette change at once, although the picture on screen stays
    // as it was.
    EXPECT_EQ(w.cImg2().lutMain(), ColourScheme(5));
    EXPECT_EQ(w.cImg2().lutCurrent(), ColourScheme(5));
    EXPECT_EQ(w.pb5().shown(), spectrum);
    EXPECT_TRUE(fakes.settings.writes.isEmpty());
    w.ApplyStoredLut(12);   // names no stripe: the grey ramp
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(0));
}

TEST_F(Intensity, PressingStepsTheFactorAndTheTimerRepeatsUntilRelease)
{
    Form1& w = *form;
    // The expected captions and factors below hold for the square-root scale only, so the test
    // stops here if the window starts in another one.
    ASSERT_TRUE(w.cImg1().sqrtScale());
    QTest::mousePress(w.lbBR1[1], Qt::LeftButton);
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.11f);
    EXPECT_FLOAT_EQ(w.cImg2().sqrtFactor(), 1.0f);
    EXPECT_TRUE(w.Timer1.isActive());
    EXPECT_EQ(w.Timer1.interval(), 10);
    EXPECT_EQ(w.Timer1Tag, QStringLiteral("2"));
    EXPECT_EQ(w.fr2()->tag, "+-");
    EXPECT_EQ(w.fr2()->caption(), QStringLiteral("Intensity Factor: 1.11 (sqrt)"));
    // Row 2 shows its own unchanged factor while row 1 is being stepped; both captions return to
    // their normal text on release.
    EXPECT_EQ(w.fr5()->caption(), QStringLiteral("Intensity Factor: 1.00 (sqrt)"));
    // The tick is called directly to get exactly one repeat. Steps multiply: 1.11 * 1.11 = 1.2321,
    // which the caption rounds to 1.23.
    w.Timer1_Timer();
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.11f * 1.11f);
    EXPECT_EQ(w.fr2()->caption(), QStringLiteral("Intensity Factor: 1.23 (sqrt)"));

    QTest::mouseRelease(w.lbBR1[1], Qt::LeftButton);
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_TRUE(w.Timer1Tag.isEmpty());
    EXPECT_EQ(w.fr2()->caption(), QStringLiteral("Fourier Transform"));
    EXPECT_EQ(w.fr5()->caption(), QStringLiteral("Fourier Transform"));
    EXPECT_TRUE(w.fr2()->tag.empty());
    EXPECT_TRUE(w.fr5()->tag.empty());
    w.Timer1_Timer();   // a late tick with no button held changes nothing
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.11f * 1.11f);
}

TEST_F(Intensity, EachButtonStepsItsOwnRow)
{
    Form1& w = *form;
    // The tag numbers the buttons across both rows, 1 and 2 for row 1 and 3 and 4 for row 2. Index
    // 0 multiplies by 0.9, index 1 by 1.11.
    const struct {
        int row, index;
        const char* tag;
        float factor1, factor2;
    } cases[] = {
        {1, 0, "1", 0.9f, 1.0f},
        {1, 1, "2", 1.11f, 1.0f},
        {2, 0, "3", 1.0f, 0.9f},
        {2, 1, "4", 1.0f, 1.11f},
    };
    for (const auto& c : cases) {
        // Both factors go back to 1 before each press; otherwise the steps of earlier cases would
        // multiply into the expected values.
        w.cImg1().setIntFac(1);
        w.cImg2().setIntFac(1);
        if (c.row == 1) w.lbBR1_MouseDown(c.index, Qt::LeftButton);
        else w.lbBR2_MouseDown(c.index, Qt::LeftButton);
        EXPECT_EQ(w.Timer1Tag, QString::fromLatin1(c.tag));
        EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), c.factor1) << c.tag;
        EXPECT_FLOAT_EQ(w.cImg2().sqrtFactor(), c.factor2) << c.tag;
        EXPECT_EQ((c.row == 1 ? w.fr2() : w.fr5())->tag, "+-");
        if (c.row == 1) w.lbBR1_MouseUp();
        else w.lbBR2_MouseUp();
    }
    // The linear scale steps the linear factor.
    w.cImg2().SetScale(0);
    // The middle button steps just as the left one does. One step up on this scale ends at 111.0,
    // which is 100 * 1.11.
    w.lbBR2_MouseDown(1, Qt::MiddleButton);
    EXPECT_NEAR(w.cImg2().linearFactor(), 111.0f, 1e-3f);
    EXPECT_EQ(w.fr5()->caption(), QStringLiteral("Intensity Factor: 111.0 (linear)"));
    w.lbBR2_MouseUp();
}

TEST_F(Intensity, RightButtonAsksForTheFactor)
{
    Form1& w = *form;
    // The entries run in order on one row and the factor carries over, so the second prompt quotes
    // the 2.50 typed into the first. Trailing text is ignored, as "3x" shows, and small or
    // negative numbers end at 0.05.
    const struct {
        std::optional<QString> typed;
        float factor;
    } cases[] = {
        {QStringLiteral("2.5"), 2.5f},
        {QStringLiteral("3x"), 3.0f},
        {QStringLiteral("0.01"), 0.05f},   // the least factor
        {QStringLiteral("abc"), 0.05f},
        {QStringLiteral("-4"), 0.05f},
        {QStringLiteral("0"), 0.05f},
        {std::nullopt, 0.05f},
    };
    for (const auto& c : cases) {
        // The answer must be queued before the press, because the press itself opens the prompt.
        // An empty optional stands for cancelling.
        fakes.prompts.typed.push_back(c.typed);
        QTest::mousePress(w.lbBR2[0], Qt::RightButton);
        QTest::mouseRelease(w.lbBR2[0], Qt::RightButton);
        EXPECT_FLOAT_EQ(w.cImg2().sqrtFactor(), c.factor) << (c.typed ? c.typed->toStdString() : "cancel");
    }
    // One prompt per press and none from the release. The assertion also protects the indexed
    // reads that follow.
    ASSERT_EQ(fakes.prompts.inputs.size(), std::size(cases));
    EXPECT_EQ(fakes.prompts.inputs[0].title, QStringLiteral("Adjust FT Brightness"));
    EXPECT_EQ(fakes.prompts.inputs[0].prompt, QStringLiteral("Enter new Intensity Factor\n\nCurrent value = 1.00 (sqrt)"));
    EXPECT_EQ(fakes.prompts.inputs[1].prompt, QStringLiteral("Enter new Intensity Factor\n\nCurrent value = 2.50 (sqrt)"));
    EXPECT_FALSE(w.Timer1.isActive());
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.0f);
}

TEST_F(Intensity, ReleaseRedrawsAReliefButNotAReconstruction)
{
    Form1& w = *form;
    w.cImg1().draw3DFT();
    ASSERT_EQ(w.pb3().tag, "3D");
    const QImage relief = w.pb3().shown().copy();
    const QImage reconstruction = w.pb6().shown().copy();
    w.lbBR1_MouseDown(1, Qt::LeftButton);
    w.lbBR2_MouseDown(1, Qt::LeftButton);
    EXPECT_EQ(w.pb3().shown(), relief);   // not while held
    w.lbBR1_MouseUp();
    EXPECT_NE(w.pb3().shown(), relief);
    EXPECT_EQ(w.pb3().tag, "3D");
    w.lbBR2_MouseUp();
    // The reconstruction in row 2 does not depend on the intensity factor, so its release leaves
    // the picture and its tag alone.
    EXPECT_EQ(w.pb6().shown(), reconstruction);
    EXPECT_EQ(w.pb6().tag, "!");
}

TEST_F(Histogram, CountsGreyLevelsInPercentOfTheHighestBar)
{
    Form1& w = *form;
    paintLevels(w.pb1(), [](int, int) { return 128; });
    w.getHistogram(w.pb1());
    EXPECT_EQ(w.LHIST->text(), QStringLiteral("grayrange: 128 to 128"));
    // One entry more than the 256 grey levels; the loop below checks levels 0 to 255 only.
    EXPECT_EQ(w.Histo.size(), 257u);
    for (int g = 0; g < 256; ++g) EXPECT_EQ(w.Histo[g], g == 128 ? 100 : 0) << g;
    EXPECT_TRUE(w.pbhView->isVisible());

    // Two equal halves of the picture tie for the highest bar, so both levels stand at 100.
    paintLevels(w.pb4(), [](int x, int) { return x < 128 ? 0 : 255; });
    w.getHistogram(w.pb4());
    EXPECT_EQ(w.LHIST->text(), QStringLiteral("grayrange: 0 to 255"));
    EXPECT_EQ(w.Histo[0], 100);
    EXPECT_EQ(w.Histo[255], 100);
    EXPECT_EQ(w.GrayMin, 0);
    EXPECT_EQ(w.GrayMax, 255);
}

TEST_F(Histogram, BarsRoundHalvesToEven)
{
    Form1& w = *form;
    // 400 pixels of grey 3 are the peak; 2 of grey 20 give 0.5 %, 6 of grey
    // 30 give 1.5 %; the rest spread thinly over other levels.
    int n = 0;
    // The counter is captured by reference, so it keeps counting across calls and numbers the
    // pixels in the order paintLevels visits them.
    paintLevels(w.pb1(), [&n](int, int) {
        const int i = n++;
        if (i < 400) return 3;
        if (i < 402) return 20;
        if (i < 408) return 30;
        // 65536 - 408 = 65128 pixels remain, and 65128 = 216 * 301 + 112. Levels 40 to 151
        // therefore get 302 pixels and levels 152 to 255 get 301, all below the peak of 400.
        return 40 + (i - 408) % 216;   // 301 or 302 each
    });
    w.getHistogram(w.pb1());
    EXPECT_EQ(w.Histo[3], 100);
    // Exactly 0.5 goes down to the even 0, where rounding halves up would give 1. The 1.5 of grey
    // 30 goes up to the even 2.
    EXPECT_EQ(w.Histo[20], 0);
    EXPECT_EQ(w.Histo[30], 2);
    EXPECT_EQ(w.Histo[40], 76);   // 302 / 400 = 75.5 rounds to the even 76
    EXPECT_EQ(w.Histo[255], 75);   // 301 / 400 = 75.25
    EXPECT_EQ(w.LHIST->text(), QStringLiteral("grayrange: 3 to 255"));
}

TEST_F(Histogram, ChartDrawsBarsFromTheBottomAndTellsTheValueUnderThePointer)
{
    Form1& w = *form;
    paintLevels(w.pb2(), [](int x, int) { return x < 64 ? 50 : 200; });   // 1:3
    w.getHistogram(w.pb2());
    const int32_t bar = w.ForeColor, background = w.pbh.backColor();
    // If the two colours were equal, the pixel checks below could not tell a bar from empty space.
    ASSERT_NE(bar, background);
    EXPECT_EQ(w.pbh.pixel(200, 101), bar);
    EXPECT_EQ(w.pbh.pixel(200, 2), bar);   // 100 % reaches row 1
    EXPECT_EQ(w.pbh.pixel(200, 0), background);
    // Level 50 has a third of the peak's pixels, so its bar is 33 high. Rows 69 and 67 are probed,
    // one on either side of its top edge.
    EXPECT_EQ(w.pbh.pixel(50, 101 - 32), bar);   // 33 %
    EXPECT_EQ(w.pbh.pixel(50, 101 - 34), background);
    EXPECT_EQ(w.pbh.pixel(100, 60), background);

    QTest::mouseMove(w.pbhView, QPoint(128, 60));
    // No pixel has level 128, so the 42% is the height of the pointer on the scale and not that of
    // a bar.
    EXPECT_EQ(w.pbh.toolTip, QStringLiteral("128 , 42%"));

    QTest::mouseClick(w.lbHIS, Qt::LeftButton);
    EXPECT_FALSE(w.pbhView->isVisible());
}

TEST_F(Histogram, BoxAndSelectorAreDraggedByTheirBody)
{
    Form1& w = *form;
    w.getHistogram(w.pb1());
    const QPoint start = w.pbhView->pos();
    QTest::mousePress(w.pbhView, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // The box moves by the pointer's offset from the press: (60, 70) - (100, 50) = (-40, 20). The
    // release at the same local point adds no second shift.
    QTest::mouseMove(w.pbhView, QPoint(60, 70));
    QTest::mouseRelease(w.pbhView, Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
    EXPECT_EQ(w.pbhView->pos(), start + QPoint(-40, 20));

    const QPoint moved = w.pbhView->pos();
    // With Ctrl held at the press, the same gesture does not move the box.
    QTest::mousePress(w.pbhView, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 50));
    QTest::mouseMove(w.pbhView, QPoint(10, 10));
    QTest::mouseRelease(w.pbhView, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    EXPECT_EQ(w.pbhView->pos(), moved);

    w.btLUT_Click();
    const QPoint selector = w.frLUT->pos();
    // The caption is the handle, but the whole selector frame moves, by (30, 0) - (20, 5) = (10,
    // -5).
    QTest::mousePress(w.lbLUTCaption, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QTest::mouseMove(w.lbLUTCaption, QPoint(30, 0));
    QTest::mouseRelease(w.lbLUTCaption, Qt::LeftButton, Qt::NoModifier, QPoint(30, 0));
    EXPECT_EQ(w.frLUT->pos(), selector + QPoint(10, -5));
}
