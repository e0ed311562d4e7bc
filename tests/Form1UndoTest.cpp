// Undo and redo through the real window: every kind of command undone and
// redone to the exact panels, status line, filters and marks, alone and as
// a whole lesson; no step for what changes nothing; what a new step does to
// the redo steps; scripts and the start.
#include "mainwindow/mixing/MixDialog.h"
#include "mainwindow/mixing/SpectrumMixer.h"
#include "support/UndoFixture.h"

#include <QSlider>

#include <functional>

namespace {

using Undo = UndoFixture;

// A command of the table: what is set up first (its own steps), the
// command, and the caption its step takes.
struct Command {
    // The caption is compared with the history's own. It need not be unique in the table, since
    // several commands can be reached in more than one way.
    const char* caption;
    // This may be null, which makes an empty function, so it has to be tested before it is called.
    // Steps made here are not counted as the command's.
    std::function<void(Undo&, Form1&, FakeServices&)> setUp;
    // This must change something that seen() records and add exactly one step, however many
    // gestures, keys or previews it takes.
    std::function<void(Undo&, Form1&, FakeServices&)> run;
};

using O = OptionsItem;
using S = SpectrumItem;
using I = ImageItem;

// The order matters: one test gives each entry a fresh window, but the whole lesson runs them one
// after another on the same window. The steps of a new entry, its set-up included, also count
// towards the limit of 50 checked there.
const Command commands[] = {
    {"Load Image", nullptr,
     [](Undo& t, Form1& w, FakeServices& f) {
         // The answer is queued before the command runs, because the dialog takes it while the
         // command is being carried out.
         f.dialogs.chosen.push_back(t.image("Blur-Kernel.bmp"));
         w.mnuImg1a_Click(I::Load);
     }},
    {"Reload Image", [](Undo&, Form1& w, FakeServices&) { w.mnuImg2a_Click(I::New); },
     [](Undo&, Form1& w, FakeServices&) { w.mnuImg2a_Click(I::Reload); }},
    {"Paste Image", nullptr,
     [](Undo&, Form1& w, FakeServices& f) {
         // The picture is smaller than the panel's 256 x 256, so what undo has to take back is
         // more than a change of equal size.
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
         // The three points are one drag that sets the first vector; the single point after it is
         // a click that sets the second and completes the step.
         t.drag(4, {{100, 100}, {110, 100}, {120, 100}});
         t.drag(4, {{100, 121}});
     }},
    {"Grid Pattern", nullptr,
     [](Undo&, Form1& w, FakeServices& f) {
         // The typed answer has to be waiting before the menu item asks for it.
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
         // The script loads a picture, sets a filter on each row and changes the phases, yet the
         // history may show only one step for all of it.
         f.dialogs.chosen.push_back(
             t.scriptFile("TITLE a lesson\nLOAD1 Blur-Kernel.bmp\nLOWPASS 30\nBOTTOM\nHIGHPASS 12\nRNDPHASES\n"));
         w.itmSCR_Click(ScriptsItem::Load);
     }},
    {"Load Image", nullptr,   // a picture dropped on a source panel
     [](Undo& t, Form1& w, FakeServices&) { w.DropPanelFiles(4, {t.image("Blur-Kernel.bmp")}); }},
    {"Shift Image",   // Shift and the arrows: one step up to the release
     nullptr,
     [](Undo& t, Form1&, FakeServices&) {
         // The key goes down three times without coming up, as when it is held and repeats; the
         // release then closes the step.
         for (int i = 0; i < 3; ++i) t.key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
         t.key(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
     }},
    {"Reset", [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::HighPass); },
     [](Undo& t, Form1&, FakeServices&) { t.key(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r")); }},
    {"Gaussian", [](Undo&, Form1& w, FakeServices&) { w.mnuFT2a_Click(S::LowPass); },
     [](Undo&, Form1& w, FakeServices&) { w.filterShapeMenuClicked(w.rowOf(4), FilterShapeItem::Gaussian); }},
    {"Butterworth",   // the order changed: the attenuation made again
     [](Undo&, Form1& w, FakeServices& f) {
         // The set-up leaves a high-pass of order 2. The command then changes only the order, to
         // 7, while the shape stays Butterworth, so undo has to bring back the order and not just
         // the kind of shape.
         w.mnuFT1a_Click(S::HighPass);
         f.prompts.typed.push_back(QStringLiteral("2"));
         w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Butterworth);
     },
     [](Undo&, Form1& w, FakeServices& f) {
         f.prompts.typed.push_back(QStringLiteral("7"));
         w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Butterworth);
     }},
    {"Band-Pass", nullptr, [](Undo&, Form1& w, FakeServices&) { w.mnuFT2a_Click(S::BandPass); }},
    {"Band-Pass",   // the outer edge dragged, the shading and the ring following
     [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::BandPass); },
     [](Undo& t, Form1&, FakeServices&) { t.drag(2, {{150, 128}, {160, 128}, {175, 128}}); }},
    {"Window Hann", nullptr, [](Undo&, Form1& w, FakeServices&) { w.options().itmOptWindow[1]->trigger(); }},
    {"View Difference", [](Undo&, Form1& w, FakeServices&) { w.mnuFT1a_Click(S::LowPass); },
     [](Undo&, Form1& w, FakeServices&) { w.mnuNew1a_Click(ReconstructionItem::ViewDifference); }},
    {"Mix Magnitudes and Phases",   // the sliders' previews and OK: one step
     nullptr,
     [](Undo&, Form1& w, FakeServices&) {
         // The command returns while the dialog is still open, which is why the sliders can be
         // moved in the lines after it.
         w.itmOpt_Click(O::MixSpectra);
         w.mixer().dialog()->phaseSlider()->setValue(40);
         w.mixer().dialog()->magnitudeSlider()->setValue(70);
         // The phase slider moves twice, to 40 and then to 55, so a step for each preview would
         // show up as a wrong count.
         w.mixer().dialog()->phaseSlider()->setValue(55);
         w.mixer().dialog()->accept();
     }},
};

} // namespace

