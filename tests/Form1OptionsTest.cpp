// The Options menu through the real window: its items, Auto-Calculate, the
// spectrum views of both rows, recalculating and the low-pass surround that
// every Options command draws again.
#include "mainwindow/options/OptionsMenu.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QMenu>

namespace {

using O = OptionsItem;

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
    const auto& items = w.options().itmOpt;
    EXPECT_EQ(items[O::Colours]->menu()->title(), QStringLiteral("GUI Colors"));
    EXPECT_EQ(items[O::Tutorial]->menu()->title(), QStringLiteral("Tutorial"));
    const QStringList expected{"-", "Recalculate All [Enter-key]", "Auto-Calculate", "-", "1 - Swap Phase Sets",
                               "2 - Randomize Phases", "3 - Randomize Magnitudes", "4 - Discard Phases",
                               "5 - Discard Magnitudes", "-", "View FT Magnitudes", "View FT Mag. + Phases",
                               "View FT Phases", "View FT Real Part", "View FT Imag Part"};
    QStringList captions;
    // Places 2 to 16 make fifteen entries, one for each expected string. A separator is put down
    // as "-", so a line that moved between two commands shows up as clearly as a changed caption.
    for (int i = 2; i < 17; ++i)
        captions.append(items.actions[i]->isSeparator() ? QStringLiteral("-") : items.actions[i]->text());
    EXPECT_EQ(captions, expected);
    // Items added after these: the Window submenu at 18, the mixing at 19,
    // the Zoom submenu at 20.
    EXPECT_EQ(items[O::Window]->menu()->title(), QStringLiteral("Window"));
    EXPECT_EQ(items[O::Zoom]->menu()->title(), QStringLiteral("Zoom"));
    EXPECT_EQ(w.options().mnuOpt->actions().size(), int(windowmenus::Options.size()));
    // An item's enum value is its place in the menu, so the list and the menu must hold the same
    // actions in the same order. At the start just two marks are on: Auto-Calculate and View FT
    // Magnitudes.
    for (int i = 0; i < int(windowmenus::Options.size()); ++i) {
        EXPECT_EQ(w.options().mnuOpt->actions().at(i), items.actions[i]) << i;
        EXPECT_EQ(items.actions[i]->isChecked(), i == int(O::AutoCalculate) || i == int(O::ViewMagnitudes)) << i;
    }
    EXPECT_TRUE(w.AutoCalculate);
}

TEST_F(Options, AutoCalculateFollowsItsMark)
{
    Form1& w = *form;
    QAction* item = w.options().itmOpt[O::AutoCalculate];
    // The direct call has to flip the mark itself. trigger() further down lets Qt flip a checkable
    // action before its handler runs, so a second flip there would leave the mark off again.
    w.itmOpt_Click(O::AutoCalculate);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(w.AutoCalculate);
    item->trigger();   // as chosen from the menu
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(w.AutoCalculate);
}

TEST_F(Options, ViewItemsSwitchBothRowsAndShowTheirCaption)
{
    Form1& w = *form;
    const auto& items = w.options().itmOpt;
    const O views[] = {O::ViewMagnitudes, O::ViewMagnitudesPhases, O::ViewPhases, O::ViewRealPart,
                       O::ViewImaginaryPart};
    // The order starts away from the view in force (0) and never repeats one in a row, so each
    // click must change the picture. The index into views is also the FTView number: 2 is
    // ViewPhases, for example.
    for (int view : {2, 4, 1, 3, 0}) {
        const QImage before = w.pb5().image().copy();
        w.itmOpt_Click(views[view]);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(items[views[i]]->isChecked(), i == view) << view;
        EXPECT_EQ(w.statusLine().lbSTB[2]->text(), items[views[view]]->text());
        EXPECT_EQ(w.cImg1().FTView, view);
        EXPECT_EQ(w.cImg2().FTView, view);
        EXPECT_NE(w.pb5().image(), before) << view;   // redrawn
    }
    // The loop compares the status text with the menu's own caption; this check pins the words
    // themselves.
    w.itmOpt_Click(O::ViewPhases);
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral("View FT Phases"));
}

TEST_F(Options, RecalculateAllComputesBothRowsFromTheirSources)
{
    Form1& w = *form;
    const QImage spectrum1 = w.pb2().image().copy(), reconstruction2 = w.pb6().image().copy();
    w.DoDiscardPhases();
    // Row 2's reconstruction is painted over, so it can only come back if the command draws that
    // row again too.
    w.pb6().fillBox(0, 0, 255, 255, 0);
    w.itmOpt_Click(O::RecalculateAll);
    EXPECT_EQ(w.pb2().image(), spectrum1);
    EXPECT_EQ(w.pb6().image(), reconstruction2);
    EXPECT_EQ(w.pb3().tag, "!");
    EXPECT_EQ(w.pb6().tag, "!");
}

TEST_F(Options, EveryCommandEndsWithTheLowPassSurroundOfTheFilteredRowsOnly)
{
    Form1& w = *form;
    w.mnuFT2a_Click(SpectrumItem::LowPass);
    for (const MenuEntry<OptionsItem>& entry : windowmenus::Options) {
        SCOPED_TRACE(int(entry.item));
        if (entry.item == O::RecalculateAll) continue;   // recomputes from the sources, checked below
        // The commands pile up on one window. Pixel (3, 3) lies outside the low-pass circle and
        // must be black on screen, while (128, 128) lies inside and must be the picture's own. Row
        // 1 has no filter, so what it shows is its bare picture.
        w.itmOpt_Click(entry.item);
        EXPECT_EQ(w.pb5().shown().pixel(3, 3) & 0xFFFFFF, 0u);
        EXPECT_NE(w.pb5().shown(), w.pb5().image());
        EXPECT_EQ(w.pb5().shown().pixel(128, 128), w.pb5().image().pixel(128, 128));
        EXPECT_EQ(w.pb2().shown(), w.pb2().image());
        EXPECT_EQ(w.mem.tag, "low");
    }
    w.itmOpt_Click(O::RecalculateAll);
    EXPECT_EQ(w.pb5().shown().pixel(3, 3) & 0xFFFFFF, 0u);
    EXPECT_EQ(w.pb2().shown(), w.pb2().image());
}
