// Undo and redo through the real window: every kind of command undone and
// redone to the exact panels, status line, filters and marks; what a new
// step does to the redo steps; the bounds on steps and memory; the Edit
// menu's place, captions and shortcuts.
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/overlay/frmDIM.h"
#include "mainwindow/undo/EditMenu.h"
#include "mainwindow/undo/UndoHistory.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// What a row holds of its filter.
struct FilterState {
    bool on, custom, lowPass, highPass;
    float radius;
    int masks;
    bool operator==(const FilterState&) const = default;
};

// Everything a step must put back, as the user sees it: the six panels as
// shown and as stored, the status line, the filters and the check marks.
struct Seen {
    std::array<QImage, 6> shown, stored;
    QStringList status;
    std::array<FilterState, 2> filters;
    std::vector<bool> marks;
    bool operator==(const Seen&) const = default;
};

// Where two sights differ, for the failure messages.
std::string differences(const Seen& a, const Seen& b)
{
    std::string text;
    for (int n = 0; n < 6; ++n) {
        if (a.shown[n] != b.shown[n]) text += " shown" + std::to_string(n + 1);
        if (a.stored[n] != b.stored[n]) text += " stored" + std::to_string(n + 1);
    }
    if (a.status != b.status)
        text += " status [" + a.status.join('|').toStdString() + "] / [" + b.status.join('|').toStdString() + "]";
    if (a.filters != b.filters) text += " filters";
    for (size_t i = 0; i < a.marks.size() && i < b.marks.size(); ++i)
        if (a.marks[i] != b.marks[i]) text += " mark" + std::to_string(i);
    return text.empty() ? "nothing" : text;
}

class Undo : public StartedWindowFixture {
public:
    UndoHistory& history() { return form->undo(); }
    EditMenu& edit() { return form->edit(); }

    Seen seen()
    {
        Seen s;
        for (int n = 1; n <= 6; ++n) {
            s.shown[n - 1] = form->panel(n).shown().copy();
            s.stored[n - 1] = form->panel(n).image().copy();
        }
        for (int field = 0; field < 3; ++field) s.status.append(form->statusLine().lbSTB[field]->text());
        for (int row = 0; row < 2; ++row) {
            const clComplexImage& e = form->rowEngine(row == 0 ? 1 : 4);
            s.filters[row] = {e.FilterOn, e.FilterCustom, e.FilterLowPass, e.FilterHighPass, e.FilterRadius, e.MaskCount};
        }
        for (int source : {1, 4}) {
            const RowMenus& menus = form->rowOf(source).menus;
            for (const auto* items : {&menus.spectrumItems.actions})
                for (QAction* item : *items) s.marks.push_back(item->isChecked());
            s.marks.push_back(menus.imageItems[ImageItem::Invert]->isChecked());
            s.marks.push_back(menus.reconstructionItems[ReconstructionItem::Invert]->isChecked());
            s.marks.push_back(form->shp1(source == 1 ? 0 : 1).visible);
        }
        for (QAction* item : form->options().itmOpt) s.marks.push_back(item->isChecked());
        return s;
    }

    // Mouse events at panel pixel positions (the panel has a 1-pixel frame).
    void drag(int panel, std::initializer_list<QPoint> points)
    {
        PanelWidget* view = form->panelView(panel);
        const QPoint first = *points.begin() + QPoint(1, 1);
        QTest::mousePress(view, Qt::LeftButton, {}, first);
        for (const QPoint& p : points) QTest::mouseMove(view, p + QPoint(1, 1));
        QTest::mouseRelease(view, Qt::LeftButton, {}, *(points.end() - 1) + QPoint(1, 1));
    }
    // A key as the window system delivers it to the window.
    void key(QEvent::Type type, Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text = QString())
    {
        QKeyEvent event(type, code, modifiers, text);
        QApplication::sendEvent(form->windowHandle(), &event);
    }

