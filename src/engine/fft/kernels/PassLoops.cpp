// The inverse pass's array work as plain loops, for every processor; the
// vector paths are checked against these.
#include "engine/fft/kernels/PassKernels.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"

namespace passkernels {
namespace {

void scaleAndClear(const float* from, float* to, int n, float scale, const RadialClear& clear)
{
    for (int i = 0; i < n; ++i) {
        float re = from[2 * i] * scale, im = from[2 * i + 1] * scale;
        if (clear.dy2) {
            // The sum is made in double and rounded once to float before the comparison; comparing
            // in double could decide samples at the edge differently from the vector paths.
            const float d2 = static_cast<float>(clear.dx2 + clear.dy2[i]);
            if ((clear.low && d2 >= clear.r2) || (clear.high && d2 <= clear.r2)) re = im = 0.0f;
        }
        to[2 * i] = re;
        to[2 * i + 1] = im;
    }
}

void weigh(const float* from, float* to, int n, float scale, const float* weights)
{
    for (int i = 0; i < n; ++i) {
        // Scale first, then weight: folding scale * weights[i] into one factor could round
        // differently and lose the bit-for-bit match.
        to[2 * i] = from[2 * i] * scale * weights[i];
        to[2 * i + 1] = from[2 * i + 1] * scale * weights[i];
    }
}

bool greyPixels(const float* re, size_t columnFloats, int width, int height, GreyScale scale,
                uint32_t* pixels, size_t rowPixels)
{
    const uint32_t flip = scale.invert ? 255 : 0;
    bool inRange = true;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const float part = re[x * columnFloats + y];
            // Ties go to even: with low 0 and range 510, a part of 1 gives 0.5 and level 0, a part
            // of 3 gives 1.5 and level 2.
            const double level = numeric::roundEven((double(part) - scale.low) * 255 / scale.range);
            // Negated so that a NaN fails too; the cast below needs a level within 0..255.
            if (!(level >= 0 && level <= 255)) {
                inRange = false;
                continue;
            }
            // For 0..255, XOR with 255 equals 255 - level: 200 becomes 55.
            pixels[y * rowPixels + x] = GreyPixel(static_cast<uint32_t>(level) ^ flip) | 0xFF000000u;
        }
    return inRange;
}

}  // namespace

const Kernels loopKernels = {scaleAndClear, weigh, greyPixels};

}  // namespace passkernels
