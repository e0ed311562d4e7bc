#pragma once
// The commands that combine or change the spectra of both rows: the phase
// and magnitude experiments (row 1 first, then row 2) and convolution and
// deconvolution of row 1 by row 2. Each returns its status-line report;
// nx, ny is the transform size the window holds.

#include <QString>

class clComplexImage;

QString DoSwapPhases(clComplexImage& row1, clComplexImage& row2, int nx, int ny);
QString DoRandomizePhases(clComplexImage& row1, clComplexImage& row2);
QString DoRandomizeMagnitudes(clComplexImage& row1, clComplexImage& row2);
QString DoDiscardPhases(clComplexImage& row1, clComplexImage& row2);
QString DoDiscardMagnitudes(clComplexImage& row1, clComplexImage& row2);

// target: the source panel whose menu was used; below 4 the result goes
// into row 1, otherwise into row 2.
QString DoConvolution(clComplexImage& row1, clComplexImage& row2, int target, int nx, int ny);
QString DoDeconvolution(clComplexImage& row1, clComplexImage& row2, int target, int nx, int ny);
