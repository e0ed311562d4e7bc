// The presentation overlay through the real window: the fade's ticks in and
// out (driven through the timer's handler), close requests during the fade,
// the clicks and keys on the overlay, the hole in both views, the menu panel
// and its menus, and the window's dark look and its undoing.
#include "app/AppSettings.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/help/HelpMenu.h"
#include "mainwindow/keyboard/Keyboard.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/overlay/frmDIM.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

namespace {

// Runs the fade by calling the timer's handler directly, so that a test can count ticks and look
// at the state between them without waiting for real time.
class Overlay : public StartedWindowFixture {
protected:
    // Asked anew on each call, because the overlay comes with the light off and is null again once
    // the fade-out has ended.
    frmDIM* dim() { return form->presentation().overlay(); }

    // The opacities of the ticks until the timer stops.
    std::vector<int> ticksUntilStopped()
    {
        std::vector<int> opacities;
        // The pointer is kept for the whole loop, since dim() turns null in the last tick of a
        // fade-out. The overlay object itself must outlive that tick, as its opacity and timer are
        // still read afterwards.
        frmDIM* overlay = dim();
        // The limit of 100 ends the loop if the timer never stops; a test then fails on the list
        // instead of hanging.
        while (overlay->Timer1.isActive() && opacities.size() < 100) {
            overlay->Timer1_Timer();
            opacities.push_back(overlay->opacity());
        }
        return opacities;
    }
    // The light off and the fade-in run to its end.
    frmDIM& opaque()
    {
        // LightOff() only creates the overlay and starts the timer, so the ticks must follow
        // before the overlay is opaque. The reference returned is good until a fade-out ends.
        form->LightOff();
        ticksUntilStopped();
        return *dim();
    }
    // A close request and its fade-out to the end.
    void fadeOut()
    {
        // close() does not close yet: it switches to the fade-out, and the last tick takes the
        // overlay away.
        dim()->close();
        ticksUntilStopped();
    }

    // The text is passed apart from the key code, because "r" and "R" share Qt::Key_R and the
    // overlay treats them differently. sendEvent() delivers before it returns and does not take
    // the event over, so the event can live on the stack.
    void key(QWidget* target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }

    // A point of the overlay on the black, away from the hole and the menu panel.
    static QPoint onTheBlack() { return QPoint(2, 2); }

    static int32_t backgroundOf(QWidget* widget) { return colourValue(widget->palette().color(QPalette::Window)); }
    // Red goes into the low byte, the order of the program's colour values: red 1, green 2, blue 3
    // gives 0x030201. QRgb has red and blue the other way round.
    static int32_t colourValue(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }
    // The shown colour of a panel's pixel, as a colour value.
    int32_t pixelOf(int panel) { return form->panel(panel).pixel(128, 128); }
};

} // namespace

TEST_F(Overlay, FadesInInThirteenTicksAndOutInSeven)
{
    Form1& w = *form;
    w.LightOff();
    frmDIM* overlay = dim();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isWindow());
    EXPECT_EQ(overlay->parentWidget(), &w) << "owned by the main window";
    EXPECT_TRUE(overlay->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(overlay->geometry(), overlay->screen()->geometry());
    EXPECT_EQ(overlay->opacity(), 0) << "invisible until the first tick";
    EXPECT_EQ(overlay->Timer1.interval(), 10);
    EXPECT_EQ(overlay->mode, 1);

    // Steps of 20 reach 240 after twelve ticks; the thirteenth would give 260 and is held at 255.
    EXPECT_EQ(ticksUntilStopped(), (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 255}));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(w.presentation().tag, "DIM");

    overlay->close();
    EXPECT_TRUE(overlay->isVisible()) << "the close request turns into a fade-out";
    EXPECT_EQ(overlay->mode, 2);
    EXPECT_EQ(w.presentation().tag, "DIM") << "the light comes on after the fade";
    // Steps of 40 down from 255 reach 15 after six ticks; the seventh would give -25 and is held
    // at 0. That same tick hides the overlay and clears the tag.
    EXPECT_EQ(ticksUntilStopped(), (std::vector<int>{215, 175, 135, 95, 55, 15, 0}));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(dim(), nullptr);
    EXPECT_EQ(w.presentation().tag, "");
}

