// Paint Mask on the spectrum panels of the real window: the menu choice,
// strokes of the left (erase) and right (restore) buttons with the
// partners, the brush radius by wheel and input box, the outline that
// follows the pointer, and the shading that only the screen shows.
#include "mainwindow/Cursors.h"
#include "mainwindow/undo/UndoHistory.h"
#include "mainwindow/zoom/PanelZoom.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

namespace {

// Turns panel pixels into real mouse and wheel events. Panel 2 is the spectrum of row 1 and panel
// 5 that of row 2; their reconstructions are panels 3 and 6.
class PaintMask : public StartedWindowFixture {
protected:
    // Mouse events at panel pixel positions (the panel has a 1-pixel frame).
    static QPoint at(int x, int y) { return QPoint(x + 1, y + 1); }
    PanelWidget* view(int panel) const { return form->panelView(panel); }
    void press(int panel, QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(view(panel), button, modifiers, at(p.x(), p.y()));
    }
    void move(int panel, QPoint p) { QTest::mouseMove(view(panel), at(p.x(), p.y())); }
    void release(int panel, QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(view(panel), button, {}, at(p.x(), p.y()));
    }
    // Presses at the first point, moves through the others and releases at the last. A way of one
    // point is a single dab without a move; an empty way is not allowed, since front() and back()
    // need an element.
    void stroke(int panel, const std::vector<QPoint>& way, Qt::MouseButton button = Qt::LeftButton)
    {
        press(panel, way.front(), button);
        for (size_t k = 1; k < way.size(); ++k) move(panel, way[k]);
        release(panel, way.back(), button);
    }
    void wheel(int panel, QPoint p, int notches)
    {
        const QPointF position = at(p.x(), p.y());
        // Qt counts 120 units of angle for one notch, so notches = -3 gives -360. The event is
        // sent, not posted, so its effect can be checked as soon as wheel() returns.
        QWheelEvent event(position, view(panel)->mapToGlobal(position), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(panel), &event);
    }
    QString status() const { return form->statusLine().lbSTB[2]->text(); }
    // Refers to the live mask, so each call sees the latest strokes. A test that needs an earlier
    // state has to copy it into a PaintedMask of its own.
    const PaintedMask& mask1() const { return form->cImg1().paintedMask; }
};

} // namespace

TEST_F(PaintMask, TheChoiceStandsAtPlaceTwentyAndIsExclusiveWithTheOtherFilters)
{
    for (QMenu* menu : {form->mnuFT1(), form->mnuFT2()}) {
        // Place 20 counts from zero, so the menu needs at least 21 entries; without this stop,
        // at(20) would reach past the end of the list.
        ASSERT_GT(menu->actions().size(), 20);
        QAction* item = menu->actions().at(20);
        EXPECT_EQ(item->text(), QStringLiteral("Paint Mask"));
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        EXPECT_TRUE(menu->actions().at(18)->isSeparator());
    }
    EXPECT_EQ(form->mnuFT1a()[SpectrumItem::PaintMask], form->mnuFT1()->actions().at(20));

    // Low-pass goes first so that Paint Mask has a choice to push out: its mark and its flag must
    // both go. Custom Masks then pushes out Paint Mask in the same way further down.
    form->mnuFT1a()[SpectrumItem::LowPass]->trigger();
    form->mnuFT1a()[SpectrumItem::PaintMask]->trigger();
    const auto& items = form->mnuFT1a();
    for (SpectrumItem other : {SpectrumItem::NoFilter, SpectrumItem::LowPass, SpectrumItem::HighPass, SpectrumItem::CustomMasks})
        EXPECT_FALSE(items[other]->isChecked()) << int(other);
    EXPECT_TRUE(items[SpectrumItem::PaintMask]->isChecked());
    EXPECT_TRUE(form->cImg1().FilterOn && form->cImg1().FilterPainted);
    EXPECT_FALSE(form->cImg1().FilterLowPass || form->cImg1().FilterRadial);
    EXPECT_EQ(status(), QStringLiteral(" (Painted mask)"));
    EXPECT_EQ(view(2)->cursor().shape(), cursors(5).shape());
    EXPECT_FALSE(form->mnuFT2a()[SpectrumItem::PaintMask]->isChecked());   // the other row keeps its own

    form->mnuFT1a()[SpectrumItem::CustomMasks]->trigger();
    EXPECT_FALSE(items[SpectrumItem::PaintMask]->isChecked());
    EXPECT_TRUE(items[SpectrumItem::CustomMasks]->isChecked());
    EXPECT_FALSE(form->cImg1().FilterPainted);
}

