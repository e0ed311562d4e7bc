// The filter shapes and the band-pass through the real window: their menu
// places, the order asked for, the shading on screen only, the drags, the
// status line, and scripts recorded and replayed with them, while a session
// or script without them reads and records as it always has.
#include "platform/PanelWidget.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

#include <cmath>

namespace {

class FilterShapesWindow : public StartedWindowFixture {
protected:
    QString status() const { return form->statusLine().lbSTB[2]->text(); }
    void shape(FilterShapeItem item) { form->filterShapeMenuClicked(form->rowOf(1), item); }

    // A left-button drag on row 1's spectrum from (fromX, 128) to (toX, 128)
    // (the panel has a 1-pixel frame).
    void drag(int fromX, int toX)
    {
        PanelWidget* view = form->panelView(2);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(fromX + 1, 129));
        QTest::mouseMove(view, QPoint(toX + 1, 129));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(toX + 1, 129));
    }

    // The screen shows each stored spectrum pixel times the attenuation at
    // its position, the stored picture itself unchanged.
    void expectShading(const PictureSurface& spectrum, clComplexImage& engine) const
    {
        ASSERT_TRUE(spectrum.showsTemporaryDrawings());
        for (auto [x, y] : {std::pair{127, 127}, {140, 128}, {128, 160}, {60, 200}, {0, 0}, {250, 5}}) {
            const QRgb stored = spectrum.image().pixel(x, y), shown = spectrum.shown().pixel(x, y);
            const double a = engine.FilterAttenuation(x, y);
            for (int shift : {0, 8, 16})
                EXPECT_NEAR((shown >> shift) & 0xFF, ((stored >> shift) & 0xFF) * a, 1.01) << x << "," << y;
        }
    }

    // Both rows' panels and filters as they are now.
    struct Panels {
        QImage pictures[4];
        float radius[2];
        FilterShape shape[2];
    };
    Panels panels()
    {
        return {{form->pb2().image().copy(), form->pb3().image().copy(), form->pb5().image().copy(),
                 form->pb6().image().copy()},
                {form->cImg1().FilterRadius, form->cImg2().FilterRadius},
                {form->cImg1().FilterShapeKind, form->cImg2().FilterShapeKind}};
    }
    void expectSame(const Panels& a, const Panels& b)
    {
        for (int k = 0; k < 4; ++k) EXPECT_EQ(a.pictures[k], b.pictures[k]) << k;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(a.radius[k], b.radius[k]) << k;
            EXPECT_EQ(a.shape[k], b.shape[k]) << k;
        }
    }

    TempFolder temp;
};

} // namespace

TEST_F(FilterShapesWindow, TheNewItemsStandAtTheirPlacesWithTheirCaptions)
{
    for (int row : {1, 4}) {
        const QList<QAction*> items = (row == 1 ? form->mnuFT1() : form->mnuFT2())->actions();
        ASSERT_EQ(items.size(), 23);
        EXPECT_TRUE(items[18]->isSeparator());
        EXPECT_EQ(items[19]->text(), QStringLiteral("Band-Pass"));
        EXPECT_TRUE(items[19]->isCheckable());
        EXPECT_FALSE(items[19]->isChecked());
        EXPECT_EQ(items[20]->text(), QStringLiteral("Paint Mask"));
        EXPECT_TRUE(items[21]->isSeparator());
        EXPECT_EQ(items[22]->text(), QStringLiteral("Filter Shape"));
        ASSERT_NE(items[22]->menu(), nullptr);
        const QList<QAction*> shapes = items[22]->menu()->actions();
        ASSERT_EQ(shapes.size(), 3);
        EXPECT_EQ(shapes[0]->text(), QStringLiteral("Ideal"));
        EXPECT_EQ(shapes[1]->text(), QStringLiteral("Gaussian"));
        EXPECT_EQ(shapes[2]->text(), QString::fromUtf8("Butterworth\u2026"));
        EXPECT_TRUE(shapes[0]->isChecked());
        EXPECT_FALSE(shapes[1]->isChecked() || shapes[2]->isChecked());
        EXPECT_EQ(form->rowEngine(row).FilterShapeKind, FilterShape::Ideal);
    }
}

