// The intensity buttons with their repeat timer, through the real window.
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "support/WindowFixture.h"

#include <QTest>

using Intensity = StartedWindowFixture;

TEST_F(Intensity, PressingStepsTheFactorAndTheTimerRepeatsUntilRelease)
{
    Form1& w = *form;
    // A press steps the factor of the scale in use, so the square-root factors read below mean
    // something only on this scale.
    ASSERT_TRUE(w.cImg1().sqrtScale());
    // The first step comes with the press itself, before the timer has ticked: 1 becomes 1.11.
    QTest::mousePress(w.intensity().lbBR1[1], Qt::LeftButton);
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.11f);
    EXPECT_FLOAT_EQ(w.cImg2().sqrtFactor(), 1.0f);
    EXPECT_TRUE(w.intensity().Timer1.isActive());
    EXPECT_EQ(w.intensity().Timer1.interval(), 10);
    // The tag names the held button. It is set by the press and emptied by the release, which is
    // how a tick can tell whether a button is still down.
    EXPECT_EQ(w.intensity().Timer1Tag, QStringLiteral("2"));
    EXPECT_EQ(w.fr2()->tag, "+-");
    EXPECT_EQ(w.fr2()->caption(), QStringLiteral("Intensity Factor: 1.11 (sqrt)"));
    // Both frames show their factor while a button is held, though only the pressed row's factor
    // has changed.
    EXPECT_EQ(w.fr5()->caption(), QStringLiteral("Intensity Factor: 1.00 (sqrt)"));
    // The tick is called directly, so it adds exactly one step: 1.11 * 1.11 = 1.2321, shown as
    // 1.23.
    w.intensity().Timer1_Timer();
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.11f * 1.11f);
    EXPECT_EQ(w.fr2()->caption(), QStringLiteral("Intensity Factor: 1.23 (sqrt)"));

    // The release has to undo all that the press set up: the timer, its tag, and the captions and
    // tags of both frames.
    QTest::mouseRelease(w.intensity().lbBR1[1], Qt::LeftButton);
    EXPECT_FALSE(w.intensity().Timer1.isActive());
    EXPECT_TRUE(w.intensity().Timer1Tag.isEmpty());
    EXPECT_EQ(w.fr2()->caption(), QStringLiteral("Fourier Transform"));
    EXPECT_EQ(w.fr5()->caption(), QStringLiteral("Fourier Transform"));
    EXPECT_TRUE(w.fr2()->tag.empty());
    EXPECT_TRUE(w.fr5()->tag.empty());
    w.intensity().Timer1_Timer();   // a late tick with no button held changes nothing
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.11f * 1.11f);
}

TEST_F(Intensity, EachButtonStepsItsOwnRow)
{
    Form1& w = *form;
    // Index 0 steps down by 0.9 and index 1 up by 1.11; the tags count through both rows, so row 2
    // starts at "3". Each case also states the other row's factor, which must stay at 1.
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
        // Steps multiply, so both factors go back to 1 for each case; otherwise the second case
        // would start from 0.9 and end at 0.999.
        w.cImg1().setIntFac(1);
        w.cImg2().setIntFac(1);
        if (c.row == 1) w.intensity().lbBR1_MouseDown(c.index, Qt::LeftButton);
        else w.intensity().lbBR2_MouseDown(c.index, Qt::LeftButton);
        EXPECT_EQ(w.intensity().Timer1Tag, QString::fromLatin1(c.tag));
        EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), c.factor1) << c.tag;
        EXPECT_FLOAT_EQ(w.cImg2().sqrtFactor(), c.factor2) << c.tag;
        EXPECT_EQ((c.row == 1 ? w.fr2() : w.fr5())->tag, "+-");
        if (c.row == 1) w.intensity().lbBR1_MouseUp();
        else w.intensity().lbBR2_MouseUp();
    }
    // The linear scale steps the linear factor.
    w.cImg2().SetScale(0);
    // The middle button steps just as the left one does. The expected 111 is what the same step of
    // 1.11 makes of 100.
    w.intensity().lbBR2_MouseDown(1, Qt::MiddleButton);
    EXPECT_NEAR(w.cImg2().linearFactor(), 111.0f, 1e-3f);
    EXPECT_EQ(w.fr5()->caption(), QStringLiteral("Intensity Factor: 111.0 (linear)"));
    w.intensity().lbBR2_MouseUp();
}

TEST_F(Intensity, RightButtonAsksForTheFactor)
{
    Form1& w = *form;
    // The cases run in order on one window and each starts from the factor the one before left.
    // "3x" counts as its leading number 3, and a cancelled prompt keeps the current factor.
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
        // The answer must be queued before the click, because the prompt takes it while the click
        // is being handled.
        fakes.prompts.typed.push_back(c.typed);
        QTest::mousePress(w.intensity().lbBR2[0], Qt::RightButton);
        QTest::mouseRelease(w.intensity().lbBR2[0], Qt::RightButton);
        EXPECT_FLOAT_EQ(w.cImg2().sqrtFactor(), c.factor) << (c.typed ? c.typed->toStdString() : "cancel");
    }
    // One prompt for each click shows that the press and the release do not both ask. It also
    // guards the indexed reads that follow.
    ASSERT_EQ(fakes.prompts.inputs.size(), std::size(cases));
    EXPECT_EQ(fakes.prompts.inputs[0].title, QStringLiteral("Adjust FT Brightness"));
    EXPECT_EQ(fakes.prompts.inputs[0].prompt, QStringLiteral("Enter new Intensity Factor\n\nCurrent value = 1.00 (sqrt)"));
    EXPECT_EQ(fakes.prompts.inputs[1].prompt, QStringLiteral("Enter new Intensity Factor\n\nCurrent value = 2.50 (sqrt)"));
    // The right button must neither start the repeat nor touch the other row.
    EXPECT_FALSE(w.intensity().Timer1.isActive());
    EXPECT_FLOAT_EQ(w.cImg1().sqrtFactor(), 1.0f);
}

TEST_F(Intensity, ReleaseRedrawsAReliefButNotAReconstruction)
{
    Form1& w = *form;
    // This puts a relief in row 1's third panel and marks it "3D", while row 2's panel 6 keeps its
    // reconstruction, marked "!". The release treats the two differently.
    w.cImg1().draw3DFT();
    ASSERT_EQ(w.pb3().tag, "3D");
    // The copies own their pixels, so later drawing on the panels cannot change what they are
    // compared with.
    const QImage relief = w.pb3().shown().copy();
    const QImage reconstruction = w.pb6().shown().copy();
    w.intensity().lbBR1_MouseDown(1, Qt::LeftButton);
    w.intensity().lbBR2_MouseDown(1, Qt::LeftButton);
    EXPECT_EQ(w.pb3().shown(), relief);   // not while held
    w.intensity().lbBR1_MouseUp();
    // The factor has grown by one step, so the relief redrawn at the release must differ from the
    // one kept above.
    EXPECT_NE(w.pb3().shown(), relief);
    EXPECT_EQ(w.pb3().tag, "3D");
    w.intensity().lbBR2_MouseUp();
    EXPECT_EQ(w.pb6().shown(), reconstruction);
    EXPECT_EQ(w.pb6().tag, "!");
}
