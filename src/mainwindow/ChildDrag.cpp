/*
 * Moves a target widget by filtering its handle's mouse events: a plain left press records the
 * grab offset, and later moves apply it until a button is released.
 */
#include "mainwindow/ChildDrag.h"

#include <QMouseEvent>
#include <QWidget>

ChildDrag::ChildDrag(QWidget* target, QWidget* handle) : QObject(handle), target_(target)
{
    handle->installEventFilter(this);
}

bool ChildDrag::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & held)) {
            dragging_ = true;
            // Global coordinates are used because positions relative to the handle would shift as
            // the target moves under the pointer.
            grab_ = mouse->globalPosition().toPoint() - target_->pos();
        }
        break;
    }
    case QEvent::MouseMove:
        if (dragging_) target_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
        break;
    case QEvent::MouseButtonRelease: dragging_ = false; break;
    default: break;
    }
    // The handle still receives the event.
    return false;
}
