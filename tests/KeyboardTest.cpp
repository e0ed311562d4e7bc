// The window's keyboard through the real window: keys sent to the window
// as the window system delivers them, the source shifts of Shift and Ctrl
// with the arrows and their transform at the next release, auto-repeat,
// Alt and its markers, Esc, Enter, Space, r and L.
#include "engine/FTArray.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/keyboard/Keyboard.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/overlay/frmDIM.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

namespace {

// Fixture that sends key events to the window and supplies the values to compare with: a picture
// shifted cyclically, and a row's spectrum. Rows are named by their source panel, 1 or 4.
// storedSpectrum reads what the row's engine holds, while spectrumOfSource first replaces it with
// a new transform, so a test that wants the stored one must read it before.
class Keys : public StartedWindowFixture {
protected:
    // One key event to the window, as the window system sends it.
    void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString(), bool autoRepeat = false)
    {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack and its effects are complete when send returns.
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        // The target is the native window and not the widget. windowHandle() is null until that
        // window exists, so the form must have been created before any key is sent.
        QApplication::sendEvent(form->windowHandle(), &event);
    }
    // The text is the character the key types. It has to be given for keys that are told apart by
    // it, such as r and R.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        send(QEvent::KeyPress, key, modifiers, text);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::KeyRelease, key, modifiers);
    }
    // The press and the release carry the same modifiers, as if Shift or Ctrl were held
    // throughout; no event for the modifier key itself is sent.
    void tap(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        press(key, modifiers, text);
        release(key, modifiers);
    }

    // The picture moved by (dx, dy) pixels, what leaves one edge entering at the other.
    static QImage shifted(const QImage& picture, int dx, int dy)
    {
        QImage moved(picture.size(), picture.format());
        const int w = picture.width(), h = picture.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                moved.setPixel(x, y, picture.pixel(((x - dx) % w + w) % w, ((y - dy) % h + h) % h));
        return moved;
    }

    // The row's stored spectrum, every coefficient (a shift turns the
    // phases and leaves the magnitudes that the panel shows).
    std::vector<float> storedSpectrum(int sourcePanel)
    {
        // The arguments are the highest indices, not sizes, so the loops run to 255 inclusive. Two
        // values for each of the 256 x 256 coefficients make 131072 floats.
        FTArray spectrum(255, 255);
        form->rowEngine(sourcePanel).GetFTArray(spectrum);
        std::vector<float> values;
        for (int i = 0; i <= 255; ++i)
            for (int j = 0; j <= 255; ++j)
                for (int k : {0, 1}) values.push_back(spectrum(i, j, k));
        return values;
    }
    // The spectrum of the row's source picture as it is now (a forward pass).
    std::vector<float> spectrumOfSource(int sourcePanel)
    {
        // This overwrites the engine's stored spectrum. A caller that compares the two must keep
        // the stored one in a variable first.
        form->rowEngine(sourcePanel).runFOURN(1, 0);
        return storedSpectrum(sourcePanel);
    }

    // Number of the source panel whose shift still waits for a key release, 1 or 4, or 0 when none
    // waits.
    int16_t shiftedPanel() { return form->keyboard().ShiftedPanel; }
};

} // namespace

