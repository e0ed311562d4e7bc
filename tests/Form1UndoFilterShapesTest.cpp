// Undo of the filter shapes and the band-pass: a shape chosen and a ring
// dragged are steps that undo and redo put back exactly.
#include "support/UndoFixture.h"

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
