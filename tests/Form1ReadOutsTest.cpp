// The pointer over the six panels of the real window: what the status line
// says, the profile shown with Alt over a spectrum, and the drag of a
// reconstruction.
#include "engine/FTArray.h"
#include "engine/NumericRules.h"
#include "mainwindow/readouts/PointerReadouts.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace {

class ReadOuts : public StartedWindowFixture {
protected:
    // A mouse event at a panel pixel (the panel has a 1-pixel frame).
    void send(int panel, QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        PanelWidget* view = form->panelView(panel);
        const QPointF position = pixel + QPointF(view->frameWidth(), view->frameWidth());
        QMouseEvent event(type, position, view->mapToGlobal(position), button, held, keys);
        QApplication::sendEvent(view, &event);
    }
    void move(int panel, QPointF pixel, Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers keys = {})
    {
        send(panel, QEvent::MouseMove, pixel, Qt::NoButton, held, keys);
    }
    void press(int panel, QPointF pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        send(panel, QEvent::MouseButtonPress, pixel, button, button);
    }
    void release(int panel, QPointF pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        send(panel, QEvent::MouseButtonRelease, pixel, button, Qt::NoButton);
    }

    QString field(int index) const { return form->statusLine().lbSTB[index]->text(); }
    // The grey level a panel shows at a pixel.
    int grey(int panel, int x, int y) { return form->panel(panel).pixel(x, y) & 0xFF; }
    QString greyText(int x, int y, int level) { return QStringLiteral("[%1,%2]  M=%3").arg(x).arg(y).arg(level); }
};

QColor colour(int32_t colourValue)
{
    return colourOf(colourValue);
}

// The topmost and the leftmost and rightmost pixels of a colour in a band of rows.
struct Extent {
    int left = 999, right = -1, top = 999;
};
Extent extentOf(const QImage& picture, QColor c, int fromRow, int toRow)
{
    Extent e;
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == c) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
            }
    return e;
}

} // namespace

TEST_F(ReadOuts, SourceAndReconstructionPanelsReadTheGreyLevelUnderThePointer)
{
    move(1, QPointF(12, 30));
    EXPECT_EQ(field(0), QStringLiteral("Pellam-Image1.jpg "));
    EXPECT_EQ(field(1), greyText(12, 30, grey(1, 12, 30)));
    // The position is rounded ties to even; the pixel read too.
    move(4, QPointF(12.5, 29.5));
    EXPECT_EQ(field(0), QStringLiteral("Pellam-Image2.jpg "));
    EXPECT_EQ(field(1), greyText(12, 30, grey(4, 12, 30)));

    form->pb6().setPixel(200, 7, 0x0B0B0B);   // the panel read is the reconstruction's
    move(6, QPointF(200, 7));
    EXPECT_EQ(field(0), QStringLiteral("Pellam-Image2.jpg [iFT] "));
    EXPECT_EQ(field(1), greyText(200, 7, 11));

    // Outside the picture, as during a drag, the grey level is -1.
    press(1, QPointF(250, 250));
    move(1, QPointF(262, -4), Qt::LeftButton);
    EXPECT_EQ(field(1), QStringLiteral("[262,-4]  M=-1"));
    release(1, QPointF(262, -4));
}

TEST_F(ReadOuts, SpectrumPanelsReadTheCoefficientInTheRowsView)
{
    Form1& w = *form;
    move(2, QPointF(128, 128));
    EXPECT_EQ(field(0), QStringLiteral("Pellam-Image1.jpg [FT] "));
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("[128,128]  M= "))) << field(1).toStdString();
    EXPECT_EQ(field(1), QStringLiteral("[128,128] ") + QString::fromStdString(w.cImg1().getVXY(128, 128)));

    w.itmOpt_Click(OptionsItem::ViewPhases);
    move(5, QPointF(127.5, 3));
    EXPECT_EQ(field(0), QStringLiteral("Pellam-Image2.jpg [FT] "));
    EXPECT_EQ(field(1), QStringLiteral("[128,3] ") + QString::fromStdString(w.cImg2().getVXY(127.5f, 3)));
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("[128,3]  Ph= ")));
}

TEST_F(ReadOuts, SpectrumReadOutFollowsTheRadiusDragToo)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    press(2, QPointF(148, 128));
    move(2, QPointF(158, 128), Qt::LeftButton);
    EXPECT_EQ(w.cImg1().FilterRadius, 30.0f);
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("[158,128]  M= ")));
    // A button held keeps the profile away.
    move(2, QPointF(160, 128), Qt::LeftButton, Qt::AltModifier);
    EXPECT_FALSE(w.Line1(0).visible);
    release(2, QPointF(160, 128));
}

