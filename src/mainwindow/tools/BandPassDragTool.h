#pragma once
// The radius drag of the band-pass: the press picks the edge of the ring
// nearer to the pointer (the outer one beyond the middle of the ring), and
// the drag moves that edge, never past the other one.

#include "mainwindow/tools/FilterTools.h"

class BandPassDragTool : public FilterTool {
public:
    using FilterTool::FilterTool;
    void press(QPointF pixel) override;
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;

private:
    bool movesOuter_ = true;
};
