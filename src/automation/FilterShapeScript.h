#pragma once
// The script lines of the filter shapes and the band-pass, read and written:
//   SHAPE IDEAL | SHAPE GAUSS | SHAPE BUTTER n   the shape of the row's radial
//                                                filters (n = order 1 .. 8)
//   BANDPASS r1 r2                               the band-pass from r1 to r2
// A script without them runs as it always has: every row goes back to the
// ideal shape when a script starts, and the recorder writes them only for a
// shape that is not ideal and a band-pass that is on.

#include <QString>

class AutomationHost;
class clComplexImage;
struct ScriptLine;

bool isFilterShapeKeyword(const QString& keyword);
// Performs the line for the row of sourcePanel; throws std::runtime_error
// naming what is wrong with a line it cannot perform.
void runFilterShapeLine(AutomationHost& host, int sourcePanel, const ScriptLine& line);
// Rows whose shape is not ideal go back to it.
void resetFilterShapes(AutomationHost& host);

// The recorder's lines for a row: SHAPE and BANDPASS as needed, written
// before LOWPASS and HIGHPASS, which then take their radius exactly.
QString filterShapeLines(const clComplexImage& engine);
// The radius of a recorded LOWPASS or HIGHPASS line: the whole number it
// has always been for the ideal shape, the exact radius for a smooth one.
QString recordedRadius(const clComplexImage& engine);
