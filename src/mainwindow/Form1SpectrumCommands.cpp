// The window commands of the phase and magnitude experiments and of
// convolution: each runs on both rows and reports in the status line.
#include "mainwindow/Form1.h"

#include "analysis/SpectrumCommands.h"

void Form1::DoSwapPhases()
{
    SetStatusText(2, ::DoSwapPhases(cImg1(), cImg2(), PanelWidth, PanelHeight));
}

void Form1::DoRandomizePhases()
{
    SetStatusText(2, ::DoRandomizePhases(cImg1(), cImg2()));
}

void Form1::DoRandomizeMagnitudes()
{
    SetStatusText(2, ::DoRandomizeMagnitudes(cImg1(), cImg2()));
}

void Form1::DoDiscardPhases()
{
    SetStatusText(2, ::DoDiscardPhases(cImg1(), cImg2()));
}

void Form1::DoDiscardMagnitudes()
{
    SetStatusText(2, ::DoDiscardMagnitudes(cImg1(), cImg2()));
}

void Form1::DoConvolution(int target)
{
    SetStatusText(2, ::DoConvolution(cImg1(), cImg2(), target, PanelWidth, PanelHeight));
}

void Form1::DoDeconvolution(int target)
{
    SetStatusText(2, ::DoDeconvolution(cImg1(), cImg2(), target, PanelWidth, PanelHeight));
}
