#pragma once
// The window's keyboard shortcuts. Every key for the main window passes
// through here before the control that has the focus: an event filter on the
// application takes the key events addressed to the window itself (the
// window system's events reach the window before its focused control) and
// runs the key-down, key-up and character rules. The keys still reach the
// focused control afterwards.
//
// Esc asks a running batch to stop; Shift (row 1) or Ctrl (row 2) with an
// arrow moves the row's source picture one pixel cyclically, and the next
// release of any key transforms it once (with Auto-Calculate on); Alt shows
// the profile markers of both spectrum panels while it is held; L toggles the
// light on the lab page; Enter and Space recalculate both rows; r resets.

#include <QObject>

#include <cstdint>

class Form1;

class Keyboard : public QObject {
public:
    explicit Keyboard(Form1& window);
    ~Keyboard() override;

    // 0 when no keyboard shift waits for its transform, else the source
    // panel (1 or 4) that the arrow keys moved.
    int16_t ShiftedPanel = 0;

    // The three handlers, in key codes and modifier states (KeyCodes.h).
    void Form_KeyDown(int key, int shift);
    void Form_KeyUp(int key, int shift);
    void Form_KeyPress(int character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shift or Ctrl alone with an arrow: moves that row's source picture.
    bool shiftSource(int key, int shift);
    // Alt released: markers hidden, source drawings erased, reconstructions redrawn.
    void altReleased();

    Form1& window_;
};