TEST_F(ReadOuts, AltAloneOverASpectrumShowsTheRowsProfile)
{
    Form1& w = *form;
    // Neither another key with Alt nor no key at all shows a profile.
    const QImage reconstruction = w.pb3().image().copy();
    move(2, QPointF(100, 60), Qt::NoButton, Qt::AltModifier | Qt::ControlModifier);
    move(2, QPointF(100, 60));
    EXPECT_FALSE(w.Line1(0).visible);
    EXPECT_EQ(w.pb3().image(), reconstruction);

    const QImage spectrum = w.pb2().image().copy();
    const QImage row2 = w.pb6().image().copy();
    move(2, QPointF(100, 60), Qt::NoButton, Qt::AltModifier);
    EXPECT_TRUE(w.Line1(0).visible);
    EXPECT_FALSE(w.Line1(1).visible);
    EXPECT_EQ(w.Line1(0).line, QLineF(0, 60, 256, 60));
    EXPECT_EQ(w.Line1(0).colour, QColor(Qt::white));
    EXPECT_TRUE(field(1).startsWith(QStringLiteral("[100,60]  M= ")));   // the read-out goes on
    // The magnified view: the square from (75, 35) over the source panel.
    EXPECT_EQ(w.pb1().shown().pixel(0, 0), spectrum.pixel(75, 35));
    EXPECT_EQ(w.pb1().shown().pixel(255, 255), spectrum.pixel(125, 85));
    // The curve and its maximum in the scheme's colours; row 2 untouched.
    const ProfilePlot& plot = w.readouts().plot();
    ASSERT_EQ(plot.profile().size(), 256u);
    const auto peak = std::max_element(plot.profile().begin(), plot.profile().end());
    EXPECT_EQ(*peak, plot.maxValue());
    const int peakX = int(peak - plot.profile().begin());
    EXPECT_EQ(w.pb3().image().pixelColor(peakX, 16), colour(w.GuiColor[0]));
    EXPECT_EQ(w.pb3().image().pixelColor(peakX, 15), colour(w.GuiColor[1]));
    EXPECT_EQ(w.pb6().image(), row2);

    move(5, QPointF(30, 200), Qt::NoButton, Qt::AltModifier);
    EXPECT_TRUE(w.Line1(1).visible);
    EXPECT_EQ(w.Line1(1).line.y1(), 200);
    EXPECT_NE(w.pb6().image(), row2);
}

TEST_F(ReadOuts, OneLargeCoefficientPeaksAt240AndAZeroRowLiesFlat)
{
    Form1& w = *form;
    FTArray values(256, 256);
    values(0, 0, 0) = 5000;
    for (int i = 1; i < 256; ++i) values(i, 0, 0) = 20;
    w.cImg1().SetFTArray(values);
    w.ShowProfile(2, 128, 128);
    const QImage& curve = w.pb3().image();
    const QColor ink = colour(w.GuiColor[0]), paper = colour(w.GuiColor[1]);
    EXPECT_EQ(w.readouts().plot().maxValue(), 5000.0f);
    EXPECT_EQ(curve.pixelColor(128, 16), ink);   // 256 - 240
    // Everything else at 256 - 20 * 240 / 5000 = 255.04, the bottom row.
    for (int x : {0, 50, 120, 136, 200, 255}) {
        EXPECT_EQ(curve.pixelColor(x, 255), ink) << x;
        EXPECT_EQ(curve.pixelColor(x, 250), paper) << x;
    }

    // Row 1 of the coefficients is all zero: maximum 1, the curve below the
    // picture, only the text drawn.
    w.ShowProfile(2, 128, 129);
    EXPECT_EQ(w.readouts().plot().maxValue(), 1.0f);
    EXPECT_EQ(extentOf(curve, ink, 20, 255).right, -1);
    EXPECT_NE(extentOf(curve, ink, 0, 19).right, -1);
}

TEST_F(ReadOuts, MaximumTextIsCentredSoAWiderNumberStartsFurtherLeft)
{
    Form1& w = *form;
    FTArray values(256, 256);
    values(0, 0, 0) = 7;                  // "Max: 7.0"
    values(0, 1, 0) = 123456789.0f;       // "Max: 123456792.0"
    w.cImg1().SetFTArray(values);
    const QColor ink = colour(w.GuiColor[0]);
    w.ShowProfile(2, 0, 128);
    const Extent narrow = extentOf(w.pb3().image(), ink, 0, 14);
    w.ShowProfile(2, 0, 129);
    const Extent wide = extentOf(w.pb3().image(), ink, 0, 14);
    ASSERT_NE(narrow.right, -1);
    EXPECT_LT(wide.left, narrow.left - 20);
    for (const Extent& e : {narrow, wide}) {
        EXPECT_GE(e.top, 2);
        EXPECT_NEAR((e.left + e.right) / 2.0, 127, 3);
    }
}

TEST_F(ReadOuts, LeftButtonDragsAReconstructionAroundAndTheRightOpensItsMenu)
{
    Form1& w = *form;
    const QImage before = w.pb3().image().copy();
    press(3, QPointF(100, 100));
    EXPECT_EQ(w.panelView(3)->cursor().shape(), Qt::SizeAllCursor);
    move(3, QPointF(110.4, 94.6), Qt::LeftButton);
    EXPECT_EQ(field(0), QStringLiteral("Pellam-Image1.jpg [iFT] "));
    // Moved by (10, -5), what leaves one edge entering at the other.
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {255, 250}, {3, 251}, {128, 128}})
        EXPECT_EQ(w.pb3().image().pixel((x + 10) % 256, (y + 251) % 256), before.pixel(x, y)) << x << "," << y;
    release(3, QPointF(110, 95));
    EXPECT_EQ(w.panelView(3)->cursor().shape(), Qt::ArrowCursor);
    // Only the picture moved: the inverse pass draws it as before.
    w.cImg1().runFOURN(0, 0);
    EXPECT_EQ(w.pb3().image(), before);

    // The right button opens the menu and moves nothing.
    press(6, QPointF(50, 50), Qt::RightButton);
    const QImage row2 = w.pb6().image().copy();
    move(6, QPointF(80, 90), Qt::RightButton);
    EXPECT_TRUE(w.mnuNew2()->isVisible());
    w.mnuNew2()->hide();
    EXPECT_EQ(w.pb6().image(), row2);
}
