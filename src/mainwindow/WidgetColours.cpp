/*
 * Recolours a widget by copying its palette, changing one role and setting it back, so the other
 * roles keep their colours.
 */
#include "mainwindow/WidgetColours.h"

#include "platform/PictureSurface.h"

#include <QPalette>
#include <QWidget>

void setBackground(QWidget* widget, int32_t colour)
{
    // Without this a plain child widget does not paint its Window colour.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colourOf(colour));
    widget->setPalette(p);
}

void setTextColour(QWidget* widget, int32_t colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colourOf(colour));
    widget->setPalette(p);
}
