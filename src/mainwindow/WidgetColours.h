#pragma once
// Theme colours on plain widgets, as colour values (red in bits 0-7).

#include <cstdint>

class QWidget;

// Fills the widget's background with the colour.
void setBackground(QWidget* widget, int32_t colour);
// The colour of the widget's text.
void setTextColour(QWidget* widget, int32_t colour);