TEST_F(Undo, EachCommandIsOneStepThatUndoAndRedoPutBackExactly)
{
    for (const Command& command : commands) {
        SCOPED_TRACE(command.caption);
        // Each command gets a new window, so that no picture, filter or step of an earlier entry
        // can hide a fault in this one.
        form->close();
        form.reset();
        start();
        if (command.setUp) command.setUp(*this, *form, fakes);
        // The count and the state are taken after the set-up, so that they are the point to which
        // a single undo must return.
        const int steps = history().undoCount();
        const Seen before = seen();
        command.run(*this, *form, fakes);
        const Seen after = seen();
        // A command without a visible effect would make the checks of undo and redo below pass
        // without testing anything, so the entry has to change something first.
        ASSERT_NE(after, before);
        ASSERT_EQ(history().undoCount(), steps + 1);
        EXPECT_EQ(history().undoCaption(), QString::fromLatin1(command.caption));

        // Undo is checked against the state before the command and redo against the state after
        // it. differences() gives "nothing" for equal states and otherwise text that shows in the
        // failure.
        history().undo();
        EXPECT_EQ(differences(seen(), before), "nothing");
        EXPECT_EQ(history().redoCaption(), QString::fromLatin1(command.caption));
        history().redo();
        EXPECT_EQ(differences(seen(), after), "nothing");
        // The second undo shows that a redone step can be taken back again, and it leaves the
        // restored state for the recalculation below.
        history().undo();
        EXPECT_EQ(history().undoCount(), steps);
        // The restored engines agree with their panels: computing again
        // gives the same pictures (the status line then says what it computed).
        form->itmOpt_Click(O::RecalculateAll);
        Seen recomputed = seen();
        // Only the status text is taken from the earlier state; the panels and the rest of what
        // seen() records must still match by themselves.
        recomputed.status = before.status;
        EXPECT_EQ(differences(recomputed, before), "nothing");
    }
}

TEST_F(Undo, CommandsThatChangeNothingLeaveNoStep)
{
    // The entries run one after another on the same window, so the count must stay at 0 throughout
    // and a step from any of them would fail from there on.
    const std::function<void()> idle[] = {
        [&] { form->mnuImg2a_Click(I::Paste); },   // nothing on the clipboard
        [&] { form->mnuImg1a_Click(I::Copy); },
        [&] { form->mnuFT1a_Click(S::NoFilter); },   // already the filter
        [&] {
            // An empty path is what a cancelled file dialog gives back.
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
    // With no step to take back, the menu item must be disabled too, not only the count be 0.
    EXPECT_FALSE(edit().itmEdit[EditItem::Undo]->isEnabled());
}

TEST_F(Undo, ANewStepAfterAnUndoClearsTheRedoSteps)
{
    // Two steps are made and both undone, which leaves two to redo. One redo then leaves one on
    // each side, and the new High-Pass step drops the Low-Pass that was still waiting.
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
    // Undoing the new step leads to the randomized phases, the state it was made from, and not to
    // the dropped Low-Pass.
    history().undo();
    EXPECT_TRUE(seen() == randomized);
}

TEST_F(Undo, TheStartIsWhereUndoingStopsAndAScriptFromAnywhereIsOneStep)
{
    const QString lesson = scriptFile(QStringLiteral("LOAD1 Blur-Kernel.bmp\nHIGHPASS 12\nBOTTOM\nLOWPASS 30\n"));
    form->close();
    form.reset();
    // The script is given as the command line, so it runs as part of the start and is not an
    // action of the user.
    start(true, lesson);
    EXPECT_EQ(form->StartScript, lesson);
    // What the start script did cannot be undone: its result is the state at which undoing ends.
    EXPECT_EQ(history().undoCount(), 0);

    const Seen started = seen();
    // The script left a high-pass on the first row, so choosing no filter is a real change here
    // and makes the first step.
    form->mnuFT1a_Click(S::NoFilter);
    // The script is read directly and not through the menu, and still makes one step with the
    // caption of the menu item. Together with the filter that makes two.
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
        // The set-ups are part of the lesson here, so their steps are undone and redone along with
        // those of the commands.
        if (command.setUp) command.setUp(*this, *form, fakes);
        command.run(*this, *form, fakes);
    }
    const Seen end = seen();
    const int steps = history().undoCount();
    // The lower limit makes sure that most commands really left a step when run in a row.
    ASSERT_GT(steps, 30);
    // The history keeps 50 steps. With one more, the oldest would be dropped, and undoing would
    // end at a state after the start instead of at the start.
    ASSERT_LE(steps, 50);
    while (history().canUndo()) history().undo();
    EXPECT_EQ(differences(seen(), start), "nothing");
    while (history().canRedo()) history().redo();
    // Redoing everything must arrive at the very same end, random phases included, so the steps
    // have to put back stored results and not run the commands again.
    EXPECT_EQ(differences(seen(), end), "nothing");
}
