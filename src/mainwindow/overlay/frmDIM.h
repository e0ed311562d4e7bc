#pragma once
// The presentation overlay: a frameless black window over the whole screen,
// owned by the main window, with a rectangular hole (the window's mask) over
// the part of the main window that stays lit. It fades in when it opens and
// out when it is asked to close, in steps of a 10 ms timer; only then does
// the main window get its light back. A small menu panel above the hole
// opens the Scripts, Options and Help menus of the main window and turns the
// light on again; the right button hides and shows the panel. The keys that
// matter while the overlay has the focus go on to the main window.
//
// Where the window system cannot change a window's opacity (no compositor,
// or the offscreen platform) the overlay shows black at once; the fade's
// state runs through the same ticks.

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

class ClickLabel;
class Form1;

class frmDIM : public QWidget {
    Q_OBJECT
public:
    // hole: the rectangle that stays lit, in screen pixels (DimHole).
    frmDIM(Form1& owner, const QRect& hole);

    // Fade state: alpha, the opacity before clamping; step, added per tick;
    // mode 1 fading in, 2 fading out.
    int32_t alpha = 0;
    int32_t step = 0;
    int16_t mode = 0;
    QTimer Timer1;

    // The menu panel and its labels "Scripts", "Options", "Help", "[x]".
    QWidget* fr = nullptr;
    std::array<ClickLabel*, 4> lb{};

    // The opacity last applied, 0..255.
    int opacity() const { return opacity_; }

    void Timer1_Timer();
    // Index 3 turns the light on; 0..2 open the Scripts, Options or Help menu.
    void lb_Click(int index);
    // The mask and the menu panel placed for the hole.
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuPanel();
    void setOpacity(int value);

    Form1& owner_;
    const QRect& hole_;
    int opacity_ = 0;
};
