#pragma once
// Runs of columns, one per picture row, as a cover over a picture leaves
// them uncovered: row y keeps columns first ... second - 1.

#include <QRgb>

#include <algorithm>
#include <utility>
#include <vector>

using RowSpan = std::pair<int, int>;
using RowSpans = std::vector<RowSpan>;

// Row y's kept columns cut to 0 .. width; an empty span is {0, 0}, and rows
// past the list keep nothing.
inline RowSpan keptColumns(const RowSpans& spans, int y, int width)
{
    if (y < 0 || y >= static_cast<int>(spans.size())) return {0, 0};
    const int from = std::clamp(spans[y].first, 0, width);
    const int to = std::clamp(spans[y].second, from, width);
    return from == to ? RowSpan{0, 0} : RowSpan{from, to};
}

// The columns of a row to redraw when its kept span changes from a to b
// (both as keptColumns gives them): from the first to one past the last
// column that changes; empty when none does.
inline RowSpan changedColumns(RowSpan a, RowSpan b)
{
    if (a == b) return {0, 0};
    if (a.first == a.second) return b;
    if (b.first == b.second) return a;
    // The columns between the two left ends and between the two right ends
    // change; whatever lies between those stays as it is.
    const int first = a.first != b.first ? std::min(a.first, b.first) : std::min(a.second, b.second);
    const int end = a.second != b.second ? std::max(a.second, b.second) : std::max(a.first, b.first);
    return {first, end};
}

// Writes the columns of `range` in a row: the picture's pixels inside the
// kept span, fill outside it.
void coverRow(QRgb* row, const QRgb* picture, RowSpan kept, RowSpan range, QRgb fill);
