#include "mainwindow/tools/LowPassSurround.h"

#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"
#include "platform/RowSpans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The columns of each row that the low-pass surround leaves uncovered: the
// ellipse whose box runs from (129 - r, 129 - r) to (128 + r, 128 + r), right
// and bottom exclusive, is the circle of radius r - 1/2 about the pixel
// centre (128.5, 128.5); a pixel lies in it when its centre does, that is
// when dx^2 + dy^2 < (r - 1/2)^2 with dx, dy counted from pixel 128, or
// dx^2 + dy^2 <= r^2 - r in whole numbers.
// r is an Integer (16 bits), so its square fits with room to spare.
RowSpans keptDiscSpans(int r, int height)
{
    RowSpans spans(height, {0, 0});
    if (r < 1) return spans;   // an empty box
    const int64_t limit = int64_t{r} * r - r;
    for (int y = 0; y < height; ++y) {
        const int64_t rest = limit - int64_t{y - 128} * (y - 128);
        if (rest < 0) continue;
        int64_t h = static_cast<int64_t>(std::sqrt(static_cast<double>(rest)));
        while (h * h > rest) --h;
        while ((h + 1) * (h + 1) <= rest) ++h;
        spans[y] = {static_cast<int>(128 - h), static_cast<int>(129 + h)};
    }
    return spans;
}

} // namespace

void drawLowPassSurround(PictureSurface& picture, float filterRadius)
{
    const int r = numeric::toInteger(filterRadius);
    // The panel (0, 0)-(256, 256) in black on screen only, but for the kept
    // disc: persistent drawing off, the temporary drawings replaced.
    picture.coverOutsideSpans(keptDiscSpans(r, std::min(picture.height(), 256)), 0);
    picture.refresh();
}
