#pragma once
// A mouse tool of a panel: what a left-button press, a move with the button
// held and the release do, and the pointer shape over the panel. A tool
// keeps the state of its drag; the row installs one tool per panel at a time.

#include <QCursor>
#include <QPointF>

// One mouse event of a panel as a tool that takes the whole mouse sees it.
struct PanelMouse {
    enum Kind { Press, Move, Release, Leave, Wheel };
    Kind kind = Move;
    Qt::MouseButton button = Qt::NoButton;     // of a press or a release
    Qt::MouseButtons buttons = Qt::NoButton;   // held during a move
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPointF pixel;
    int wheelDelta = 0;   // eighths of a degree, positive away from the user
};

class PanelTool {
public:
    virtual ~PanelTool() = default;
    virtual void press(QPointF pixel) = 0;
    virtual void move(QPointF pixel) = 0;
    virtual void release(QPointF pixel) = 0;
    virtual QCursor cursor() const = 0;
    // Whether the gesture is complete after a release: a tool whose gesture
    // takes several clicks (the lattice) says no until the last one.
    virtual bool gestureComplete() const { return true; }

    // A tool that takes the whole mouse gets every button, the pointer
    // moving with no button held, its leaving the panel and the wheel
    // through mouse() instead of press, move and release; the right button
    // then opens the panel menu only with Ctrl held, and a double click is
    // two presses with no action of its own.
    virtual bool takesWholeMouse() const { return false; }
    virtual void mouse(const PanelMouse& /*event*/) {}
};
