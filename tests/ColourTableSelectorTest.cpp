// The colour-scheme selector through the real window: choosing a stripe,
// opening and closing, the stored scheme.
#include "engine/ColourBytes.h"
#include "engine/ColourSchemes.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QTest>

using Selector = StartedWindowFixture;

// The heights agree with rounding (y - 5) / 10 to the nearest whole number, a half going to the
// even one: 10 gives 0.5 and scheme 0, 24 gives 1.9 and scheme 2. By the same rule -3 and 75 give
// -1 and 7, outside the schemes 0 to 6.
TEST_F(Selector, ReleasingOverAStripeChoosesItsSchemeForBothRows)
{
    Form1& w = *form;
    const struct {
        float y;
        int scheme;
    } cases[] = {{0, 0}, {4, 0}, {9.9f, 0}, {10, 0}, {15, 1}, {24, 2}, {25, 2}, {35, 3}, {45, 4}, {54.9f, 5}, {65, 6}, {69, 6}};
    int previous = 0;
    for (const auto& c : cases) {
        // A deep copy, so that later drawing cannot change the picture kept for comparison.
        const QImage spectrumBefore = w.pb2().shown().copy();
        w.selector().pbLUT_MouseUp(c.y);
        EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(c.scheme)) << c.y;
        EXPECT_EQ(w.cImg2().lutMain(), ColourScheme(c.scheme)) << c.y;
        EXPECT_EQ(storedSetting(QStringLiteral("LUT")), QString::number(c.scheme));
        // Sixteen pixels sample the 256 entries in steps of 16, the last one reading entry 240.
        // The tables hold red in the high byte, so red and blue are exchanged before comparing.
        for (int j = 0; j < 16; ++j) EXPECT_EQ(w.selector().btLUT.pixel(j, 5), SwapRedBlue(ColourScheme(c.scheme)[16 * j]));
        // Choosing the same scheme again gives the same picture, so a difference is expected only
        // after a change.
        if (c.scheme != previous) {
            EXPECT_NE(w.pb2().shown(), spectrumBefore) << c.y;   // redrawn
        }
        previous = c.scheme;
    }
    // A release dragged off the picture chooses nothing.
    fakes.settings.writes.clear();
    w.selector().pbLUT_MouseUp(-3);
    w.selector().pbLUT_MouseUp(75);
    EXPECT_TRUE(fakes.settings.writes.isEmpty());
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(6));
}

TEST_F(Selector, ClicksOpenCloseAndChoose)
{
    Form1& w = *form;
    ASSERT_FALSE(w.selector().frLUT->isVisible());
    // The button is found by its position in the frame. The cast gives null if another kind of
    // widget lies there.
    PanelWidget* button = qobject_cast<PanelWidget*>(w.fr2()->childAt(225, 5));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->surface().toolTip, QStringLiteral("LUT Selector for FT Magnitudes"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(w.selector().frLUT->isVisible());

    PanelWidget* stripes = nullptr;
    // The loop keeps the last PanelWidget found, and the tooltip check below confirms that it is
    // the stripes.
    for (PanelWidget* child : w.selector().frLUT->findChildren<PanelWidget*>()) stripes = child;
    ASSERT_NE(stripes, nullptr);
    EXPECT_EQ(stripes->surface().toolTip, QStringLiteral("Click to change color scheme"));
    QTest::mouseClick(stripes, Qt::LeftButton, Qt::NoModifier, QPoint(100, 37));   // stripe 3
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(3));

    QTest::mouseClick(w.selector().lbLUTClose, Qt::LeftButton);
    EXPECT_FALSE(w.selector().frLUT->isVisible());
    // The same button opens and closes the selector, so two clicks end with it hidden.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(w.selector().frLUT->isVisible());
}

TEST_F(Selector, StoredSchemeIsAppliedWithoutRedrawingOrStoring)
{
    Form1& w = *form;
    const QImage spectrum = w.pb5().shown().copy();
    w.selector().ApplyStoredLut(5);
    EXPECT_EQ(w.cImg2().lutMain(), ColourScheme(5));
    // The current table follows at once, although the shown picture stays as it was.
    EXPECT_EQ(w.cImg2().lutCurrent(), ColourScheme(5));
    EXPECT_EQ(w.pb5().shown(), spectrum);
    EXPECT_TRUE(fakes.settings.writes.isEmpty());
    w.selector().ApplyStoredLut(12);   // names no stripe: the grey ramp
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(0));
}