    QString scriptFile(const QString& text)
    {
        const QString path = script(QStringLiteral("undo-lesson.ftscr"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return path;
    }

    QString image(const char* name) const { return paths.ImageFolder + QLatin1String(name); }
};

// A command of the table: what is set up first (its own steps), the
// command, and the caption its step takes.
struct Command {
    const char* caption;
    std::function<void(Undo&, Form1&, FakeServices&)> setUp;
    std::function<void(Undo&, Form1&, FakeServices&)> run;
};

using O = OptionsItem;
using S = SpectrumItem;
using I = ImageItem;

const Command commands[] = {
    {"Load Image", nullptr,
     [](Undo& t, Form1& w, FakeServices& f) {
         f.dialogs.chosen.push_back(t.image("Blur-Kernel.bmp"));
         w.mnuImg1a_Click(I::Load);
     }},
    {"Reload Image", [](Undo&, Form1& w, FakeServices&) { w.mnuImg2a_Click(I::New); },
     [](Undo&, Form1& w, FakeServices&) { w.mnuImg2a_Click(I::Reload); }},
    {"Paste Image", nullptr,
     [](Undo&, Form1& w, FakeServices& f) {
         QImage picture(64, 64, QImage::Format_RGB32);
         picture.fill(Qt::white);
         f.clipboard.setPicture(picture);
         w.mnuImg2a_Click(I::Paste);
     }},
    {"New Image", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuImg1a_Click(I::New); }},
    {"Invert Image", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuImg2a_Click(I::Invert); }},
    {"Freehand", nullptr, [](Undo& t, Form1&, FakeServices&) { t.drag(1, {{30, 30}, {60, 40}, {90, 90}}); }},
    {"Lattice", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuImg1b_Click(DrawingItem::Lattice); }},
    {"Lattice",   // its two gestures (the first vector dragged, the second clicked) are one step
     [](Undo&, Form1& w, FakeServices&) { w.mnuImg2b_Click(DrawingItem::Lattice); },
     [](Undo& t, Form1&, FakeServices&) {
         t.drag(4, {{100, 100}, {110, 100}, {120, 100}});
         t.drag(4, {{100, 121}});
     }},
    {"Grid Pattern", nullptr,
     [](Undo&, Form1& w, FakeServices& f) {
         f.prompts.typed.push_back(QStringLiteral("10.2.1.0"));
         w.mnuImg2b_Click(DrawingItem::GridPattern);
     }},
    {"Shift Image",
     [](Undo&, Form1& w, FakeServices&) { w.mnuImg1b_Click(DrawingItem::NoneShift); },
     [](Undo& t, Form1&, FakeServices&) { t.drag(1, {{100, 100}, {120, 110}, {140, 130}}); }},
    {"Low-Pass", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::LowPass); }},
    {"High-Pass", [](Undo&, Form1& w, FakeServices&) { w.mnuFT2a_Click(S::HighPass); },
     // one step for the whole radius drag
     [](Undo& t, Form1&, FakeServices&) { t.drag(5, {{140, 128}, {150, 128}, {170, 128}}); }},
    {"Custom Masks", [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::CustomMasks); },
     [](Undo& t, Form1&, FakeServices&) { t.drag(2, {{150, 100}, {160, 110}, {170, 120}}); }},
    {"No Filter", [](Undo&, Form1& w, FakeServices&) { w.mnuFT2a_Click(S::LowPass); },
     [](Undo&, Form1& w, FakeServices&) { w.mnuFT2a_Click(S::NoFilter); }},
    {"Linear Scale", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::LinearScale); }},
    {"Shift [1/2,1/2]", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuNew2a_Click(ReconstructionItem::ShiftHalf); }},
    {"View FT Surface", nullptr,
     [](Undo&, Form1& w, FakeServices&) { w.mnuNew1a_Click(ReconstructionItem::ViewSurface); }},
    {"Swap Phase Sets", nullptr, [](Undo&, Form1& w, FakeServices&) { w.itmOpt_Click(O::SwapPhases); }},
    {"Randomize Phases", nullptr, [](Undo&, Form1& w, FakeServices&) { w.itmOpt_Click(O::RandomizePhases); }},
    {"Randomize Magnitudes", nullptr, [](Undo&, Form1& w, FakeServices&) { w.itmOpt_Click(O::RandomizeMagnitudes); }},
    {"Discard Phases", nullptr, [](Undo&, Form1& w, FakeServices&) { w.itmOpt_Click(O::DiscardPhases); }},
    {"Discard Magnitudes", nullptr, [](Undo&, Form1& w, FakeServices&) { w.itmOpt_Click(O::DiscardMagnitudes); }},
    {"View FT Phases", nullptr, [](Undo&, Form1& w, FakeServices&) { w.itmOpt_Click(O::ViewPhases); }},
    {"Convolution", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuImg2a_Click(I::Convolution); }},
    {"Load Script", nullptr,
     [](Undo& t, Form1& w, FakeServices& f) {
         f.dialogs.chosen.push_back(
             t.scriptFile("TITLE a lesson\nLOAD1 Blur-Kernel.bmp\nLOWPASS 30\nBOTTOM\nHIGHPASS 12\nRNDPHASES\n"));
         w.itmSCR_Click(ScriptsItem::Load);
     }},
    {"Load Image", nullptr,   // a picture dropped on a source panel
     [](Undo& t, Form1& w, FakeServices&) { w.DropPanelFiles(4, {t.image("Blur-Kernel.bmp")}); }},
    {"Shift Image",   // Shift and the arrows: one step up to the release
     nullptr,
     [](Undo& t, Form1&, FakeServices&) {
         for (int i = 0; i < 3; ++i) t.key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
         t.key(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
     }},
    {"Reset", [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::HighPass); },
     [](Undo& t, Form1&, FakeServices&) { t.key(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r")); }},
};

} // namespace

TEST_F(Undo, EachCommandIsOneStepThatUndoAndRedoPutBackExactly)
{
    for (const Command& command : commands) {
        SCOPED_TRACE(command.caption);
        form->close();
        form.reset();
        start();
        if (command.setUp) command.setUp(*this, *form, fakes);
        const int steps = history().undoCount();
        const Seen before = seen();
        command.run(*this, *form, fakes);
        const Seen after = seen();
        ASSERT_NE(after, before);
        ASSERT_EQ(history().undoCount(), steps + 1);
        EXPECT_EQ(history().undoCaption(), QString::fromLatin1(command.caption));

        history().undo();
        EXPECT_EQ(differences(seen(), before), "nothing");
        EXPECT_EQ(history().redoCaption(), QString::fromLatin1(command.caption));
        history().redo();
        EXPECT_EQ(differences(seen(), after), "nothing");
        history().undo();
        EXPECT_EQ(history().undoCount(), steps);
        // The restored engines agree with their panels: computing again
        // gives the same pictures (the status line then says what it computed).
        form->itmOpt_Click(O::RecalculateAll);
        Seen recomputed = seen();
        recomputed.status = before.status;
        EXPECT_EQ(differences(recomputed, before), "nothing");
    }
}

TEST_F(Undo, CommandsThatChangeNothingLeaveNoStep)
{
    const std::function<void()> idle[] = {
        [&] { form->mnuImg2a_Click(I::Paste); },   // nothing on the clipboard
        [&] { form->mnuImg1a_Click(I::Copy); },
        [&] { form->mnuFT1a_Click(S::NoFilter); },   // already the filter
        [&] {
            fakes.dialogs.chosen.push_back(QString());   // the dialog cancelled
            form->mnuImg1a_Click(I::Load);
        },
        [&] { form->itmOpt_Click(O::RecalculateAll); },
        [&] { drag(2, {{40, 40}, {50, 50}}); },   // no filter: no tool on the spectrum
    };
    for (size_t i = 0; i < std::size(idle); ++i) {
        idle[i]();
        EXPECT_EQ(history().undoCount(), 0) << i;
    }
    EXPECT_FALSE(edit().itmEdit[EditItem::Undo]->isEnabled());
}

TEST_F(Undo, ANewStepAfterAnUndoClearsTheRedoSteps)
{
    form->itmOpt_Click(O::RandomizePhases);
    form->mnuFT1a_Click(S::LowPass);
    history().undo();
    history().undo();
    ASSERT_EQ(history().redoCount(), 2);
    history().redo();
    const Seen randomized = seen();
    form->mnuFT2a_Click(S::HighPass);
    EXPECT_EQ(history().redoCount(), 0);
    EXPECT_FALSE(history().canRedo());
    history().redo();   // nothing to redo: nothing happens
    EXPECT_EQ(history().undoCaption(), QStringLiteral("High-Pass"));
    history().undo();
    EXPECT_TRUE(seen() == randomized);
}

TEST_F(Undo, TheFiftyFirstStepDropsTheOldest)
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

TEST_F(Undo, MemoryStaysWithinItsBoundAndTheOldestStepsGoFirst)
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

TEST_F(Undo, FiftyStepsOfBothRowsFitTheDefaultBoundAndTheCountIsHonest)
{
    EXPECT_EQ(history().limits().bytes, int64_t{256} << 20);
#if defined(__GLIBC__)
    const size_t heapBefore = mallinfo2().uordblks;
#endif
    for (int i = 0; i < 50; ++i) {
        form->itmOpt_Click(i % 2 ? O::RandomizePhases : O::SwapPhases);
        form->mnuFT1a_Click(i % 2 ? S::LowPass : S::HighPass);
    }
    EXPECT_EQ(history().undoCount(), 50);
    EXPECT_LE(history().bytes(), history().limits().bytes);
    RecordProperty("bytes_of_fifty_steps", std::to_string(history().bytes()));
#if defined(__GLIBC__)
    // The heap the steps hold is what they say, give or take a quarter.
    const double held = double(mallinfo2().uordblks) - double(heapBefore);
    EXPECT_GT(held, 0.75 * double(history().bytes()));
    EXPECT_LT(held, 1.25 * double(history().bytes()));
#endif
}

TEST_F(Undo, TheEditMenuFollowsFileAndNamesWhatItWouldTakeBack)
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

TEST_F(Undo, CtrlZUndoesCtrlShiftZAndCtrlYRedoAndTheArrowShiftsStay)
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

TEST_F(Undo, CaptionsOfMenuItems)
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
    };
    for (const auto& c : cases) EXPECT_EQ(UndoHistory::captionOfItem(QString::fromLatin1(c.text)), c.caption) << c.text;
}