TEST_F(Keys, ShiftOrCtrlAloneWithAnArrowMovesThatRowsSourceOnePixelCyclically)
{
    Form1& w = *form;
    // Without automatic calculation the releases start no transform, so the cases concern the
    // pictures and the waiting panel only.
    w.AutoCalculate = false;
    // Shift belongs to panel 1 and Ctrl to panel 4. Rows count downwards, so Up is dy = -1.
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        int moved, still;
        int dx, dy;
    } cases[] = {{Qt::ShiftModifier, Qt::Key_Left, 1, 4, -1, 0},   {Qt::ShiftModifier, Qt::Key_Up, 1, 4, 0, -1},
                 {Qt::ShiftModifier, Qt::Key_Right, 1, 4, 1, 0},   {Qt::ShiftModifier, Qt::Key_Down, 1, 4, 0, 1},
                 {Qt::ControlModifier, Qt::Key_Left, 4, 1, -1, 0}, {Qt::ControlModifier, Qt::Key_Up, 4, 1, 0, -1},
                 {Qt::ControlModifier, Qt::Key_Right, 4, 1, 1, 0}, {Qt::ControlModifier, Qt::Key_Down, 4, 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.moved << " by " << c.dx << "," << c.dy);
        // The pictures are read anew for each case, because the shifts of the earlier cases stay
        // in them.
        const QImage moved = w.panel(c.moved).image(), still = w.panel(c.still).image();
        press(c.key, c.modifiers);
        EXPECT_EQ(w.panel(c.moved).image(), shifted(moved, c.dx, c.dy));
        EXPECT_EQ(w.panel(c.still).image(), still);
        EXPECT_EQ(shiftedPanel(), c.moved);
        release(c.key, c.modifiers);
        // The release clears the waiting panel even when no transform follows.
        EXPECT_EQ(shiftedPanel(), 0);
    }
}

TEST_F(Keys, OtherModifiersWithAnArrowMoveNothing)
{
    Form1& w = *form;
    const QImage row1 = w.pb1().image(), row2 = w.pb4().image();
    // A braced list in a range-for needs a single element type. The single modifiers are therefore
    // wrapped as KeyboardModifiers, the type that the | combinations already have.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::ShiftModifier | Qt::ControlModifier,
                                            Qt::KeyboardModifiers(Qt::AltModifier), Qt::ShiftModifier | Qt::AltModifier}) {
        SCOPED_TRACE(modifiers.toInt());
        tap(Qt::Key_Left, modifiers);
        EXPECT_EQ(w.pb1().image(), row1);
        EXPECT_EQ(w.pb4().image(), row2);
        EXPECT_EQ(shiftedPanel(), 0);
    }
}

