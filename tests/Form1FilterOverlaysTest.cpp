// The filter overlays of a spectrum panel through the real window: what
// the screen shows matches the filter applied (the high-pass disc, the
// low-pass surround after every new spectrum), and the surround stays on
// screen only: saving, copying and reading a panel take its stored picture.
#include "platform/PanelWidget.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace {

class FilterOverlays : public StartedWindowFixture {
protected:
    QString status() const { return form->statusLine().lbSTB[2]->text(); }

    // The left button pressed on row 1's spectrum, dragged to (x, 128) and
    // released (the panel has a 1-pixel frame).
    void dragRadiusTo(int x)
    {
        PanelWidget* view = form->panelView(2);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(149, 129));
        QTest::mouseMove(view, QPoint(x + 1, 129));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x + 1, 129));
    }

    // The surround of the row's low-pass filter is on screen: black beyond
    // the radius, the stored spectrum within it.
    void expectSurroundOf(const PictureSurface& spectrum, float radius) const
    {
        const int r = static_cast<int>(radius);
        ASSERT_NE(spectrum.shown(), spectrum.image());
        for (int x : {0, 128 + r + 2, 255}) EXPECT_EQ(spectrum.shown().pixel(x, 128) & 0xFFFFFF, 0u) << x;
        for (int x : {128 - r / 2, 128, 128 + r / 2})
            EXPECT_EQ(spectrum.shown().pixel(x, 128), spectrum.image().pixel(x, 128)) << x;
        EXPECT_NE(spectrum.image().pixel(0, 128) & 0xFFFFFF, 0u);   // not black in the stored picture
    }

    TempFolder temp;
};

} // namespace

// The disc shows radius 20 whenever the high-pass is chosen: on a fresh row
// and after a drag left another size behind.
TEST_F(FilterOverlays, TheHighPassDiscHasTheFiltersRadius)
{
    Form1& w = *form;
    const QRectF radius20(107.5, 107.5, 41, 41);   // 2r made odd, centred on 127.5
    w.mnuFT1a_Click(SpectrumItem::HighPass);
    EXPECT_EQ(w.shp1(0).bounds, radius20);
    EXPECT_TRUE(w.shp1(0).visible);
    EXPECT_EQ(status(), QStringLiteral(" (High-pass filter r=20)"));

    dragRadiusTo(189);   // r = 61
    ASSERT_EQ(w.cImg1().FilterRadius, 61.0f);
    ASSERT_NE(w.shp1(0).bounds, radius20);
    w.mnuFT1a_Click(SpectrumItem::NoFilter);
    w.mnuFT1a_Click(SpectrumItem::HighPass);
    EXPECT_EQ(w.shp1(0).bounds, radius20);
    EXPECT_EQ(w.cImg1().FilterRadius, 20.0f);
    EXPECT_EQ(status(), QStringLiteral(" (High-pass filter r=20)"));
}

// The region a panel is asked to repaint, summed over its paint events.
class PaintedRegion : public QObject {
public:
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A drag that shrinks or grows the high-pass disc repaints all the pixels
// of the disc it leaves and of the one it draws, outlines included.
TEST_F(FilterOverlays, AMovedHighPassDiscIsRepaintedWhereItWasAndIs)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::HighPass);
    PanelWidget* view = w.panelView(2);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(149, 129));
    for (auto [from, to] : {std::pair{189, 159}, {159, 199}}) {   // r 61 to 31, then 31 to 71
        QTest::mouseMove(view, QPoint(from + 1, 129));
        QCoreApplication::sendPostedEvents();
        const QRect before = w.shp1(0).bounds.adjusted(-1, -1, 1, 1).toAlignedRect().translated(1, 1);
        PaintedRegion painted;
        view->installEventFilter(&painted);
        QTest::mouseMove(view, QPoint(to + 1, 129));
        QCoreApplication::sendPostedEvents();
        view->removeEventFilter(&painted);
        const QRect after = w.shp1(0).bounds.adjusted(-1, -1, 1, 1).toAlignedRect().translated(1, 1);
        ASSERT_NE(before, after);
        EXPECT_TRUE((QRegion(before) - painted.region).isEmpty()) << from << " to " << to;
        EXPECT_TRUE((QRegion(after) - painted.region).isEmpty()) << from << " to " << to;
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 129));
}

// Every new spectrum picture gets the surround again while the low-pass
// stays on: after a load, a paste, a script and a transform.
TEST_F(FilterOverlays, TheLowPassSurroundFollowsEveryNewSpectrum)
{
    Form1& w = *form;
    const QString other = paths.ImageFolder + QStringLiteral("Pellam-Image2.jpg");
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    expectSurroundOf(w.pb2(), 20);

    w.LoadPanelImage(1, other);
    ASSERT_EQ(w.cImg1().FileName, other.toStdString());
    expectSurroundOf(w.pb2(), 20);

    fakes.clipboard.setPicture(QImage(other).convertToFormat(QImage::Format_RGB32).mirrored());
    w.PastePanelImage(1);
    expectSurroundOf(w.pb2(), 20);

    w.mnuFT1a_Click(SpectrumItem::Transform);
    expectSurroundOf(w.pb2(), 20);

    const QString script = temp.write(QStringLiteral("low.ftscr"), "LOAD1 Pellam-Image1.jpg\r\nLOWPASS 30\r\n");
    w.ReadScript(script);
    ASSERT_TRUE(fakes.prompts.messages.empty()) << fakes.prompts.texts().join('\n').toStdString();
    ASSERT_TRUE(w.cImg1().FilterLowPass);
    expectSurroundOf(w.pb2(), w.cImg1().FilterRadius);
    EXPECT_EQ(w.pb5().shown(), w.pb5().image());   // row 2 has no filter
}

// Saving and copying the spectrum panel from its menu, and reading its
// pixels, take the stored spectrum, not the surround on screen.
TEST_F(FilterOverlays, SavingAndCopyingASpectrumLeaveTheSurroundOnScreen)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    ASSERT_NE(w.pb2().shown(), w.pb2().image());
    const QImage stored = w.pb2().image().copy();

    const QString saved = temp.path(QStringLiteral("spectrum.bmp"));
    fakes.dialogs.chosen.push_back(saved);
    w.mnuFT1a_Click(SpectrumItem::Save);
    EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB32), stored);

    w.mnuFT1a_Click(SpectrumItem::Copy);
    EXPECT_EQ(fakes.clipboard.picture().convertToFormat(QImage::Format_RGB32), stored);

    const QRgb corner = stored.pixel(2, 2);
    EXPECT_EQ(w.pb2().pixel(2, 2), qRed(corner) | (qGreen(corner) << 8) | (qBlue(corner) << 16));
    EXPECT_NE(w.pb2().shown(), w.pb2().image());   // the surround is still shown
}

// A script's SAVE2 under a low-pass filter writes the spectrum as stored.
TEST_F(FilterOverlays, AScriptSavesTheSpectrumWithoutTheSurround)
{
    Form1& w = *form;
    const QImage spectrum = w.pb2().image().copy();   // the script's reset recomputes the same
    const QString out = temp.path(QStringLiteral("out.bmp"));
    const QString script = temp.write(QStringLiteral("save.ftscr"),
                                      ("LOAD1 Pellam-Image2.jpg\r\nLOWPASS 10\r\nSAVE2 " + out + "\r\n").toLocal8Bit());
    w.ReadScript(script);
    ASSERT_TRUE(fakes.prompts.messages.empty()) << fakes.prompts.texts().join('\n').toStdString();
    const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written, spectrum);
}
