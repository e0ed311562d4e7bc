// The panels drawn larger through the real window: the Zoom submenu and its
// stored choice, the layout at each zoom and with Fit Window, and the mouse
// tools, read-outs and pictures, which keep working on the panels' 256 × 256
// pixels.
#include "app/AppSettings.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/histogram/HistogramBox.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/selector/ColourTableSelector.h"
#include "mainwindow/zoom/LabLayout.h"
#include "mainwindow/zoom/PanelZoom.h"
#include "platform/PanelWidget.h"
#include "platform/PictureFile.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <cmath>

namespace {

constexpr int32_t Blue = 0xFF0000;

double zoomOf(ZoomChoice choice)
{
    const double zooms[] = {1, 1.5, 2};
    return zooms[static_cast<int>(choice)];
}

class Zoom : public StartedWindowFixture {
protected:
    // Chosen from the menu, as a user does.
    void choose(ZoomChoice choice) { form->zoom().items[static_cast<int>(choice)]->trigger(); }

    // Nearest neighbour: window pixel d of the picture shows picture pixel
    // floor((d + 0.5) / zoom). The first, the middle and the last window
    // pixel (the frame's pixel counted) showing picture pixel x.
    int first(int x) const { return 1 + static_cast<int>(std::ceil(x * zoom() - 0.5)); }
    int last(int x) const { return static_cast<int>(std::ceil((x + 1) * zoom() - 0.5)); }
    int middle(int x) const { return (first(x) + last(x)) / 2; }
    double zoom() const { return form->panelView(1)->zoom(); }

    void press(int panel, QPoint at) { QTest::mousePress(form->panelView(panel), Qt::LeftButton, {}, at); }
    void move(int panel, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
    {
        PanelWidget* view = form->panelView(panel);
        QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(QPointF(at)), Qt::NoButton, held, {});
        QApplication::sendEvent(view, &event);
    }
    void release(int panel, QPoint at) { QTest::mouseRelease(form->panelView(panel), Qt::LeftButton, {}, at); }
    QPoint centreOf(int x, int y) const { return {middle(x), middle(y)}; }

    QString field(int index) const { return form->statusLine().lbSTB[index]->text(); }
};

class EachZoom : public Zoom, public ::testing::WithParamInterface<ZoomChoice> {};

std::string zoomName(const ::testing::TestParamInfo<ZoomChoice>& info)
{
    const char* const names[] = {"One", "OneAndHalf", "Two", "FitWindow"};
    return names[static_cast<int>(info.param)];
}

// Centred to the pixel (an odd difference is split one pixel unevenly).
bool centred(const QRect& inner, const QRect& outer)
{
    const QPoint off = inner.center() - outer.center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

bool sameMask(const MaskRect& m, int left, int top, int right, int bottom)
{
    return m.Left == left && m.Top == top && m.Right == right && m.Bottom == bottom;
}

} // namespace

TEST_P(EachZoom, AMaskDrawnByMouseIsTheRectangleItIsAt1x)
{
    Form1& w = *form;
    choose(GetParam());
    ASSERT_EQ(zoom(), zoomOf(GetParam()));
    w.mnuFT2a_Click(SpectrumItem::CustomMasks);
    // From the first window pixel of one corner to the last of the other.
    press(5, QPoint(first(200), first(40)));
    move(5, centreOf(230, 90));
    EXPECT_EQ(w.pb5().pixel(215, 90), Blue);   // the rubber band, in panel pixels
    release(5, QPoint(last(180), last(70)));
    ASSERT_EQ(w.cImg2().MaskCount, 2);
    EXPECT_TRUE(sameMask(w.cImg2().mask(0), 180, 40, 200, 70));
    EXPECT_TRUE(sameMask(w.cImg2().mask(1), 56, 186, 76, 216));
    // A click gives the 6-pixel square about its pixel.
    press(5, centreOf(100, 60));
    release(5, centreOf(100, 60));
    ASSERT_EQ(w.cImg2().MaskCount, 4);
    EXPECT_TRUE(sameMask(w.cImg2().mask(2), 97, 57, 103, 63));
    // The outlines show where the mouse drew them.
    const QImage shown = w.panelView(5)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(middle(56), middle(200)), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(middle(97), middle(60)), QColor(Qt::blue));
}