TEST_F(Keys, AHeldArrowShiftsOnEveryRepeatAndTransformsOnceAtItsRelease)
{
    Form1& w = *form;
    const QImage picture = w.pb1().image();
    const std::vector<float> spectrum = storedSpectrum(1);
    // A modifier key's event carries the state from just before it: none at Shift's press, Shift
    // at its release further down.
    press(Qt::Key_Shift, Qt::NoModifier);
    send(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    // The keyboard's auto-repeat: a release and a press marked as repeats, four times.
    for (int k = 0; k < 4; ++k) {
        send(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier, QString(), true);
        send(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString(), true);
    }
    // One press and four repeated presses make five pixels. The repeated releases between them
    // must not count as letting go of the key.
    EXPECT_EQ(w.pb1().image(), shifted(picture, 5, 0));
    EXPECT_EQ(storedSpectrum(1), spectrum) << "no transform while the arrow is held";

    // The tag is emptied so that the "!" found after the release can come only from a new drawing
    // of the spectrum.
    w.pb2().tag.clear();
    release(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w.pb2().tag, "!");
    // It is kept in a variable before spectrumOfSource replaces the stored data; two calls inside
    // one comparison could run in either order.
    const std::vector<float> transformed = storedSpectrum(1);
    // A cyclic shift changes the phases, so the full coefficients differ although the magnitudes
    // stay the same.
    EXPECT_NE(transformed, spectrum);
    EXPECT_EQ(transformed, spectrumOfSource(1));
    w.pb2().tag.clear();
    release(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(w.pb2().tag, "") << "the release of Shift finds no shift waiting";
}

TEST_F(Keys, EveryTappedArrowTransformsAtItsRelease)
{
    Form1& w = *form;
    const QImage picture = w.pb4().image();
    press(Qt::Key_Control, Qt::NoModifier);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        w.pb5().tag.clear();
        // Unlike the repeats of a held key, each of these releases is a real one, so every tap
        // must end in its own transform. The tag is cleared before each tap to show this.
        tap(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(w.pb5().tag, "!");
    }
    release(Qt::Key_Control, Qt::ControlModifier);
    // The transforms between the taps must not disturb the source: five taps still add up to five
    // pixels.
    EXPECT_EQ(w.pb4().image(), shifted(picture, 5, 0));
    const std::vector<float> transformed = storedSpectrum(4);
    EXPECT_EQ(transformed, spectrumOfSource(4));
}

TEST_F(Keys, WithoutAutoCalculateShiftsChangeTheSourceAlone)
{
    Form1& w = *form;
    // The option is switched off through its menu handler, and the check below makes sure that it
    // was on before.
    w.itmOpt_Click(OptionsItem::AutoCalculate);
    ASSERT_FALSE(w.AutoCalculate);
    const QImage picture = w.pb1().image(), reconstruction = w.pb3().image();
    const std::vector<float> spectrum = storedSpectrum(1);
    // Each tap has its own release, so there are three chances for an unwanted transform. The
    // stored spectrum and the reconstruction must survive them all.
    for (int k = 0; k < 3; ++k) tap(Qt::Key_Down, Qt::ShiftModifier);
    release(Qt::Key_Shift);
    EXPECT_EQ(w.pb1().image(), shifted(picture, 0, 3));
    EXPECT_EQ(storedSpectrum(1), spectrum);
    EXPECT_EQ(w.pb3().image(), reconstruction);
    EXPECT_EQ(shiftedPanel(), 0);
}

TEST_F(Keys, AltShowsBothMarkersAndItsReleaseErasesTheSourceDrawingsAndRedrawsTheReconstructions)
{
    Form1& w = *form;
    // The marker gets a known place, row 100 across the whole panel, so that a pixel on it can be
    // checked once it shows.
    w.Line1(0).line = QLineF(0, 100, 256, 100);
    EXPECT_FALSE(w.Line1(0).visible);
    press(Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(w.Line1(0).visible);
    EXPECT_TRUE(w.Line1(1).visible);
    // The second marker is the very line object of panel 5's view, so changing one changes the
    // other.
    EXPECT_EQ(&w.Line1(1), &w.panelView(5)->line);
    // The line is checked as drawn, not just by its flag. The added 1 in each direction leads from
    // the grabbed view's corner to the picture's, so this is picture point (128, 100).
    EXPECT_EQ(w.panelView(2)->grab().toImage().pixelColor(1 + 128, 1 + 100), QColor(Qt::white));

    // Drawings over both source pictures and over both reconstructions.
    const QImage source1 = w.pb1().image(), source2 = w.pb4().image();
    const QImage recon1 = w.pb3().image(), recon2 = w.pb6().image();
    // The boxes change the panels' own images, so the comparisons below can hold only if the
    // release of Alt restores all four. The copies must be taken before this.
    for (int n : {1, 3, 4, 6}) w.panel(n).fillBox(10, 10, 60, 60, 0x00FF00);
    release(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_FALSE(w.Line1(0).visible);
    EXPECT_FALSE(w.Line1(1).visible);
    EXPECT_EQ(w.pb1().image(), source1);
    EXPECT_EQ(w.pb4().image(), source2);
    EXPECT_EQ(w.pb3().image(), recon1);
    EXPECT_EQ(w.pb6().image(), recon2);
}

TEST_F(Keys, AltWithAnotherModifierShowsNoMarkers)
{
    press(Qt::Key_Alt, Qt::ShiftModifier);
    EXPECT_FALSE(form->Line1(0).visible);
    EXPECT_FALSE(form->Line1(1).visible);
}

TEST_F(Keys, EscOnlyAsksForAStop)
{
    Form1& w = *form;
    const QImage spectrum = w.pb2().image();
    // Esc must set the stop request and nothing else: the spectrum stays as it is and no message
    // appears.
    tap(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_TRUE(w.automation().StopRequested);
    EXPECT_EQ(w.pb2().image(), spectrum);
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

TEST_F(Keys, EnterAndSpaceRecalculateBothRows)
{
    Form1& w = *form;
    // Return and the keypad's Enter are different keys with the same text, so both are tried.
    const struct {
        Qt::Key key;
        QString text;
    } cases[] = {{Qt::Key_Return, QStringLiteral("\r")}, {Qt::Key_Enter, QStringLiteral("\r")},
                 {Qt::Key_Space, QStringLiteral(" ")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Both tags are emptied for each key, so an "!" left by the key before cannot pass for a
        // new calculation.
        w.pb2().tag.clear();
        w.pb5().tag.clear();
        tap(c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(w.pb2().tag, "!");
        EXPECT_EQ(w.pb5().tag, "!");
    }
}

TEST_F(Keys, OnlyTheLowerCaseRResets)
{
    Form1& w = *form;
    // The key code is the same in all three cases and the last has no modifier, so only the typed
    // character can decide.
    const struct {
        Qt::KeyboardModifiers modifiers;
        QString text;   // upper case without Shift: Caps Lock
        bool resets;
    } cases[] = {{Qt::NoModifier, QStringLiteral("r"), true},
                 {Qt::ShiftModifier, QStringLiteral("R"), false},
                 {Qt::NoModifier, QStringLiteral("R"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The filter is chosen again for each case because a reset turns it off. Where it is still
        // on, choosing it again must leave it on.
        w.mnuFT1a_Click(SpectrumItem::LowPass);
        ASSERT_TRUE(w.cImg1().FilterOn);
        tap(Qt::Key_R, c.modifiers, c.text);
        EXPECT_EQ(w.cImg1().FilterOn, !c.resets);
    }
}

TEST_F(Keys, LTurnsTheLightOffAndOnOnTheLabPageOnly)
{
    Form1& w = *form;
    // On tab 2 the key must open no overlay; tabs 0 and 1 below both accept it.
    w.views().TabValue = 2;
    tap(Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    EXPECT_EQ(w.presentation().overlay(), nullptr) << "the documentation view";

    for (int16_t tab : {0, 1}) {
        SCOPED_TRACE(tab);
        w.views().TabValue = tab;
        // Here the upper-case letter works as well, unlike R for the reset.
        tap(Qt::Key_L, Qt::ShiftModifier, QStringLiteral("L"));
        frmDIM* dim = w.presentation().overlay();
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(w.presentation().tag, "DIM");
        while (dim->Timer1.isActive()) dim->Timer1_Timer();
        // L again, in the main window: the overlay fades out, then the light is on.
        tap(Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        // The second L only starts the fade, so the same overlay is still there, now in mode 2.
        // The loop after this asks for the overlay before each tick, since the tick that ends the
        // fade also removes it.
        ASSERT_EQ(w.presentation().overlay(), dim);
        EXPECT_EQ(dim->mode, 2);
        while (w.presentation().overlay()) dim->Timer1_Timer();
        EXPECT_EQ(w.presentation().tag, "");
    }
}

TEST_F(Keys, KeysReachTheWindowBeforeTheFocusedControl)
{
    Form1& w = *form;
    // The central widget owns the field and deletes it, so the test does not.
    auto* field = new QLineEdit(w.centralWidget());
    field->show();
    field->setFocus();
    // The test depends on the field having the focus; without it, the keys would reach the window
    // first in any case.
    ASSERT_EQ(QApplication::focusWidget(), field);
    const QImage picture = w.pb1().image();
    // A focused line edit has its own use for Shift with an arrow, extending the selection, so the
    // shifted picture shows that the window took the key first.
    tap(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(w.pb1().image(), shifted(picture, 1, 0));
    tap(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_TRUE(w.automation().StopRequested);
    // The control still gets its keys.
    tap(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // A key the window has no use for must pass on to the field, and exactly once. The arrow and
    // Esc before it have left no text there.
    EXPECT_EQ(field->text(), QStringLiteral("x"));
}