TEST_F(PaintMask, TheLeftButtonErasesAlongTheStrokeWithThePartnersAndTheReconstructionFollowsEachMove)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    ASSERT_EQ(form->cImg1().paintedMask.count(), 0);
    QImage reconstruction = form->pb3().image().copy();
    press(2, {100, 60});
    EXPECT_TRUE(mask1().erased(100, 60));
    EXPECT_NE(form->pb3().image(), reconstruction);
    for (QPoint p : {QPoint(130, 60), QPoint(160, 60)}) {
        // Taken anew before each move, so that every single move has to change the reconstruction,
        // not just the stroke as a whole.
        reconstruction = form->pb3().image().copy();
        move(2, p);
        EXPECT_NE(form->pb3().image(), reconstruction) << p.x();
    }
    release(2, {160, 60});
    // The whole way, with the default radius 8, and its partner about the
    // zero frequency's position (127, 127): x -> 254 - x, y -> 254 - y.
    for (int x = 100; x <= 160; x += 5) {
        // The moves are 30 pixels apart and the brush reaches 8, so x = 115, which is 15 from both
        // 100 and 130, is erased only if the stroke joins its points. Across the stroke, 60 + 8 =
        // 68 is the last row erased and 69 is not; their partners are 254 - 68 = 186 and 254 - 69
        // = 185.
        EXPECT_TRUE(mask1().erased(x, 60)) << x;
        EXPECT_TRUE(mask1().erased(x, 68)) << x;
        EXPECT_TRUE(mask1().erased(254 - x, 194)) << x;
        EXPECT_TRUE(mask1().erased(254 - x, 186)) << x;
        EXPECT_FALSE(mask1().erased(x, 69)) << x;
        EXPECT_FALSE(mask1().erased(254 - x, 185)) << x;
    }
    // 91 is 9 pixels left of the first point, one more than the radius.
    EXPECT_FALSE(mask1().erased(91, 60));
    EXPECT_EQ(status(), QStringLiteral(" (Painted mask)"));
    EXPECT_FALSE(form->cImg2().FilterPainted);

    // A move without a button paints nothing.
    const int count = mask1().count();
    move(2, {40, 200});
    EXPECT_EQ(mask1().count(), count);
}

TEST_F(PaintMask, TheRightButtonRestoresWithThePartnersAndLeavesThePanelMenuToCtrl)
{
    form->mnuFT2a_Click(SpectrumItem::PaintMask);
    const QImage unpainted = form->pb6().image().copy();
    stroke(5, {{100, 60}, {140, 60}});
    const PaintedMask& mask = form->cImg2().paintedMask;
    // This stroke starts at 130 and reaches back to 130 - 8 = 122, so 121 is the last column that
    // stays erased. At the other end it goes past 148, where the first stroke ended (140 + 8).
    stroke(5, {{130, 60}, {150, 60}}, Qt::RightButton);
    EXPECT_FALSE(form->mnuFT2()->isVisible());
    for (int x : {122, 130, 140, 148}) {
        EXPECT_FALSE(mask.erased(x, 60)) << x;
        EXPECT_FALSE(mask.erased(254 - x, 194)) << x;
    }
    for (int x : {100, 110, 121}) {
        EXPECT_TRUE(mask.erased(x, 60)) << x;
        EXPECT_TRUE(mask.erased(254 - x, 194)) << x;
    }
    // Restoring all of it brings the unfiltered reconstruction back.
    stroke(5, {{90, 60}, {140, 60}}, Qt::RightButton);
    // From 90 to 140 the brush covers 82 to 148, which takes in everything the first stroke erased
    // (92 to 148). The match below is pixel for pixel, so an empty mask must filter nothing at
    // all.
    EXPECT_TRUE(mask.empty());
    EXPECT_EQ(form->pb6().image(), unpainted);

    // With Ctrl the right button opens the panel menu, and restores nothing.
    press(5, {100, 60}, Qt::RightButton, Qt::ControlModifier);
    EXPECT_TRUE(form->mnuFT2()->isVisible());
    // An open popup menu takes the mouse and keyboard, so it is closed before the test ends.
    form->mnuFT2()->hide();
}