TEST_P(EachZoom, ARadiusDragAndTheReadOutsAreAtThePanelPixelUnderThePointer)
{
    Form1& w = *form;
    choose(GetParam());
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    const QImage stored = w.pb2().image().copy();
    press(2, centreOf(148, 128));
    move(2, QPoint(last(158), first(128)));
    EXPECT_EQ(w.cImg1().FilterRadius, 30.0f);
    EXPECT_EQ(field(2), QStringLiteral(" (Low-pass filter r=30)"));
    EXPECT_EQ(field(1), QStringLiteral("[158,128] ") + QString::fromStdString(w.cImg1().getVXY(158, 128)));
    // The surround on screen at the zoomed scale: the kept disc runs over
    // pixels 99 ... 157 through the centre.
    const QImage shown = w.panelView(2)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(last(98), middle(128)), QColor(Qt::black));
    EXPECT_EQ(shown.pixel(first(99), middle(128)), stored.pixel(99, 128) | 0xFF000000);
    EXPECT_EQ(shown.pixelColor(first(158), middle(128)), QColor(Qt::black));
    release(2, QPoint(last(158), first(128)));
    const QImage reconstruction = w.pb3().image().copy();
    w.cImg1().runFOURN(0, 0);
    EXPECT_EQ(w.pb3().image(), reconstruction);

    move(1, QPoint(last(12), first(30)), Qt::NoButton);
    EXPECT_EQ(field(1), QStringLiteral("[12,30]  M=%1").arg(w.pb1().pixel(12, 30) & 0xFF));
    w.pb6().setPixel(200, 7, 0x0B0B0B);
    move(6, QPoint(first(200), last(7)), Qt::NoButton);
    EXPECT_EQ(field(1), QStringLiteral("[200,7]  M=11"));
}

TEST_P(EachZoom, TheRightButtonOpensThePanelsMenuUnderThePointer)
{
    choose(GetParam());
    PanelWidget* view = form->panelView(6);
    // The panel near the screen's corner, so that the menu fits on the screen as it opens.
    form->move(form->pos() - view->mapToGlobal(QPoint(0, 0)) + QPoint(20, 20));
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(last(40), last(50)));
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, form->mnuNew2());
    // At the corner of the panel pixel pressed.
    EXPECT_EQ(popup->pos(), view->mapToGlobal(QPoint(first(40), first(50))));
    popup->close();
}

TEST_P(EachZoom, FramesCaptionButtonsAndBoxesFollowThePanels)
{
    Form1& w = *form;
    choose(GetParam());
    const int side = static_cast<int>(std::lround(256 * zoomOf(GetParam())));
    EXPECT_EQ(w.frt1->size(), lablayout::labSize(side));
    EXPECT_EQ(w.size(), lablayout::windowSize(side));
    const QWidget* client = w.centralWidget();
    EXPECT_TRUE(centred(w.frt1->geometry(), client->rect()));
    EXPECT_EQ(w.statusLine().stb->geometry(), QRect(0, client->height() - 19, client->width(), 19));
    for (int panel = 1; panel <= 6; ++panel) {
        SCOPED_TRACE(panel);
        const CaptionFrame* frame = w.frame(panel);
        EXPECT_EQ(w.panelView(panel)->geometry(), QRect(7, 16, side + 2, side + 2));
        EXPECT_EQ(frame->size(), QSize(side + 17, side + 26));
        EXPECT_TRUE(w.frt1->rect().contains(frame->geometry()));
        for (int other = panel + 1; other <= 6; ++other) EXPECT_FALSE(frame->geometry().intersects(w.frame(other)->geometry()));
    }
    // The intensity buttons keep to the right end of the spectrum frames'
    // caption line, where they are at 1×.
    for (const auto& [buttons, frame] : {std::pair{w.intensity().lbBR1, w.fr2()}, {w.intensity().lbBR2, w.fr5()}}) {
        EXPECT_EQ(frame->width() - buttons[0]->x(), 273 - 239);
        EXPECT_EQ(frame->width() - buttons[1]->x(), 273 - 251);
    }
    // The histogram box opens over the panel's picture.
    w.mnuImg2a_Click(ImageItem::Histogram);
    const QRect box = w.histogram().pbhView->geometry();
    EXPECT_TRUE(w.frt1->rect().contains(box));
    EXPECT_TRUE(QRect(w.panelView(4)->mapTo(w.frt1, QPoint(0, 0)), w.panelView(4)->size()).contains(box));
}