TEST_F(Overlay, LDuringTheFadeInFadesOutFromFullOpacity)
{
    form->LightOff();
    frmDIM* overlay = dim();
    for (int k = 0; k < 3; ++k) overlay->Timer1_Timer();
    ASSERT_EQ(overlay->opacity(), 60);
    key(overlay, QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    EXPECT_EQ(overlay->mode, 2);
    // The first value is 255 - 40 = 215 and not 60 - 40 = 20: a fade-out begins at full opacity
    // even when the fade-in was cut off.
    EXPECT_EQ(ticksUntilStopped(), (std::vector<int>{215, 175, 135, 95, 55, 15, 0}));
    EXPECT_EQ(dim(), nullptr);
}

TEST_F(Overlay, ALeftClickOnTheBlackClosesOnlyWhileTheMenuPanelIsHidden)
{
    frmDIM& overlay = opaque();
    ASSERT_FALSE(overlay.fr->isHidden());
    EXPECT_EQ(overlay.cursor().shape(), Qt::ArrowCursor);
    // With the menu panel showing, a left click beside it must change nothing: no timer and still
    // mode 1.
    QTest::mouseClick(&overlay, Qt::LeftButton, Qt::NoModifier, onTheBlack());
    EXPECT_FALSE(overlay.Timer1.isActive());
    EXPECT_EQ(overlay.mode, 1);

    // The right button toggles the menu panel, and the cursor follows: a hand while the panel is
    // hidden and a left click would close, an arrow otherwise.
    QTest::mouseClick(&overlay, Qt::RightButton, Qt::NoModifier, onTheBlack());
    EXPECT_TRUE(overlay.fr->isHidden());
    EXPECT_EQ(overlay.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&overlay, Qt::RightButton, Qt::NoModifier, onTheBlack());
    EXPECT_FALSE(overlay.fr->isHidden());
    EXPECT_EQ(overlay.cursor().shape(), Qt::ArrowCursor);
    // The third right click leaves the panel hidden again, which the left click below needs in
    // order to close.
    QTest::mouseClick(&overlay, Qt::RightButton, Qt::NoModifier, onTheBlack());

    QTest::mouseClick(&overlay, Qt::LeftButton, Qt::NoModifier, onTheBlack());
    EXPECT_EQ(overlay.mode, 2);
    EXPECT_TRUE(overlay.Timer1.isActive());
}

TEST_F(Overlay, TheHoleIsThePanelFrameWithItsMarginOnTheLabPage)
{
    Form1& w = *form;
    frmDIM& overlay = opaque();
    const QRect frame(w.frt1->mapToGlobal(QPoint(0, 0)), w.frt1->size());
    const QRect hole = w.presentation().DimHole;
    // A margin of 3 on every side makes the hole 6 pixels wider and higher than the frame.
    EXPECT_EQ(hole, frame.adjusted(-3, -3, 3, 3));
    // DimHole is in screen coordinates but the mask in the overlay's own, so the corner has to be
    // converted before the two are compared.
    const QRect local(overlay.mapFromGlobal(hole.topLeft()), hole.size());
    const QRegion mask = overlay.mask();
    // A window is neither painted nor clickable outside its mask, so the panel stays visible and
    // usable through the hole.
    EXPECT_FALSE(mask.contains(local.center()));
    EXPECT_FALSE(mask.contains(local.topLeft()));
    // bottomRight() of a QRect is the last pixel inside it, so it still belongs to the hole; the
    // points one pixel beyond the top left corner and the left edge are black again.
    EXPECT_FALSE(mask.contains(local.bottomRight()));
    EXPECT_TRUE(mask.contains(local.topLeft() - QPoint(1, 1)));
    EXPECT_TRUE(mask.contains(QPoint(local.left() - 1, local.center().y())));
    EXPECT_TRUE(mask.contains(onTheBlack()));
    // The menu panel sits above the hole, at its left edge.
    EXPECT_EQ(overlay.fr->pos(), QPoint(local.left(), local.top() - 2 * overlay.fr->height()));
}

TEST_F(Overlay, InTheDocumentationViewTheHoleIsTheViewAndTheWindowKeepsItsLook)
{
    Form1& w = *form;
    w.lbTAB_Click(1);
    // Taken before the light goes off, as the value the window has to keep.
    const int32_t background = backgroundOf(w.centralWidget());
    opaque();
    const QWidget* view = w.documentationView();
    EXPECT_EQ(w.presentation().DimHole,
              QRect(view->mapToGlobal(QPoint(0, 0)), QSize(view->width(), view->height() - 3)));
    EXPECT_EQ(backgroundOf(w.centralWidget()), background);
    EXPECT_TRUE(w.fr1()->border());
    EXPECT_FALSE(w.views().lbTAB[0]->isHidden());
    EXPECT_TRUE(w.statusLine().stb->isHidden());
    fadeOut();
    // Turning the light on must not simply show whatever it hides on the lab page, or the status
    // line would appear in a view that has none.
    EXPECT_TRUE(w.statusLine().stb->isHidden()) << "the status line belongs to the lab page";
}

TEST_F(Overlay, TheDarkLookWhileTheLightIsOffAndTheNormalLookAfter)
{
    Form1& w = *form;
    // Row 2 cleared for a drawing: no image file, empty panels.
    w.cImg2().FileName.clear();
    w.NewPanelImage(4);
    const auto colour = w.GuiColor;
    // Were these two equal, the panel checks below would pass without any repainting.
    ASSERT_NE(colour[1], colour[4]);
    // Row 1 still has its image, so its spectrum is the counterpart to the emptied row: it must
    // come through the dark look unchanged.
    const int32_t spectrum1 = pixelOf(2);

    opaque();
    EXPECT_EQ(backgroundOf(w.centralWidget()), colour[3]);
    EXPECT_EQ(backgroundOf(w.frt1), colour[3]);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(backgroundOf(w.frame(n)), colour[3]);
        EXPECT_FALSE(w.frame(n)->border());
    }
    // Empty panels take entry 4 in the dark while the window and frames around them take entry 3.
    // With the light on these are entries 1 and 0.
    EXPECT_EQ(pixelOf(5), colour[4]);
    EXPECT_EQ(pixelOf(6), colour[4]);
    EXPECT_EQ(pixelOf(2), spectrum1) << "a row with its image keeps its panels";
    for (ClickLabel* button : {w.intensity().lbBR1[0], w.intensity().lbBR2[1]}) EXPECT_EQ(backgroundOf(button), colour[4]);
    EXPECT_TRUE(w.views().lbTAB[0]->isHidden());
    EXPECT_TRUE(w.views().lbTAB[1]->isHidden());
    EXPECT_TRUE(w.statusLine().stb->isHidden());
    // A new drawing while the light is off starts on the dark colour.
    w.NewPanelImage(4);
    EXPECT_EQ(pixelOf(5), colour[4]);

    fadeOut();
    EXPECT_EQ(backgroundOf(w.centralWidget()), colour[0]);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(backgroundOf(w.frame(n)), colour[0]);
        EXPECT_TRUE(w.frame(n)->border());
    }
    // The drawing was begun in the dark, yet its empty panels change to the normal colour with the
    // rest.
    EXPECT_EQ(pixelOf(5), colour[1]);
    EXPECT_EQ(pixelOf(6), colour[1]);
    EXPECT_EQ(backgroundOf(w.intensity().lbBR2[1]), colour[0]);
    EXPECT_FALSE(w.views().lbTAB[0]->isHidden());
    EXPECT_FALSE(w.statusLine().stb->isHidden());
}