TEST_F(PaintMask, TheWheelAndTheInputBoxSetTheRadius)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    Row& row = form->rowOf(1);
    EXPECT_EQ(row.brush.radius, 8.0f);
    // One notch changes the radius by one pixel and the result is held within 0 to 100: 8 + 2 =
    // 10, 10 - 3 = 7, then 7 - 20 stops at 0 and 0 + 300 at 100.
    wheel(2, {60, 60}, 2);
    EXPECT_EQ(row.brush.radius, 10.0f);
    wheel(2, {60, 60}, -3);
    EXPECT_EQ(row.brush.radius, 7.0f);
    wheel(2, {60, 60}, -20);
    EXPECT_EQ(row.brush.radius, 0.0f);
    wheel(2, {60, 60}, 300);
    EXPECT_EQ(row.brush.radius, 100.0f);

    // The middle button asks; answers that are not a radius get a message.
    const struct {
        // No value stands for a cancelled box, which must keep the radius without a message; text
        // that is refused keeps it with one.
        std::optional<QString> typed;
        float radius;
        bool message;
    } cases[] = {{QStringLiteral(" 12,5 "), 12.5f, false}, {QStringLiteral("abc"), 12.5f, true},
                 {QStringLiteral("150"), 12.5f, true},     {QStringLiteral("-1"), 12.5f, true},
                 {std::nullopt, 12.5f, false},             {QStringLiteral("3"), 3.0f, false}};
    // The cases share one brush, so their order matters: the refused and cancelled ones expect the
    // 12.5 set by the first, and the last leaves the radius 3 that the dab at the end uses. The
    // first case also shows that blanks around the number and a decimal comma are accepted.
    for (const auto& c : cases) {
        fakes.prompts.messages.clear();
        fakes.prompts.inputs.clear();
        fakes.prompts.typed = {c.typed};
        press(2, {60, 60}, Qt::MiddleButton);
        release(2, {60, 60}, Qt::MiddleButton);
        // The press asks and the release must not ask again, so a whole middle click gives exactly
        // one box.
        ASSERT_EQ(fakes.prompts.inputs.size(), 1u);
        EXPECT_EQ(fakes.prompts.inputs[0].title, QStringLiteral("Paint Mask"));
        EXPECT_TRUE(fakes.prompts.inputs[0].prompt.startsWith(QStringLiteral("Enter new Brush Radius")));
        EXPECT_EQ(row.brush.radius, c.radius) << c.typed.value_or("cancelled").toStdString();
        EXPECT_EQ(fakes.prompts.messages.size(), c.message ? 1u : 0u) << c.typed.value_or("cancelled").toStdString();
    }
    // This is the box of the last case, opened while 12.5 was still in force. The value is shown
    // with a point although it was typed with a comma.
    EXPECT_TRUE(fakes.prompts.inputs[0].prompt.endsWith(QStringLiteral("Current value = 12.5")));
    EXPECT_TRUE(mask1().empty());   // asking paints nothing

    // The radius in force is the brush's.
    stroke(2, {{60, 60}});
    // With radius 3 the pixel 3 to the right is still inside and the one 4 to the right is not.
    // (63, 62) is out as well, because 3^2 + 2^2 = 13 is more than 9.
    EXPECT_TRUE(mask1().erased(63, 60));
    EXPECT_FALSE(mask1().erased(64, 60));
    EXPECT_TRUE(mask1().erased(62, 62));   // 2^2 + 2^2 <= 3^2
    EXPECT_FALSE(mask1().erased(63, 62));
}

