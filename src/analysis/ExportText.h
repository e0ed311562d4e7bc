#pragma once
// The text of the spectrum data export: complex values, magnitudes, phases,
// real or imaginary parts, as a matrix or a three-column list.

#include <string>

class clComplexImage;

// The choices of the export dialog; the defaults are its initial state.
struct ExportOptions {
    int OutputKind = 1;        // 0 complex, 1 magnitude, 2 phase, 3 real, 4 imaginary
    bool IntegerOnly = true;
    bool ShiftHalf = true;     // zero frequency in the middle of the text
    bool ThreeColumns = false;
};

// Lines end with carriage return and line feed; every cell with a tab.
std::string BuildExportText(const clComplexImage& image, const ExportOptions& options);
