#pragma once
// The options of orbisk-cli that choose how a row computes: the radius
// filters and the window of the forward pass. render and measure read them
// alike:
//   --lowpass R | --highpass R   a low-pass or high-pass filter of radius R
//   --window none|hann|tukey     the window of the forward pass

#include "engine/SpectrumWindow.h"

class CommandLine;
class HeadlessRow;

struct FilterOptions {
    bool lowPass = false;
    bool highPass = false;
    double radius = 0;
    SpectrumWindow window = SpectrumWindow::None;

    // Takes the options off the line; wrong use raises UsageError.
    static FilterOptions read(CommandLine& line);
    // Sets the row up before its picture is loaded and computed.
    void applyTo(HeadlessRow& row) const;
};
