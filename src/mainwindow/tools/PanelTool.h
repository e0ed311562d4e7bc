#pragma once
// A mouse tool of a panel: what a left-button press, a move with the button
// held and the release do, and the pointer shape over the panel. A tool
// keeps the state of its drag; the row installs one tool per panel at a time.

#include <QCursor>
#include <QPointF>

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
};
