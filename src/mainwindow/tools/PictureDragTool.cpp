/*
 * Drags a panel's picture by passing the shift callback the whole distance from the press, not the
 * step since the last move. The press must come first, since it stores both the start point and
 * the picture that the drag works from.
 */
#include "mainwindow/tools/PictureDragTool.h"

#include "engine/NumericRules.h"
#include "platform/PanelWidget.h"
#include "platform/PictureSurface.h"

PictureDragTool::PictureDragTool(PanelWidget& view, PictureSurface& hidden, Shift shift)
    : view_(view), hidden_(hidden), shift_(std::move(shift))
{
}

void PictureDragTool::press(QPointF pixel)
{
    pressX_ = numeric::toInteger(pixel.x());
    pressY_ = numeric::toInteger(pixel.y());
    PictureSurface& panel = view_.surface();
    hidden_.resize(panel.width(), panel.height());
    hidden_.setPicture(panel.image());
    view_.setCursor(Qt::SizeAllCursor);
}

void PictureDragTool::move(QPointF pixel)
{
    latestX_ = numeric::toInteger(pixel.x());
    latestY_ = numeric::toInteger(pixel.y());
    // Pressed at 100, a pointer at 130 gives 30.
    shift_(static_cast<float>(latestX_ - pressX_), static_cast<float>(latestY_ - pressY_), view_.surface());
}

void PictureDragTool::release(QPointF)
{
    view_.setCursor(cursor());
}
