#include "engine/ReliefDrawing.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <algorithm>

namespace {

// Half of n rounded to the nearest integer, ties to even (n / 2.0 rounded).
int halfRoundedEven(int n)
{
    const int down = n >> 1;   // floor, also for negative n
    return (n & 1) ? (down + 1) & ~1 : down;
}

// Base of sample (x, y): X = (x + 60) - y / 2 and Y0 = (y + 90) - y / 2,
// both rounded with ties to even: 2 * (x + 60) - y halved, and y + 180
// halved. Height h = level / 2 rounded likewise.
int baseX(int x, int y)
{
    return halfRoundedEven(2 * (x + 60) - y);
}
int baseY(int y)
{
    return halfRoundedEven(y + 180);
}

uint32_t opaque(uint32_t pixel)
{
    return 0xFF000000u | (pixel & 0xFFFFFFu);
}

// Column x from row top to row bottom, both set.
void writeRun(uint32_t* rows, int width, int x, int top, int bottom, uint32_t pixel)
{
    uint32_t* p = rows + static_cast<size_t>(top) * width + x;
    for (int y = top; y <= bottom; ++y, p += width) *p = pixel;
}

// Every line in the drawing order, back row first, each clipped run written
// whole: what the line primitives do for any levels.
void drawBackToFront(uint32_t* rows, int width, int height, const ReliefSamples& samples)
{
    for (int y = 0; y < samples.height; ++y) {
        const int y0 = baseY(y);
        const size_t at = static_cast<size_t>(y) * samples.width;
        for (int x = 0; x < samples.width; ++x) {
            const int X = baseX(x, y), y1 = y0 - halfRoundedEven(samples.level[at + x]);
            if (X < 0 || X >= width) continue;
            const int top = std::max(std::min(y0, y1), 0), bottom = std::min(std::max(y0, y1), height - 1);
            if (top <= bottom) writeRun(rows, width, X, top, bottom, opaque(samples.pixel[at + x]));
        }
    }
}

// The same picture with every pixel written once: the lines in the reverse
// order, front row first. Lines stand upwards (no negative level) and a
// nearer row's base is never higher, so on each panel column the rows that
// nearer lines cover, down to the base of the line at hand, are one run
// from the highest covered row `covered` down: a line shows only above it.
void drawFrontToBack(uint32_t* rows, int width, int height, const ReliefSamples& samples)
{
    std::vector<int> covered(static_cast<size_t>(width), height);
    for (int y = samples.height - 1; y >= 0; --y) {
        const int y0 = baseY(y), bottom = std::min(y0, height - 1);
        const size_t at = static_cast<size_t>(y) * samples.width;
        for (int x = samples.width - 1; x >= 0; --x) {
            const int X = baseX(x, y);
            if (X < 0 || X >= width) continue;
            const int top = std::max(y0 - halfRoundedEven(samples.level[at + x]), 0);
            if (top > bottom) continue;   // below the panel
            int& highest = covered[static_cast<size_t>(X)];
            if (top < highest) {
                writeRun(rows, width, X, top, std::min(bottom, highest - 1), opaque(samples.pixel[at + x]));
                highest = top;
            }
        }
    }
}

} // namespace

namespace relief {

void draw(PictureSurface& panel, const ReliefSamples& samples)
{
    uint32_t* rows = panel.plainDrawingRows();
    if (!rows) {
        drawWithLines(panel, samples);
        return;
    }
    const bool upwards = std::all_of(samples.level.begin(), samples.level.end(), [](int16_t l) { return l >= 0; });
    if (upwards) drawFrontToBack(rows, panel.width(), panel.height(), samples);
    else drawBackToFront(rows, panel.width(), panel.height(), samples);
}

void drawWithLines(PictureSurface& panel, const ReliefSamples& samples)
{
    std::vector<PictureSurface::ColouredLine> lines;
    lines.reserve(static_cast<size_t>(samples.width) * samples.height);
    for (int y = 0; y < samples.height; ++y)
        for (int x = 0; x < samples.width; ++x) {
            const size_t at = static_cast<size_t>(y) * samples.width + x;
            const int X = numeric::toInteger((x + 60) - 0.5 * y);
            const int Y0 = numeric::toInteger((y + 90) - 0.5 * y);
            const int h = numeric::toLong(samples.level[at] / 2.0);
            lines.push_back({X, Y0, X, Y0 - h, SwapRedBlue(static_cast<int32_t>(samples.pixel[at]))});
        }
    panel.drawLines(lines);
}

} // namespace relief