TEST_F(Undo, TheStartIsWhereUndoingStopsAndAScriptFromAnywhereIsOneStep)
{
    const QString lesson = scriptFile(QStringLiteral("LOAD1 Blur-Kernel.bmp\nHIGHPASS 12\nBOTTOM\nLOWPASS 30\n"));
    form->close();
    form.reset();
    start(true, lesson);
    EXPECT_EQ(form->StartScript, lesson);
    EXPECT_EQ(history().undoCount(), 0);

    const Seen started = seen();
    form->mnuFT1a_Click(S::NoFilter);
    EXPECT_TRUE(form->ReadScript(lesson));
    EXPECT_EQ(history().undoCount(), 2);
    EXPECT_EQ(history().undoCaption(), QStringLiteral("Load Script"));
    history().undo();
    history().undo();
    EXPECT_TRUE(seen() == started);
}

TEST_F(Undo, AWholeLessonUndoesBackToItsStartAndRedoesToItsEnd)
{
    const Seen start = seen();
    for (const Command& command : commands) {
        if (command.setUp) command.setUp(*this, *form, fakes);
        command.run(*this, *form, fakes);
    }
    const Seen end = seen();
    const int steps = history().undoCount();
    ASSERT_GT(steps, 30);
    ASSERT_LE(steps, 50);
    while (history().canUndo()) history().undo();
    EXPECT_EQ(differences(seen(), start), "nothing");
    while (history().canRedo()) history().redo();
    EXPECT_EQ(differences(seen(), end), "nothing");
}
