/*
 * Repaints part of one row as fill, picture, fill, split at two clamped columns.
 */
#include "platform/RowSpans.h"

#include <algorithm>
#include <cstring>

void coverRow(QRgb* row, const QRgb* picture, RowSpan kept, RowSpan range, QRgb fill)
{
    const int keptFrom = std::clamp(kept.first, range.first, range.second);
    // Starting at keptFrom keeps the copy length from going negative: kept {0, 0} in range {5, 9}
    // gives 5 and 5, all fill.
    const int keptTo = std::clamp(kept.second, keptFrom, range.second);
    std::fill(row + range.first, row + keptFrom, fill);
    std::memcpy(row + keptFrom, picture + keptFrom, sizeof(QRgb) * static_cast<size_t>(keptTo - keptFrom));
    std::fill(row + keptTo, row + range.second, fill);
}