TEST_F(PaintMask, TheOutlineFollowsThePointerAndGoesWhenItLeavesOrAnotherFilterIsChosen)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    // A reference to the panel's own circle, so each check below reads its state after the latest
    // event. Choosing the filter does not show it yet; that takes a pointer move.
    const OverlayCircle& outline = view(2)->pointerCircle;
    EXPECT_FALSE(outline.visible);
    move(2, {50, 70});
    EXPECT_TRUE(outline.visible);
    // The square is 2 * 8 + 1 = 17 wide and starts at 50 - 8 = 42 and 70 - 8 = 62. The odd width
    // puts its centre in the middle of the pixel, which is why the next centre is 90.5 and not 90.
    EXPECT_EQ(outline.bounds, QRectF(42, 62, 17, 17));   // about pixel (50, 70), radius 8
    move(2, {90, 30});
    EXPECT_EQ(outline.bounds.center(), QPointF(90.5, 30.5));
    wheel(2, {90, 30}, 2);
    // The wheel resizes the outline without a pointer move: radius 10 gives 90 - 10 = 80, 30 - 10
    // = 20 and a width of 21.
    EXPECT_EQ(outline.bounds, QRectF(80, 20, 21, 21));
    // The leave event is sent by hand, because the simulated pointer stays on the panel.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view(2), &leave);
    EXPECT_FALSE(outline.visible);

    move(2, {95, 30});   // QTest sends no move to the place the pointer is at
    ASSERT_TRUE(outline.visible);
    form->mnuFT1a_Click(SpectrumItem::LowPass);
    // The outline must go with the choice itself, not with the next move, and later moves must not
    // bring it back.
    EXPECT_FALSE(outline.visible);
    move(2, {100, 30});
    EXPECT_FALSE(outline.visible);
    EXPECT_EQ(form->rowOf(1).brush.radius, 10.0f);   // the radius stays with the row
}

TEST_F(PaintMask, TheShadingIsOnScreenOnlyNeverInASavedOrCopiedPicture)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    const QImage spectrum = form->pb2().image().copy();
    stroke(2, {{60, 60}, {80, 60}});
    // The stroke leaves the panel's picture alone. The shading is a separate image with alpha:
    // seen over the stroke and over its partner at (184, 194), and fully clear at (70, 80), 20
    // pixels below the way.
    EXPECT_EQ(form->pb2().image(), spectrum);
    ASSERT_FALSE(view(2)->shading.isNull());
    EXPECT_NE(qAlpha(view(2)->shading.pixel(70, 60)), 0);
    EXPECT_NE(qAlpha(view(2)->shading.pixel(254 - 70, 194)), 0);
    EXPECT_EQ(qAlpha(view(2)->shading.pixel(70, 80)), 0);
    // grab() draws the whole widget with its frame, so its pixels are looked up through at(). An
    // unshaded pixel must still have exactly the spectrum's colour.
    const QImage screen = view(2)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(screen.pixel(at(70, 60)), spectrum.pixel(70, 60));
    EXPECT_EQ(screen.pixel(at(70, 80)), spectrum.pixel(70, 80));

    const QString saved = home.filePath(QStringLiteral("spectrum.bmp"));
    form->SavePanelImage(2, saved);
    // QImage's comparison looks at the format too, so the file read back is converted first;
    // otherwise equal pixels could count as different.
    EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB32), spectrum);
    form->CopyPanelImage(2);
    EXPECT_EQ(fakes.clipboard.picture().convertToFormat(QImage::Format_RGB32), spectrum);
    // A new spectrum drawing keeps the shading over it.
    form->mnuFT1a_Click(SpectrumItem::Transform);
    EXPECT_NE(qAlpha(view(2)->shading.pixel(70, 60)), 0);

    // Leaving the filter drops the shading image altogether, and the screen shows the bare
    // spectrum where the stroke was.
    form->mnuFT1a_Click(SpectrumItem::NoFilter);
    EXPECT_TRUE(view(2)->shading.isNull());
    EXPECT_EQ(view(2)->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(at(70, 60)), spectrum.pixel(70, 60));
}

