#pragma once
// The array work of the inverse pass around the transform: scaling and
// filtering the spectrum into the transform's samples (an ideal filter
// clearing them, a smooth one weighing them), and the grey pixels of the
// result's real parts. Each instruction-set path
// (see KernelPaths.h) gives the same bits as the plain loops.

#include <cstddef>
#include <cstdint>

namespace passkernels {

// What a radial filter clears of one column: sample i lies at squared
// distance float(dx2 + dy2[i]) from the filter centre and is cleared when
// that is >= r2 (low-pass) or <= r2 (high-pass). With dy2 null nothing is.
// No sample is nearer than `nearest` or farther than `farthest`, which lets
// a column that is cleared all over, or not at all, go without the samples'
// distances.
struct RadialClear {
    const double* dy2 = nullptr;
    double dx2 = 0;
    float nearest = 0;
    float farthest = 0;
    float r2 = 0;
    bool low = false;
    bool high = false;

    bool clearsAll() const { return (low && nearest >= r2) || (high && farthest <= r2); }
    bool clearsNone() const { return (!low || farthest < r2) && (!high || nearest > r2); }
};

// The same filter from sample `first` of the column on.
inline RadialClear fromSample(RadialClear clear, int first)
{
    if (clear.dy2) clear.dy2 += first;
    return clear;
}

// Grey pixels: level g = roundEven(((double)re - low) * 255 / range), pixel
// GreyPixel(g), or GreyPixel(255 - g) when inverted, written opaque (top
// byte 0xFF) as an RGB32 picture holds it.
struct GreyScale {
    double low = 0;
    double range = 1;
    bool invert = false;
};

struct Kernels {
    // n complex samples (2n floats): to[k] = from[k] * scale, except that both
    // parts of sample i are +0 where the filter clears it (from may be to).
    void (*scaleAndClear)(const float* from, float* to, int n, float scale, const RadialClear& clear);
    // n complex samples: to[2i] = from[2i] * scale * weights[i], and the same
    // for to[2i + 1], rounded after each product (from may be to).
    void (*weigh)(const float* from, float* to, int n, float scale, const float* weights);
    // Pixel (x, y) of a width x height picture, pixels[y * rowPixels + x],
    // from the real part re[x * columnFloats + y]. Returns false, with the
    // pixels undefined, if a level is not in 0..255 (a NaN level).
    bool (*greyPixels)(const float* re, size_t columnFloats, int width, int height, GreyScale scale, uint32_t* pixels,
                       size_t rowPixels);
};

// The plain loops: the portable path's kernels, the definition the vector
// paths reproduce, and the work on their leftovers that fill no vector.
extern const Kernels loopKernels;

}  // namespace passkernels
