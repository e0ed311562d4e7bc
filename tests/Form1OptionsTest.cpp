// The Options menu through the real window: its items, Auto-Calculate, the
// spectrum views of both rows, recalculating and the low-pass surround that
// every Options command draws again.
#include "support/WindowFixture.h"

#include <QLabel>
#include <QMenu>

namespace {

class Options : public WindowFixture {
protected:
    void SetUp() override
    {
        start();
        fakes.prompts.messages.clear();
    }
};

} // namespace

TEST_F(Options, ItemsKeepTheSubmenusFirstAndStartWithTheirMarks)
{
    Form1& w = *form;
    EXPECT_EQ(w.itmOpt[0]->menu()->title(), QStringLiteral("GUI Colors"));
    EXPECT_EQ(w.itmOpt[1]->menu()->title(), QStringLiteral("Tutorial"));
    const QStringList expected{"-", "Recalculate All [Enter-key]", "Auto-Calculate", "-", "1 - Swap Phase Sets",
                               "2 - Randomize Phases", "3 - Randomize Magnitudes", "4 - Discard Phases",
                               "5 - Discard Magnitudes", "-", "View FT Magnitudes", "View FT Mag. + Phases",
                               "View FT Phases", "View FT Real Part", "View FT Imag Part"};
    QStringList captions;
    for (int i = 2; i < 17; ++i) captions.append(w.itmOpt[i]->isSeparator() ? QStringLiteral("-") : w.itmOpt[i]->text());
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(w.mnuOpt->actions().size(), 17);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(w.mnuOpt->actions().at(i), w.itmOpt[i]) << i;
        EXPECT_EQ(w.itmOpt[i]->isChecked(), i == 4 || i == 12) << i;
    }
    EXPECT_TRUE(w.AutoCalculate);
}

TEST_F(Options, AutoCalculateFollowsItsMark)
{
    Form1& w = *form;
    w.itmOpt_Click(4);
    EXPECT_FALSE(w.itmOpt[4]->isChecked());
    EXPECT_FALSE(w.AutoCalculate);
    w.itmOpt[4]->trigger();   // as chosen from the menu
    EXPECT_TRUE(w.itmOpt[4]->isChecked());
    EXPECT_TRUE(w.AutoCalculate);
}

TEST_F(Options, ViewItemsSwitchBothRowsAndShowTheirCaption)
{
    Form1& w = *form;
    for (int index : {14, 16, 13, 15, 12}) {
        const QImage before = w.pb5().image().copy();
        w.itmOpt_Click(index);
        for (int i = 12; i <= 16; ++i) EXPECT_EQ(w.itmOpt[i]->isChecked(), i == index) << index;
        EXPECT_EQ(w.lbSTB[2]->text(), w.itmOpt[index]->text());
        EXPECT_EQ(w.cImg1().FTView, index - 12);
        EXPECT_EQ(w.cImg2().FTView, index - 12);
        EXPECT_NE(w.pb5().image(), before) << index;   // redrawn
    }
    w.itmOpt_Click(14);
    EXPECT_EQ(w.lbSTB[2]->text(), QStringLiteral("View FT Phases"));
}

TEST_F(Options, RecalculateAllComputesBothRowsFromTheirSources)
{
    Form1& w = *form;
    const QImage spectrum1 = w.pb2().image().copy(), reconstruction2 = w.pb6().image().copy();
    w.DoDiscardPhases();
    w.pb6().fillBox(0, 0, 255, 255, 0);
    w.itmOpt_Click(3);
    EXPECT_EQ(w.pb2().image(), spectrum1);
    EXPECT_EQ(w.pb6().image(), reconstruction2);
    EXPECT_EQ(w.pb3().tag, "!");
    EXPECT_EQ(w.pb6().tag, "!");
}

TEST_F(Options, EveryCommandEndsWithTheLowPassSurroundOfTheFilteredRowsOnly)
{
    Form1& w = *form;
    w.mnuFT2a_Click(SpectrumItem::LowPass);
    for (int index = 0; index < 17; ++index) {
        SCOPED_TRACE(index);
        if (index == 3) continue;   // recomputes from the sources, checked below
        w.itmOpt_Click(index);
        EXPECT_EQ(w.pb5().pixel(3, 3), 0);
        EXPECT_NE(w.pb5().shown(), w.pb5().image());
        EXPECT_EQ(w.pb5().shown().pixel(128, 128), w.pb5().image().pixel(128, 128));
        EXPECT_EQ(w.pb2().shown(), w.pb2().image());
        EXPECT_EQ(w.mem.tag, "low");
    }
    w.itmOpt_Click(3);
    EXPECT_EQ(w.pb5().pixel(3, 3), 0);
    EXPECT_EQ(w.pb2().shown(), w.pb2().image());
}
