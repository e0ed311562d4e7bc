#pragma once
// The drag of a reconstruction panel: a press keeps the panel's picture in
// the window's hidden picture and shows the move arrow; a move with the left
// button shifts that picture cyclically by the way the pointer has gone
// since the press; the release brings the arrow back. The engine's data stay
// as they are.

#include "mainwindow/tools/PanelTool.h"

#include <cstdint>
#include <functional>

class PanelWidget;
class PictureSurface;

class PictureDragTool : public PanelTool {
public:
    // shift: the window's ShiftPicture, drawing hidden onto panel.
    using Shift = std::function<void(float dx, float dy, PictureSurface& panel)>;
    PictureDragTool(PanelWidget& view, PictureSurface& hidden, Shift shift);

    void press(QPointF pixel) override;
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override { return QCursor(Qt::ArrowCursor); }

private:
    PanelWidget& view_;
    PictureSurface& hidden_;
    Shift shift_;
    // The pointer at the press and its latest place during the drag.
    int16_t pressX_ = 0, pressY_ = 0;
    int16_t latestX_ = 0, latestY_ = 0;
};
