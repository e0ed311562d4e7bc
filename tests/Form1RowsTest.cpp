// The two rows of the real window: panel numbers find the parts of their
// row, and choosing a filter installs the mouse tool of that row's spectrum
// panel only.
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/tools/FilterTools.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <stdexcept>

namespace {

class Rows : public WindowFixture {
protected:
    void SetUp() override { start(); }
};

} // namespace

TEST_F(Rows, PanelNumbersFindThePartsOfTheirRow)
{
    Form1& w = *form;
    const struct {
        int panel, row;
        Row::Place place;
    } cases[] = {{1, 1, Row::Source}, {2, 1, Row::Spectrum}, {3, 1, Row::Reconstruction},
                 {4, 2, Row::Source}, {5, 2, Row::Spectrum}, {6, 2, Row::Reconstruction}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Row& row = w.rowOf(c.panel);
        EXPECT_EQ(row.number, c.row);
        EXPECT_EQ(row.panelNumber(c.place), c.panel);
        EXPECT_EQ(&w.panel(c.panel), &row.surface(c.place));
        EXPECT_EQ(&w.panelView(c.panel)->surface(), &w.panel(c.panel));
        EXPECT_EQ(w.panelView(c.panel)->parentWidget(), w.frame(c.panel));
        EXPECT_EQ(&w.rowEngine(c.panel), &row.engine);
    }
    // The engines draw on their own row's panels.
    EXPECT_EQ(w.cImg1().ftPanel(), &w.pb2());
    EXPECT_EQ(w.cImg2().ftPanel(), &w.pb5());
    // Any number of 4 or more is row 2, anything below row 1; only 1..6 are panels.
    EXPECT_EQ(w.rowOf(100).number, 2);
    EXPECT_EQ(w.rowOf(0).number, 1);
    EXPECT_EQ(&w.shp1(0), &w.panelView(2)->circle);
    EXPECT_EQ(&w.shp1(3), &w.panelView(5)->circle);
    for (int outside : {0, 7, -1}) {
        EXPECT_THROW(w.panel(outside), std::out_of_range) << outside;
        EXPECT_THROW(w.panelView(outside), std::out_of_range) << outside;
    }
}

TEST_F(Rows, ChoosingAFilterInstallsTheToolOfThatRowOnly)
{
    Form1& w = *form;
    EXPECT_EQ(w.rowOf(2).spectrumTool(), nullptr);
    const struct {
        int kind;
        bool radius, mask;
    } cases[] = {{2, true, false}, {4, false, true}, {3, true, false}, {1, false, false}, {4, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        w.SelectFilter(4, c.kind);
        PanelTool* tool = w.rowOf(5).spectrumTool();
        EXPECT_EQ(dynamic_cast<RadiusDragTool*>(tool) != nullptr, c.radius);
        EXPECT_EQ(dynamic_cast<MaskRectangleTool*>(tool) != nullptr, c.mask);
        EXPECT_EQ(w.rowOf(2).spectrumTool(), nullptr);
    }
}
