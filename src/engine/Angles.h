#pragma once
// Angles of complex samples: the quadrant-aware arctangent and the phase in
// degrees used by the phase views and the export.

// Angle of the point (x, y) in radians, in [0, 2*pi); 0 for the origin.
double ArcTan2(double y, double x);

// Phase of re + i*im in degrees, in [0, 360).
float PhaseDegrees(float re, float im);