TEST_F(Overlay, TheLightOnTheDarkGreyThemeLeavesTheFramesWithoutBorders)
{
    Form1& w = *form;
    appSettings().itmOpt0_Click(4);
    opaque();
    fadeOut();
    // This theme has no frame borders of its own, so turning the light on must follow the theme
    // and not just switch the borders back on.
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(w.frame(n)->border()) << n;
    EXPECT_EQ(backgroundOf(w.centralWidget()), w.GuiColor[0]);
}

TEST_F(Overlay, TheColourTableButtonHidesWithTheLight)
{
    Form1& w = *form;
    QWidget* sample = nullptr;
    for (auto* view : w.fr2()->findChildren<PanelWidget*>())
        if (&view->surface() == &w.selector().btLUT) sample = view;
    ASSERT_NE(sample, nullptr);
    opaque();
    EXPECT_TRUE(sample->isHidden());
    fadeOut();
    EXPECT_FALSE(sample->isHidden());
}

TEST_F(Overlay, KeysOnTheOverlayGoOnToTheWindowAsTheyShould)
{
    Form1& w = *form;
    frmDIM& overlay = opaque();
    // Enter recalculates both rows through the main window.
    w.pb2().tag.clear();
    w.pb5().tag.clear();
    key(&overlay, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(w.pb2().tag, "!");
    EXPECT_EQ(w.pb5().tag, "!");
    // r resets.
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    key(&overlay, QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
    EXPECT_FALSE(w.cImg1().FilterOn);
    // Other keys do nothing, arrows with Shift among them.
    const QImage source = w.pb1().image();
    w.pb2().tag.clear();
    // Key_R with the text "R" must do nothing although "r" resets: the text decides, not the key
    // code.
    for (auto [k, text] : {std::pair{Qt::Key_X, QStringLiteral("x")}, std::pair{Qt::Key_R, QStringLiteral("R")}}) {
        key(&overlay, QEvent::KeyPress, k, Qt::NoModifier, text);
        key(&overlay, QEvent::KeyRelease, k, Qt::NoModifier, text);
    }
    // The overlay does not pass on an arrow with Shift, so the source picture stays where it is.
    key(&overlay, QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString());
    EXPECT_EQ(w.pb1().image(), source);
    EXPECT_EQ(w.pb2().tag, "");
    EXPECT_EQ(overlay.mode, 1);

    // The release of Shift runs the transform that the window's arrow shift left waiting.
    w.keyboard().Form_KeyDown(39, 1);
    ASSERT_EQ(w.keyboard().ShiftedPanel, 1);
    key(&overlay, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, QString());
    EXPECT_EQ(w.keyboard().ShiftedPanel, 0);
    // The tag was still empty after the ignored keys, so this "!" shows that the waiting transform
    // ran.
    EXPECT_EQ(w.pb2().tag, "!");
    // The release of Alt hides the markers.
    w.Line1(0).visible = true;
    key(&overlay, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, QString());
    EXPECT_FALSE(w.Line1(0).visible);
}

TEST_F(Overlay, TheMenuPanelOpensTheWindowsMenusWithTheOptionsThatChangeTheLookUnavailable)
{
    Form1& w = *form;
    frmDIM& overlay = opaque();
    const char* const captions[] = {"Scripts", "Options", "Help", "[x]"};
    const char* const tips[] = {"Scripts Menu", "Options Menu", "Help Menu", "Light On"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(overlay.lb[i]->text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(overlay.lb[i]->toolTip(), QString::fromLatin1(tips[i]));
        EXPECT_EQ(overlay.lb[i]->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(overlay.lb[2]->isEnabled());

    const auto& options = w.options().itmOpt.actions;
    const struct {
        int index;
        QMenu* menu;
    } cases[] = {{0, w.automation().mnuSCR}, {1, w.options().mnuOpt}, {2, w.help().mnu10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The click returns with the menu open, so the menu can be examined and then closed by the
        // test.
        QTest::mouseClick(overlay.lb[c.index], Qt::LeftButton);
        EXPECT_TRUE(c.menu->isVisible());
        // The first three options are disabled whichever of the menus was opened, not just for the
        // Options menu.
        for (int i : {0, 1, 2}) EXPECT_FALSE(options[i]->isEnabled()) << i;
        EXPECT_TRUE(options[3]->isEnabled());
        c.menu->hide();
        // Closing the menu enables them again at once; otherwise they would stay unavailable in
        // the window's own menu bar.
        for (int i : {0, 1, 2}) EXPECT_TRUE(options[i]->isEnabled()) << i;
    }
    QTest::mouseClick(overlay.lb[3], Qt::LeftButton);
    // The [x] only starts the fade-out, like any other close request; the ticks that end it are
    // not run here.
    EXPECT_EQ(overlay.mode, 2);
}

TEST_F(Overlay, TheHelpMenuOpensFromThePanelWithCheckForUpdateAndLinksUnavailable)
{
    Form1& w = *form;
    QMenu* help = w.help().mnu10;
    frmDIM& overlay = opaque();
    ASSERT_TRUE(overlay.lb[2]->isEnabled());
    QTest::mouseClick(overlay.lb[2], Qt::LeftButton);
    EXPECT_TRUE(help->isVisible());
    const QList<QAction*> items = help->actions();
    EXPECT_TRUE(items[0]->isEnabled());
    // Just these two entries are blocked while the menu is open from the panel; the first stays
    // usable, and hiding the menu frees both.
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());
    help->hide();
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isEnabled());
}

TEST_F(Overlay, TheLightOffIconTurnsTheLightOff)
{
    Form1& w = *form;
    EXPECT_EQ(w.imgDIM->toolTip(), QStringLiteral("Turn Light Off (also L-Key)"));
    EXPECT_EQ(w.imgDIM->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(w.imgDIM, Qt::LeftButton);
    EXPECT_NE(dim(), nullptr);
    // The tag is set as soon as the light goes off, before a single tick of the fade has been run
    // by the test.
    EXPECT_EQ(w.presentation().tag, "DIM");
}
