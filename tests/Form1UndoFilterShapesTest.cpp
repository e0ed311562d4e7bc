// Undo of the filter shapes and the band-pass: a shape chosen and a ring
// dragged are steps that undo and redo put back exactly.
#include "support/UndoFixture.h"

#include <functional>

namespace {

using UndoShapes = UndoFixture;

} // namespace

TEST_F(UndoShapes, AShapeAndABandPassDragAreStepsOfTheirOwn)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    const Seen ideal = seen();
    w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Gaussian);
    EXPECT_EQ(history().undoCaption(), QStringLiteral("Gaussian"));
    const Seen gaussian = seen();
    ASSERT_NE(gaussian, ideal);

    fakes.prompts.typed = {QStringLiteral("3")};
    w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Butterworth);
    EXPECT_EQ(history().undoCaption(), QStringLiteral("Butterworth"));
    history().undo();
    EXPECT_EQ(seen(), gaussian) << differences(seen(), gaussian);
    EXPECT_EQ(w.cImg1().FilterShapeKind, FilterShape::Gaussian);
    history().undo();
    EXPECT_EQ(seen(), ideal) << differences(seen(), ideal);
    EXPECT_TRUE(w.rowOf(1).menus.filterShapeItems[FilterShapeItem::Ideal]->isChecked());
    history().redo();
    EXPECT_EQ(seen(), gaussian) << differences(seen(), gaussian);

    w.mnuFT1a_Click(SpectrumItem::BandPass);
    const Seen ring = seen();
    drag(2, {QPoint(128 + 12, 128), QPoint(128 + 4, 128)});   // the inner edge alone
    ASSERT_EQ(w.cImg1().FilterInnerRadius, 4.0f);
    history().undo();
    EXPECT_EQ(w.cImg1().FilterInnerRadius, 10.0f);
    EXPECT_EQ(seen(), ring) << differences(seen(), ring);
}

// The engine copy a step keeps has no attenuation table: after a restore
// the table must be that of the restored filter, so that computing again
// gives the very panels the step put back, after undo and after redo.
TEST_F(UndoShapes, ComputingAgainAfterUndoAndRedoGivesTheRestoredPanels)
{
    Form1& w = *form;
    const std::function<void()> steps[] = {
        [&] {
            fakes.prompts.typed = {QStringLiteral("6")};
            w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Butterworth);
        },
        [&] { drag(2, {QPoint(128 + 30, 128), QPoint(128 + 44, 128)}); },   // the outer edge
    };
    const std::function<void()> setUps[] = {
        [&] {
            w.mnuFT1a_Click(SpectrumItem::HighPass);
            fakes.prompts.typed = {QStringLiteral("2")};
            w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Butterworth);
        },
        [&] {
            w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Gaussian);
            w.mnuFT1a_Click(SpectrumItem::BandPass);
        },
    };
    const auto recomputed = [&] {
        w.cImg1().runFOURN(0, 0);
        return seen();
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        setUps[i]();
        const Seen before = seen();
        steps[i]();
        const Seen after = seen();
        ASSERT_NE(after.shown[2], before.shown[2]) << "the reconstruction follows the attenuation";
        history().undo();
        EXPECT_EQ(differences(seen(), before), "nothing");
        EXPECT_EQ(differences(recomputed(), before), "nothing");
        history().redo();
        EXPECT_EQ(differences(seen(), after), "nothing");
        EXPECT_EQ(differences(recomputed(), after), "nothing");
    }
}
