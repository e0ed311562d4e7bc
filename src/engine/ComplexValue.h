#pragma once
// One complex sample of a spectrum, in Single precision.

struct ComplexValue {
    float Re = 0;
    float Im = 0;
};
