#pragma once
// The brush of Paint Mask on a row's spectrum panel. The left button erases
// the frequencies under a round brush, the right button restores them, each
// with their partners (PaintedMask); a stroke paints every place the pointer
// passes, and with Auto-Calculate on the reconstruction follows every move
// that changes the mask. The wheel makes the brush larger (away from the
// user) or smaller by one pixel a notch; the middle button asks for the
// radius in an input box. The brush outline follows the pointer over the
// panel.

#include "mainwindow/tools/FilterTools.h"

class BrushTool : public FilterTool {
public:
    using FilterTool::FilterTool;

    // An erasing stroke: pressed, moved with the button held, released.
    void press(QPointF pixel) override { begin(Stroke::Erase, pixel); }
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;

    bool takesWholeMouse() const override { return true; }
    // A stroke is one gesture, from its press to the release of its button.
    bool gestureComplete() const override { return stroke_ == Stroke::None; }
    void mouse(const PanelMouse& event) override;

    // The radius from the input box; a cancelled box changes nothing, an
    // answer that is not a number from 0 to MaxRadius gets a message.
    void askRadius();
    // The radius clamped to 0 .. MaxRadius.
    void setRadius(float radius);

private:
    enum class Stroke { None, Erase, Restore };
    void begin(Stroke stroke, QPointF pixel);
    // The brush from the last place to pixel, the mask's change shown and,
    // with Auto-Calculate on, the reconstruction computed.
    void paintTo(QPointF pixel);
    void showOutline(QPointF pixel);
    void hideOutline();
    void wheel(int delta, QPointF pixel);

    Stroke stroke_ = Stroke::None;
    QPointF last_;
    int wheelRest_ = 0;   // eighths of a degree short of a notch
};
