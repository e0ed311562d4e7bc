/*
 * Finds which columns of a row a moved cover changes and rewrites just those, from spans first cut
 * to the picture's width.
 */
#include "platform/RowSpans.h"

#include <algorithm>
#include <cstring>

RowSpan keptColumns(const RowSpans& spans, int y, int width)
{
    if (y < 0 || y >= static_cast<int>(spans.size())) return {0, 0};
    const int from = std::clamp(spans[y].first, 0, width);
    // Clamping from the start turns a reversed span into an empty one.
    const int to = std::clamp(spans[y].second, from, width);
    return from == to ? RowSpan{0, 0} : RowSpan{from, to};
}

RowSpan changedColumns(RowSpan a, RowSpan b)
{
    if (a == b) return {0, 0};
    if (a.first == a.second) return b;
    if (b.first == b.second) return a;
    // The columns between the two left ends and between the two right ends
    // change; whatever lies between those stays as it is.
    const int first = a.first != b.first ? std::min(a.first, b.first) : std::min(a.second, b.second);
    // A shared end drops out of the range: {2, 8} to {2, 5} gives {5, 8}, while {2, 8} to {4, 9}
    // gives {2, 9}.
    const int end = a.second != b.second ? std::max(a.second, b.second) : std::max(a.first, b.first);
    return {first, end};
}

void coverRow(QRgb* row, const QRgb* picture, RowSpan kept, RowSpan range, QRgb fill)
{
    // Cut to the range, the kept span splits it into fill, picture and fill, any of which may be
    // empty.
    const int keptFrom = std::clamp(kept.first, range.first, range.second);
    const int keptTo = std::clamp(kept.second, keptFrom, range.second);
    std::fill(row + range.first, row + keptFrom, fill);
    std::memcpy(row + keptFrom, picture + keptFrom, sizeof(QRgb) * static_cast<size_t>(keptTo - keptFrom));
    std::fill(row + keptTo, row + range.second, fill);
}
