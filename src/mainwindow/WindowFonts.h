#pragma once
// The window's fonts: 8.25-point Arial, plain for texts and bold for frame
// captions; a free sans-serif of the same metrics where Arial is absent.

#include <QFont>
#include <QStringList>

QFont windowFont(bool bold);