TEST_F(PaintMask, WithoutAutoCalculateAStrokeWaitsForTheInverseTransform)
{
    form->itmOpt_Click(OptionsItem::AutoCalculate);
    ASSERT_FALSE(form->AutoCalculate);
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    const QImage before = form->pb3().image().copy();
    stroke(2, {{100, 60}, {140, 60}});
    // The mask takes the stroke at once; only the reconstruction waits. The inverse transform
    // chosen from the menu then has to use that mask.
    EXPECT_TRUE(mask1().erased(120, 60));
    EXPECT_EQ(form->pb3().image(), before);
    form->mnuNew1a_Click(ReconstructionItem::InverseTransform);
    EXPECT_NE(form->pb3().image(), before);
}

TEST_F(PaintMask, EachStrokeIsOneUndoStepThatBringsBackTheMaskItsShadingAndThePanels)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    const QImage unpainted = form->pb3().image().copy();
    stroke(2, {{100, 60}, {120, 60}, {140, 60}});
    // A copy, not a reference, because the second stroke and the undo steps change the live mask.
    const PaintedMask first = mask1();
    const QImage once = form->pb3().image().copy();
    stroke(2, {{60, 200}, {90, 200}});
    EXPECT_EQ(form->undo().undoCaption(), QStringLiteral("Paint Mask"));

    // Takes back the second stroke alone: the shading at (75, 200) goes while that of the first
    // stroke at (110, 60) stays. The first stroke had two moves and still goes in one step.
    form->undo().undo();
    EXPECT_EQ(mask1(), first);
    EXPECT_EQ(form->pb3().image(), once);
    EXPECT_EQ(qAlpha(view(2)->shading.pixel(75, 200)), 0);
    EXPECT_NE(qAlpha(view(2)->shading.pixel(110, 60)), 0);
    form->undo().undo();
    EXPECT_TRUE(mask1().empty());
    EXPECT_EQ(form->pb3().image(), unpainted);
    EXPECT_EQ(qAlpha(view(2)->shading.pixel(110, 60)), 0);
    // The choice itself is the step before; after it, No Filter and no brush.
    form->undo().undo();
    EXPECT_FALSE(form->cImg1().FilterPainted);
    EXPECT_EQ(form->rowOf(1).spectrumTool(), nullptr);

    // Three steps were undone and two are redone: the choice of Paint Mask, then the first stroke.
    // The second stroke stays undone, so the mask must equal the copy taken after the first.
    form->undo().redo();
    form->undo().redo();
    EXPECT_EQ(mask1(), first);
    EXPECT_NE(qAlpha(view(2)->shading.pixel(110, 60)), 0);
    ASSERT_NE(form->rowOf(1).spectrumTool(), nullptr);
    EXPECT_TRUE(form->rowOf(1).spectrumTool()->takesWholeMouse());   // the brush is back
    // Runs over the whole first stroke again, which shows that the brush brought back by redo
    // really works on the mask brought back with it.
    stroke(2, {{100, 60}, {140, 60}}, Qt::RightButton);
    EXPECT_TRUE(mask1().empty());
}

