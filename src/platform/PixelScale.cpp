/*
 * Draws a picture enlarged to device pixels by nearest neighbour. One index rule maps device
 * positions to picture positions; drawing tabulates the columns once, then copies each row through
 * that table.
 */
#include "platform/PixelScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

int PixelScale::pictureIndexOf(int device) const
{
    // Floor, unlike a bare cast, keeps positions before the corner negative: at 1.5 per pixel,
    // devices -1, 0, 1, 2 give -1, 0, 1, 1.
    return static_cast<int>(std::floor((device + 0.5) / perPixel_));
}

QImage PixelScale::drawnPart(const QImage& picture, const QRect& area) const
{
    QImage part(area.size(), QImage::Format_RGB32);
    // Past the picture's edge the border pixel repeats; the picture must not be empty.
    const auto clampedIndex = [this](int device, int size) { return std::clamp(pictureIndexOf(device), 0, size - 1); };
    std::vector<int> columns(static_cast<std::size_t>(area.width()));
    for (int x = 0; x < area.width(); ++x) columns[x] = clampedIndex(area.left() + x, picture.width());
    const QImage source = picture.format() == QImage::Format_RGB32 ? picture
                                                                   : picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(source.constScanLine(clampedIndex(area.top() + y, source.height())));
        auto* to = reinterpret_cast<uint32_t*>(part.scanLine(y));
        for (int x = 0; x < area.width(); ++x) to[x] = from[columns[x]];
    }
    return part;
}