TEST_P(EachZoom, PicturesAreSavedAndCopiedAtTheirOwnSize)
{
    Form1& w = *form;
    choose(GetParam());
    const QString file = home.filePath(QStringLiteral("spectrum.bmp"));
    w.SavePanelImage(2, file);
    const PictureFileResult saved = readPictureFile(file);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.picture.size(), QSize(256, 256));
    EXPECT_EQ(saved.picture.convertToFormat(QImage::Format_RGB32), w.pb2().shown().convertToFormat(QImage::Format_RGB32));
    w.CopyPanelImage(3);
    EXPECT_EQ(fakes.clipboard.picture().size(), QSize(256, 256));
    EXPECT_EQ(fakes.clipboard.picture().convertToFormat(QImage::Format_RGB32),
              w.pb3().image().convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Zooms, EachZoom, ::testing::Values(ZoomChoice::One, ZoomChoice::OneAndHalf, ZoomChoice::Two),
                         zoomName);

TEST_F(Zoom, TheChoiceIsStoredAndTheNextStartShowsIt)
{
    const auto marks = [this] {
        std::vector<bool> checked;
        for (const QAction* item : form->zoom().items) checked.push_back(item->isChecked());
        return checked;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false}));
    const QStringList captions{QStringLiteral("1\u00d7"), QStringLiteral("1.5\u00d7"), QStringLiteral("2\u00d7"),
                               QStringLiteral("Fit Window")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->zoom().items[i]->text(), captions[i]);
    EXPECT_FALSE(fakes.settings.values.contains({OrbiskKey, QStringLiteral("ZOOM")}));   // not written at start

    choose(ZoomChoice::Two);
    EXPECT_EQ(fakes.settings.writes, QStringList{QStringLiteral("ZOOM=2")});
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    form.reset();
    start(false);
    EXPECT_EQ(form->zoom().choice(), ZoomChoice::Two);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(form->panelView(5)->size(), QSize(514, 514));
    EXPECT_EQ(form->size(), lablayout::windowSize(512));

    // A stored value that names no choice gives 1×.
    for (const QString& stored : {QStringLiteral("4"), QStringLiteral("-1"), QStringLiteral("two")}) {
        storeSetting(QStringLiteral("ZOOM"), stored);
        form.reset();
        start(false);
        EXPECT_EQ(form->zoom().choice(), ZoomChoice::One) << stored.toStdString();
        EXPECT_EQ(form->panelView(5)->size(), QSize(258, 258));
        EXPECT_EQ(form->size(), QSize(860, 700));
    }
}

