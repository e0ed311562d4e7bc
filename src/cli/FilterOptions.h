#pragma once
// The filter options of the commands that compute a row: --lowpass R,
// --highpass R or --bandpass R1,R2, with --shape ideal|gauss|butter (ideal
// when absent) and --order N (1 to 8, 2 when absent) for the Butterworth
// shape, and --window none|hann|tukey, the window of the forward pass.
// render and measure read them alike. Wrong use raises UsageError.

#include "engine/SpectrumWindow.h"
#include "engine/shapes/RadialFilter.h"

class CommandLine;
class clComplexImage;

struct FilterOptions {
    enum class Kind { None, LowPass, HighPass, BandPass };
    Kind kind = Kind::None;
    float radius = 0;   // of the low-pass and the high-pass
    float inner = 0;    // of the band-pass
    float outer = 0;
    FilterShape shape = FilterShape::Ideal;
    int order = 2;
    SpectrumWindow window = SpectrumWindow::None;

    static FilterOptions read(CommandLine& line);
    // The row's filter and window, set before the row is computed.
    void applyTo(clComplexImage& engine) const;
};
