#pragma once
// The text of the spectrum data export: complex values, magnitudes, phases,
// real or imaginary parts, as a matrix or a three-column list.

#include "platform/ExportOptions.h"

#include <string>

class clComplexImage;

// Lines end with carriage return and line feed; every cell with a tab.
std::string BuildExportText(const clComplexImage& image, const ExportOptions& options);