// A shape chosen before or after the filter applies to it; the shading is
// on screen only, and the ideal shape brings the black surround back.
TEST_F(FilterShapesWindow, AGaussianLowPassIsShadedOnScreenOnly)
{
    Form1& w = *form;
    shape(FilterShapeItem::Gaussian);
    EXPECT_EQ(w.pb2().shown(), w.pb2().image());   // no filter yet: nothing to shade
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    EXPECT_EQ(status(), QStringLiteral(" (Gaussian low-pass filter r=20)"));
    EXPECT_TRUE(w.rowOf(1).menus.filterShapeItems[FilterShapeItem::Gaussian]->isChecked());
    EXPECT_FALSE(w.rowOf(1).menus.filterShapeItems[FilterShapeItem::Ideal]->isChecked());
    expectShading(w.pb2(), w.cImg1());

    const QImage stored = w.pb2().image().copy();
    const QString saved = temp.path(QStringLiteral("spectrum.bmp"));
    fakes.dialogs.chosen.push_back(saved);
    w.mnuFT1a_Click(SpectrumItem::Save);
    EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB32), stored);
    w.mnuFT1a_Click(SpectrumItem::Copy);
    EXPECT_EQ(fakes.clipboard.picture().convertToFormat(QImage::Format_RGB32), stored);

    // A new spectrum gets the shading again.
    w.LoadPanelImage(1, paths.ImageFolder + QStringLiteral("Pellam-Image2.jpg"));
    expectShading(w.pb2(), w.cImg1());

    shape(FilterShapeItem::Ideal);
    EXPECT_EQ(status(), QStringLiteral(" (Low-pass filter r=20)"));
    EXPECT_EQ(w.pb2().shown().pixel(0, 128) & 0xFFFFFF, 0u);
    EXPECT_EQ(w.pb2().shown().pixel(128, 128), w.pb2().image().pixel(128, 128));
    EXPECT_EQ(w.pb2().shown().pixel(140, 128), w.pb2().image().pixel(140, 128));
}

TEST_F(FilterShapesWindow, ButterworthAsksForItsOrderAndRefusesOneOutOfRange)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::HighPass);
    fakes.prompts.typed = {QStringLiteral(" 4 ")};
    shape(FilterShapeItem::Butterworth);
    ASSERT_EQ(fakes.prompts.inputs.size(), 1u);
    EXPECT_EQ(fakes.prompts.inputs[0].defaultText, QStringLiteral("2"));
    EXPECT_EQ(w.cImg1().FilterOrder, 4);
    EXPECT_EQ(status(), QStringLiteral(" (Butterworth high-pass filter r=20, order 4)"));
    EXPECT_FALSE(w.shp1(0).visible);   // the shading, not the disc
    expectShading(w.pb2(), w.cImg1());

    for (const std::optional<QString>& answer : {std::optional<QString>(QStringLiteral("9")),
                                                 std::optional<QString>(QStringLiteral("2.5")), std::optional<QString>()}) {
        fakes.prompts.messages.clear();
        fakes.prompts.typed = {answer};
        shape(FilterShapeItem::Butterworth);
        EXPECT_EQ(w.cImg1().FilterOrder, 4);
        EXPECT_EQ(fakes.prompts.messages.size(), answer ? 1u : 0u);
    }
    EXPECT_EQ(fakes.prompts.inputs.back().defaultText, QStringLiteral("4"));

    shape(FilterShapeItem::Ideal);
    EXPECT_TRUE(w.shp1(0).visible);
    EXPECT_EQ(status(), QStringLiteral(" (High-pass filter r=20)"));
}

// The drag works as for the ideal filters: the radius follows the pointer,
// the reconstruction and the shading follow the radius.
TEST_F(FilterShapesWindow, TheRadiusDragOfASmoothFilterRecomputesAsItGoes)
{
    Form1& w = *form;
    shape(FilterShapeItem::Gaussian);
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    const QImage at20 = w.pb3().image().copy();
    PanelWidget* view = w.panelView(2);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(149, 129));
    QTest::mouseMove(view, QPoint(128 + 1 + 35, 129));
    EXPECT_EQ(w.cImg1().FilterRadius, 35.0f);
    EXPECT_NE(w.pb3().image(), at20);
    expectShading(w.pb2(), w.cImg1());
    EXPECT_EQ(status(), QStringLiteral(" (Gaussian low-pass filter r=35)"));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(128 + 1 + 35, 129));
}

TEST_F(FilterShapesWindow, TheBandPassDragMovesTheNearerEdge)
{
    Form1& w = *form;
    clComplexImage& e = w.cImg1();
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    w.mnuFT1a_Click(SpectrumItem::BandPass);
    EXPECT_TRUE(w.mnuFT1a()[SpectrumItem::BandPass]->isChecked());
    EXPECT_FALSE(w.mnuFT1a()[SpectrumItem::LowPass]->isChecked());
    EXPECT_TRUE(e.FilterBandPass);
    EXPECT_EQ(e.FilterInnerRadius, 10.0f);
    EXPECT_EQ(e.FilterOuterRadius, 30.0f);
    EXPECT_EQ(status(), QStringLiteral(" (Band-pass filter r=10 to 30)"));
    expectShading(w.pb2(), e);

    drag(128 + 28, 128 + 45);   // near the outer edge
    EXPECT_EQ(e.FilterInnerRadius, 10.0f);
    EXPECT_EQ(e.FilterOuterRadius, 45.0f);
    drag(128 + 12, 128 + 5);    // near the inner edge
    EXPECT_EQ(e.FilterInnerRadius, 5.0f);
    EXPECT_EQ(e.FilterOuterRadius, 45.0f);
    drag(128 + 8, 128 + 60);    // the inner edge stops at the outer one
    EXPECT_EQ(e.FilterInnerRadius, 45.0f);
    EXPECT_EQ(e.FilterOuterRadius, 45.0f);
    EXPECT_EQ(status(), QStringLiteral(" (Band-pass filter r=45 to 45)"));
    expectShading(w.pb2(), e);

    w.mnuFT1a_Click(SpectrumItem::NoFilter);
    EXPECT_FALSE(e.FilterBandPass);
    EXPECT_EQ(w.pb2().shown(), w.pb2().image());
}

