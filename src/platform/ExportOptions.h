#pragma once
// The choices of the spectrum data export; the defaults are the export
// dialog's initial state.

struct ExportOptions {
    int OutputKind = 1;        // 0 complex, 1 magnitude, 2 phase, 3 real, 4 imaginary
    bool IntegerOnly = true;
    bool ShiftHalf = true;     // zero frequency in the middle of the text
    bool ThreeColumns = false;
};
