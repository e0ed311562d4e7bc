#pragma once
// The window's own mouse cursors, drawn as small pictures and numbered as
// the window uses them: image 4, a cross hair with a square (source panels,
// custom masks); image 5, a cross hair with a circle (radius filters);
// 15, the four-headed move arrow; 99, a pencil (freehand drawing). Other
// numbers give the standard arrow.

#include <QCursor>

QCursor cursors(int image);