// A session with shapes records them, and its script gives back the same
// panels; the ideal filters record exactly the lines they always did.
TEST_F(FilterShapesWindow, AScriptRecordedWithShapesReplaysTheSamePanels)
{
    Form1& w = *form;
    shape(FilterShapeItem::Gaussian);
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    drag(148, 128 + 23);
    fakes.prompts.typed = {QStringLiteral("3")};
    w.filterShapeMenuClicked(w.rowOf(4), FilterShapeItem::Butterworth);
    w.mnuFT2a_Click(SpectrumItem::BandPass);
    const Panels recorded = panels();

    const QString path = script(QStringLiteral("shapes.ftscr"));
    w.WriteScript(path, QStringLiteral("Shapes"));
    const QString text = readText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("SHAPE\tGAUSS\r\nLOWPASS\t23\r\n"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("SHAPE\tBUTTER\t3\r\nBANDPASS\t10\t30\r\n"))) << qPrintable(text);

    // Another set-up first, then the script.
    shape(FilterShapeItem::Ideal);
    w.mnuFT1a_Click(SpectrumItem::HighPass);
    w.mnuFT2a_Click(SpectrumItem::NoFilter);
    ASSERT_TRUE(w.ReadScript(path)) << fakes.prompts.texts().join('\n').toStdString();
    expectSame(panels(), recorded);
    EXPECT_TRUE(w.rowOf(1).menus.filterShapeItems[FilterShapeItem::Gaussian]->isChecked());
    EXPECT_TRUE(w.mnuFT2a()[SpectrumItem::BandPass]->isChecked());
    EXPECT_EQ(w.cImg2().FilterOrder, 3);
}

// An old script gives the same panels whatever shapes the window had, and a
// session with the ideal filters records no new line.
TEST_F(FilterShapesWindow, AnOldScriptRunsAndRecordsAsItAlwaysDid)
{
    Form1& w = *form;
    const QString old =
        temp.write(QStringLiteral("old.ftscr"), "LOAD1 Pellam-Image1.jpg\r\nLOWPASS 20\r\nBOTTOM\r\n"
                                                "LOAD1 Pellam-Image2.jpg\r\nHIGHPASS 12\r\n");
    ASSERT_TRUE(w.ReadScript(old));
    const Panels plain = panels();
    const QString path = script(QStringLiteral("plain.ftscr"));
    w.WriteScript(path, QStringLiteral("Plain"));
    EXPECT_FALSE(readText(path).contains(QStringLiteral("SHAPE")));
    EXPECT_FALSE(readText(path).contains(QStringLiteral("BANDPASS")));
    EXPECT_TRUE(readText(path).contains(QStringLiteral("LOWPASS\t20\r\n")));

    shape(FilterShapeItem::Gaussian);
    fakes.prompts.typed = {QStringLiteral("5")};
    w.filterShapeMenuClicked(w.rowOf(4), FilterShapeItem::Butterworth);
    ASSERT_TRUE(w.ReadScript(old));
    expectSame(panels(), plain);
    EXPECT_TRUE(w.rowOf(4).menus.filterShapeItems[FilterShapeItem::Ideal]->isChecked());
}

TEST_F(FilterShapesWindow, ScriptLinesThatCannotBeReadAreReported)
{
    Form1& w = *form;
    for (const char* line : {"SHAPE\tBUTTER\t9", "SHAPE\tBUTTER", "SHAPE\tSQUARE"}) {
        fakes.prompts.messages.clear();
        const QString bad = temp.write(QStringLiteral("bad.ftscr"), QByteArray("LOAD1 Pellam-Image1.jpg\r\n") + line);
        EXPECT_FALSE(w.ReadScript(bad)) << line;
        ASSERT_EQ(fakes.prompts.messages.size(), 1u) << line;
        EXPECT_TRUE(fakes.prompts.messages[0].text.startsWith(QStringLiteral("Error in Read Script: [SHAPE]"))) << line;
        EXPECT_EQ(w.cImg1().FilterShapeKind, FilterShape::Ideal) << line;
    }
}
