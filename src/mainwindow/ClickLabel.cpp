/*
 * Turns mouse presses and releases on a label into signals, and colours the label through its
 * palette.
 */
#include "mainwindow/ClickLabel.h"

#include "platform/PictureSurface.h"

#include <QMouseEvent>

void ClickLabel::setColours(int32_t background, int32_t text)
{
    // Without this the label would not paint its Window colour.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(background));
    p.setColor(QPalette::WindowText, colourOf(text));
    setPalette(p);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button());
}
