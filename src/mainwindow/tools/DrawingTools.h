#pragma once
// The drawing tools of a row's source panel: freehand strokes, the lattice
// of three gestures and the cyclic shift of the picture. Each press first
// sets the panel's drawing and fill colour: white, or black when the row's
// source panel is inverted.

#include "analysis/patterns/Lattice.h"
#include "mainwindow/tools/PanelTool.h"

#include <QString>

#include <cstdint>

class DrawingToolHost;
class Row;

// The lattice in progress, one for both source panels: how many of its
// points are fixed (0 to 3; 3 is a complete lattice) and the points.
struct LatticeState {
    float count = 0;
    QPointF p[4];   // p[1] .. p[3]; p[0] unused
};

// The lattice read-out for the pointer at point: "a=…" while the first
// vector is dragged, then "a=…, b=…, angle=… deg".
QString LatticeInfoText(const LatticeState& state, QPointF point);

// White, or black on an inverted source panel (a colour value).
int32_t DrawingColourOf(const Row& row);

class DrawingTool : public PanelTool {
public:
    DrawingTool(Row& row, DrawingToolHost& host) : row_(row), host_(host) {}
    void press(QPointF pixel) final;

protected:
    virtual void pressWithColour(QPointF pixel) = 0;
    PictureSurface& source();

    Row& row_;
    DrawingToolHost& host_;
};

class FreehandTool : public DrawingTool {
public:
    using DrawingTool::DrawingTool;
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;

private:
    void pressWithColour(QPointF pixel) override;
    QPointF strokeStart_;
};

class LatticeTool : public DrawingTool {
public:
    LatticeTool(Row& row, DrawingToolHost& host, LatticeState& state) : DrawingTool(row, host), state_(state) {}
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;
    // Complete when none or all three of its points are fixed.
    bool gestureComplete() const override { return state_.count <= 0 || state_.count >= 3; }

private:
    void pressWithColour(QPointF pixel) override;
    void complete();
    LatticeState& state_;
};

class ShiftTool : public DrawingTool {
public:
    using DrawingTool::DrawingTool;
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;

private:
    void pressWithColour(QPointF pixel) override;
    int pressX_ = 0, pressY_ = 0;   // the drag record, 16-bit like the panel's
};
