#pragma once
// The painted mask of a row in a script: a 256 x 256 picture beside the
// script file, black at the erased positions and white elsewhere, named by
// a MASKIMAGE line of the row. The line chooses Paint Mask for the row with
// that painting; a picture that is missing or is not a mask picture gets a
// message and leaves the row as it was.

#include "engine/PaintedMask.h"

#include <QImage>
#include <QString>

#include <optional>

class AutomationHost;
class clComplexImage;

// The picture of a mask (8-bit grey).
QImage maskPictureOf(const PaintedMask& mask);
// The mask a picture shows: a position is erased where the picture's grey
// level (the lowest byte of the pixel) is below 128, and so is its partner.
// Nothing, with the reason, for a picture that is not 256 x 256 pixels.
std::optional<PaintedMask> paintedMaskOf(const QImage& picture, QString& reason);

// Performs the MASKIMAGE line with this argument of the script at
// scriptPath for the row of sourcePanel; a bare file name is the file
// beside the script. False when it reported a problem.
bool runMaskImageLine(AutomationHost& host, int sourcePanel, const QString& argument, const QString& scriptPath);

// For a row (1 or 2) that paints with a mask: its picture written beside
// the script, named after the script and the row, and the MASKIMAGE line
// that names it; empty for any other row. Throws std::runtime_error when
// the picture cannot be written.
QString recordMaskImage(const clComplexImage& engine, const QString& scriptPath, int row);
