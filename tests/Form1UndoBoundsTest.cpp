// The undo history's bounds and its place in the window: the 51st step
// drops the oldest, the memory bound and its honest count, the Edit menu's
// place and captions, and its keys beside the window's own shortcuts.
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/overlay/frmDIM.h"
#include "support/UndoFixture.h"

#include <QMenu>
#include <QMenuBar>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define ORBISK_HEAP_IN_USE
// The bytes the heap has handed out, from its arenas and mapped alone.
static double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}
#endif

namespace {

using UndoBounds = UndoFixture;
using O = OptionsItem;
using S = SpectrumItem;

} // namespace

TEST_F(UndoBounds, TheFiftyFirstStepDropsTheOldest)
{
    EXPECT_EQ(history().limits().steps, 50);
    std::vector<Seen> states{seen()};
    for (int i = 0; i < 51; ++i) {
        form->mnuNew1a_Click(ReconstructionItem::Invert);
        states.push_back(seen());
    }
    EXPECT_EQ(history().undoCount(), 50);
    for (int i = 0; i < 50; ++i) history().undo();
    EXPECT_FALSE(history().canUndo());
    EXPECT_TRUE(seen() == states[1]);   // the state before the first step is gone
    EXPECT_EQ(history().redoCount(), 50);
    for (int i = 0; i < 50; ++i) history().redo();
    EXPECT_TRUE(seen() == states[51]);
}

TEST_F(UndoBounds, MemoryStaysWithinItsBoundAndTheOldestStepsGoFirst)
{
    form->itmOpt_Click(O::RandomizePhases);
    const int64_t oneStep = history().bytes();
    RecordProperty("bytes_per_spectrum_operation_step", std::to_string(oneStep));
    // Two engine copies of about 1 MB and a few changed pictures of 256 KB.
    EXPECT_GT(oneStep, 2'000'000);
    EXPECT_LT(oneStep, 5'000'000);

    history().setLimits({50, oneStep * 7 / 2});
    std::vector<Seen> states{seen()};
    for (int i = 0; i < 8; ++i) {
        form->itmOpt_Click(O::RandomizePhases);
        states.push_back(seen());
        EXPECT_LE(history().bytes(), oneStep * 7 / 2);
    }
    // Pictures that stay the same are shared between steps: three or four fit.
    const int kept = history().undoCount();
    EXPECT_GE(kept, 3);
    EXPECT_LE(kept, 4);
    for (int i = 0; i < kept; ++i) history().undo();
    EXPECT_FALSE(history().canUndo());
    EXPECT_TRUE(seen() == states[8 - kept]);
    EXPECT_LE(history().bytes(), oneStep * 7 / 2);
}

TEST_F(UndoBounds, FiftyStepsOfBothRowsFitTheDefaultBoundAndTheCountIsHonest)
{
    EXPECT_EQ(history().limits().bytes, int64_t{256} << 20);
#ifdef ORBISK_HEAP_IN_USE
    const double heapBefore = heapInUse();
#endif
    for (int i = 0; i < 50; ++i) {
        form->itmOpt_Click(i % 2 ? O::RandomizePhases : O::SwapPhases);
        form->mnuFT1a_Click(i % 2 ? S::LowPass : S::HighPass);
    }
    EXPECT_EQ(history().undoCount(), 50);
    EXPECT_LE(history().bytes(), history().limits().bytes);
    RecordProperty("bytes_of_fifty_steps", std::to_string(history().bytes()));
#ifdef ORBISK_HEAP_IN_USE
    // The heap the steps hold is what they say, give or take a quarter.
    const double held = heapInUse() - heapBefore;
    EXPECT_GT(held, 0.75 * double(history().bytes()));
    EXPECT_LT(held, 1.25 * double(history().bytes()));
#endif
}

TEST_F(UndoBounds, TheEditMenuFollowsFileAndNamesWhatItWouldTakeBack)
{
    const QList<QAction*> bar = form->menuBar()->actions();
    const qsizetype place = bar.indexOf(edit().mnuEdit->menuAction());
    ASSERT_GT(place, 0);
    EXPECT_EQ(bar[place - 1]->text(), QStringLiteral("File"));
    EXPECT_EQ(edit().mnuEdit->title(), QStringLiteral("Edit"));
    QAction* undoItem = edit().itmEdit[EditItem::Undo];
    QAction* redoItem = edit().itmEdit[EditItem::Redo];
    EXPECT_EQ(edit().mnuEdit->actions(), (QList<QAction*>{undoItem, redoItem}));

    const auto captions = [&] { return QStringList{undoItem->text(), redoItem->text()}; };
    const auto enabled = [&] { return std::pair{undoItem->isEnabled(), redoItem->isEnabled()}; };
    EXPECT_EQ(captions(), (QStringList{"Undo", "Redo"}));
    EXPECT_EQ(enabled(), std::pair(false, false));

    form->itmOpt_Click(O::RandomizePhases);
    form->mnuFT2a_Click(S::HighPass);
    EXPECT_EQ(captions(), (QStringList{"Undo High-Pass", "Redo"}));
    EXPECT_EQ(enabled(), std::pair(true, false));
    undoItem->trigger();
    EXPECT_EQ(captions(), (QStringList{"Undo Randomize Phases", "Redo High-Pass"}));
    EXPECT_EQ(enabled(), std::pair(true, true));
    undoItem->trigger();
    EXPECT_EQ(captions(), (QStringList{"Undo", "Redo Randomize Phases"}));
    EXPECT_EQ(enabled(), std::pair(false, true));
    redoItem->trigger();
    redoItem->trigger();
    EXPECT_EQ(captions(), (QStringList{"Undo High-Pass", "Redo"}));
}

TEST_F(UndoBounds, CtrlZUndoesCtrlShiftZAndCtrlYRedoAndTheArrowShiftsStay)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const Seen start = seen();
    form->itmOpt_Click(O::DiscardPhases);
    const Seen discarded = seen();

    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(seen() == start);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(seen() == discarded);
    history().undo();
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(seen() == discarded);

    // Ctrl with an arrow still moves row 2's source, as one step.
    const QImage source = form->pb4().image().copy();
    key(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
    key(QEvent::KeyRelease, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_NE(form->pb4().image(), source);
    EXPECT_EQ(history().undoCaption(), QStringLiteral("Shift Image"));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->pb4().image(), source);

    // While the light is off the overlay has the keys: they still undo.
    form->LightOff();
    frmDIM* overlay = form->presentation().overlay();
    ASSERT_NE(overlay, nullptr);
    overlay->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(overlay));
    const Seen beforeUndo = seen();
    QTest::keyClick(overlay, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(seen() == beforeUndo);
    EXPECT_EQ(history().redoCaption(), QStringLiteral("Discard Phases"));
}

TEST_F(UndoBounds, CaptionsOfMenuItems)
{
    const struct {
        const char* text;
        const char* caption;
    } cases[] = {
        {"2 - Randomize Phases", "Randomize Phases"},
        {"Recalculate All [Enter-key]", "Recalculate All"},
        {"Shift [1/2,1/2]", "Shift [1/2,1/2]"},
        {"&Load Script", "Load Script"},
        {"Low-Pass", "Low-Pass"},
        {"Mix Magnitudes and Phases\u2026", "Mix Magnitudes and Phases"},
        {"Export Data...", "Export Data"},
    };
    for (const auto& c : cases) EXPECT_EQ(UndoHistory::captionOfItem(QString::fromUtf8(c.text)), c.caption) << c.text;
}