TEST_F(Zoom, FitWindowTakesTheLargestPanelsTheWindowHolds)
{
    Form1& w = *form;
    choose(ZoomChoice::FitWindow);
    EXPECT_EQ(w.size(), QSize(860, 700));   // the window stays as it is
    EXPECT_EQ(w.zoom().panelSide(), 256);
    const auto fits = [&](int side) {
        const QSize lab = lablayout::labSize(side), client = w.centralWidget()->size();
        return lab.width() + 2 * lablayout::SideMargin <= client.width() &&
               lab.height() + 2 * lablayout::topAndBottomMargin(StatusLine::Height) <= client.height();
    };
    for (const QSize size : {QSize(1500, 1100), QSize(1900, 1000), QSize(1111, 1400), QSize(600, 500)}) {
        w.resize(size);
        QCoreApplication::processEvents();
        const int side = w.zoom().panelSide();
        SCOPED_TRACE(side);
        if (side > 256) {
            EXPECT_TRUE(fits(side));
        }
        EXPECT_FALSE(fits(side + 1));
        EXPECT_EQ(w.panelView(2)->size(), QSize(side + 2, side + 2));
        EXPECT_TRUE(centred(w.frt1->geometry(), w.centralWidget()->rect()));
    }
    w.resize(1500, 1100);
    QCoreApplication::processEvents();
    ASSERT_GT(w.zoom().panelSide(), 256);
    w.mnuFT1a_Click(SpectrumItem::HighPass);
    press(2, centreOf(140, 128));
    move(2, centreOf(138, 128));
    EXPECT_EQ(w.cImg1().FilterRadius, 10.0f);
    release(2, centreOf(138, 128));

    // A fixed zoom sizes the window again.
    choose(ZoomChoice::One);
    EXPECT_EQ(w.size(), QSize(860, 700));
    EXPECT_EQ(w.zoom().panelSide(), 256);
}

// Fit Window at every window height from the design window's up (a smaller
// window cuts the lab at 1×), and the fixed zooms: every frame below the tab
// row and above the rows' line and the status line, which would cover its
// bottom border.
TEST_F(Zoom, NoFrameIsCoveredByTheTabsOrTheLinesBelowAtAnyFitSizeOrFixedZoom)
{
    Form1& w = *form;
    const QWidget* client = w.centralWidget();
    const int tabsBottom = w.views().lbTAB[0]->geometry().bottom();
    const auto covered = [&] {
        for (int panel = 1; panel <= 6; ++panel) {
            const CaptionFrame* frame = w.frame(panel);
            const QRect placed(frame->mapTo(client, QPoint(0, 0)), frame->size());
            if (placed.top() <= tabsBottom || placed.bottom() >= w.statusLine().rowLine->y()) return true;
        }
        return false;
    };
    choose(ZoomChoice::FitWindow);
    QList<int> coveredAt;
    QList<int> heights;   // each height of a run (the side grows every other pixel), and large panels
    for (int height = lablayout::DesignWindow.height(); height <= 780; ++height) heights << height;
    heights << 1000 << 1001 << 1250 << 1251;
    for (const int height : heights) {
        w.resize(1900, height);
        QCoreApplication::processEvents();
        if (covered()) coveredAt << height;
    }
    EXPECT_TRUE(coveredAt.isEmpty()) << "window heights " << coveredAt.size() << " from " << coveredAt.value(0);
    EXPECT_GT(w.zoom().panelSide(), 400) << "the heights reach large panels";
    for (ZoomChoice fixed : {ZoomChoice::One, ZoomChoice::OneAndHalf, ZoomChoice::Two}) {
        choose(fixed);
        QCoreApplication::processEvents();
        EXPECT_FALSE(covered()) << zoomOf(fixed);
    }
}

TEST_F(Zoom, TheFloatingBoxesStayOnALabThatShrinks)
{
    Form1& w = *form;
    choose(ZoomChoice::Two);
    w.mnuNew2a_Click(ReconstructionItem::Histogram);   // over the bottom right panel
    w.selector().frLUT->move(w.frt1->width() - w.selector().frLUT->width(), w.frt1->height() - 100);
    choose(ZoomChoice::One);
    EXPECT_TRUE(w.frt1->rect().contains(w.histogram().pbhView->geometry()));
    EXPECT_TRUE(w.frt1->rect().contains(w.selector().frLUT->geometry()));
}

TEST_F(Zoom, WithTheLightOffTheHoleFollowsTheLab)
{
    Form1& w = *form;
    w.LightOff();
    // The overlay's Options menu reaches the Zoom submenu too.
    choose(ZoomChoice::OneAndHalf);
    const QRect lab(w.frt1->mapToGlobal(QPoint(0, 0)), w.frt1->size());
    EXPECT_EQ(w.frt1->size(), lablayout::labSize(384));
    EXPECT_EQ(w.presentation().DimHole, lab.adjusted(-3, -3, 3, 3));
    w.LightOn();
}
