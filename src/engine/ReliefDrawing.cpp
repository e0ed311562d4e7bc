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

// The run of one sample: column x from row top to row bottom, both set.
void writeRun(uint32_t* rows, int width, int height, int x, int y0, int y1, uint32_t pixel)
{
    if (x < 0 || x >= width) return;
    const int top = std::max(std::min(y0, y1), 0), bottom = std::min(std::max(y0, y1), height - 1);
    uint32_t* p = rows + static_cast<size_t>(top) * width + x;
    for (int y = top; y <= bottom; ++y, p += width) *p = pixel;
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
    const int width = panel.width(), height = panel.height();
    for (int y = 0; y < samples.height; ++y) {
        // Base X = (x + 60) - y / 2 and Y0 = (y + 90) - y / 2, both rounded
        // with ties to even: 2 * (x + 60) - y halved, and y + 180 halved.
        const int y0 = halfRoundedEven(y + 180);
        const size_t at = static_cast<size_t>(y) * samples.width;
        for (int x = 0; x < samples.width; ++x) {
            const int h = halfRoundedEven(samples.level[at + x]);
            writeRun(rows, width, height, halfRoundedEven(2 * (x + 60) - y), y0, y0 - h,
                     0xFF000000u | (static_cast<uint32_t>(samples.pixel[at + x]) & 0xFFFFFFu));
        }
    }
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