TEST_F(PaintMask, AtEveryZoomTheBrushPaintsThePanelPixelsItPaintsAt1xAndTheShadingShowsThere)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    stroke(2, {{100, 60}, {140, 60}});
    // The mask painted at normal size is the yardstick for both zooms.
    const PaintedMask atOne = mask1();
    const QImage spectrum = form->pb2().image().copy();
    for (ZoomChoice choice : {ZoomChoice::OneAndHalf, ZoomChoice::Two}) {
        form->zoom().items[static_cast<int>(choice)]->trigger();
        form->mnuFT1a_Click(SpectrumItem::PaintMask);   // an empty painting
        PanelWidget* panel = view(2);
        const double zoom = panel->zoom();
        SCOPED_TRACE(zoom);
        // Without real scaling the rest of the loop would only repeat the stroke at normal size.
        ASSERT_GT(zoom, 1);
        // The window pixel in the middle of those that show picture pixel x.
        const auto middle = [zoom](int x) {
            // The mean of the first and last window pixel, with the 1 for the frame. At a zoom of
            // 2, picture pixel 100 covers 200 and 201, in the window 201 and 202, and (1 + 200 +
            // 202) / 2 gives 201.
            return (1 + static_cast<int>(std::ceil(x * zoom - 0.5)) + static_cast<int>(std::ceil((x + 1) * zoom - 0.5))) / 2;
        };
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(middle(100), middle(60)));
        QTest::mouseMove(panel, QPoint(middle(140), middle(60)));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(middle(140), middle(60)));
        EXPECT_EQ(mask1(), atOne);
        // The outline ends about pixel (140, 60): 140 - 8 = 132, 60 - 8 = 52 and 17 wide, whatever
        // the zoom.
        EXPECT_EQ(panel->pointerCircle.bounds, QRectF(132, 52, 17, 17));   // in panel pixels

        const QImage screen = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_NE(screen.pixel(middle(120), middle(60)), spectrum.pixel(120, 60));
        EXPECT_NE(screen.pixel(middle(254 - 120), middle(194)), spectrum.pixel(254 - 120, 194));
        EXPECT_EQ(screen.pixel(middle(120), middle(80)), spectrum.pixel(120, 80));
        EXPECT_EQ(form->pb2().image(), spectrum);
    }
}

TEST_F(PaintMask, AStrokeThatChangesNoCoefficientLeavesNoStepWhateverThePointerReadOutShows)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    stroke(2, {{100, 60}, {140, 60}});
    // Counted after a stroke that did change the mask; neither of the two below may add to it.
    const int steps = form->undo().undoCount();
    const PaintedMask painted = mask1();
    const QString readOut = form->statusLine().lbSTB[1]->text();

    // Over the same way again, and restoring where nothing is erased: the
    // mask stays, only the read-out of the pointer's place changes.
    stroke(2, {{110, 60}, {130, 60}});
    // The read-out did change, so a step kept for any difference in the window's state would show
    // up in the count below.
    EXPECT_NE(form->statusLine().lbSTB[1]->text(), readOut);
    stroke(2, {{40, 200}, {60, 210}}, Qt::RightButton);
    EXPECT_EQ(mask1(), painted);
    EXPECT_EQ(form->undo().undoCount(), steps);
}

TEST_F(PaintMask, ADoubleClickIsTwoDabsThatKeepTheSpectrumWhileOtherFiltersKeepItsTransform)
{
    // Swapped phases make row 1's spectrum differ from the transform of its own picture, so cell
    // (3, 5) tells whether a double click has computed it again.
    form->itmOpt_Click(OptionsItem::SwapPhases);
    const auto cell = [this](int x, int y) { return form->cImg1().spectrum()(x, y).Im; };
    const float swapped = cell(3, 5);
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    QTest::mouseDClick(view(2), Qt::LeftButton, {}, at(200, 40));
    EXPECT_TRUE(mask1().erased(200, 40));
    // The partner of (200, 40) is (254 - 200, 254 - 40) = (54, 214).
    EXPECT_TRUE(mask1().erased(254 - 200, 214));
    EXPECT_EQ(cell(3, 5), swapped);   // the row's swapped phases stay
    EXPECT_EQ(form->undo().undoCaption(), QStringLiteral("Paint Mask"));

    // With another filter the double click still computes the row's own spectrum.
    form->mnuFT1a_Click(SpectrumItem::LowPass);
    QTest::mouseDClick(view(2), Qt::LeftButton, {}, at(200, 40));
    // The cell no longer holds the swapped value, and the latest undo step is now the transform
    // instead of the painting.
    EXPECT_NE(cell(3, 5), swapped);
    EXPECT_EQ(form->undo().undoCaption(), QStringLiteral("Fourier Transform"));
}
