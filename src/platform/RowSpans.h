#pragma once
// Runs of columns, one per picture row, as a cover over a picture leaves
// them uncovered: row y keeps columns first ... second - 1.

#include <QRgb>

#include <utility>
#include <vector>

using RowSpan = std::pair<int, int>;
using RowSpans = std::vector<RowSpan>;

// Row y's kept columns cut to 0 .. width; an empty span is {0, 0}, and rows
// past the list keep nothing.
RowSpan keptColumns(const RowSpans& spans, int y, int width);

// The columns of a row to redraw when its kept span changes from a to b
// (both as keptColumns gives them): from the first to one past the last
// column that changes; empty when none does.
RowSpan changedColumns(RowSpan a, RowSpan b);

// Writes the columns of `range` in a row: the picture's pixels inside the
// kept span, fill outside it.
void coverRow(QRgb* row, const QRgb* picture, RowSpan kept, RowSpan range, QRgb fill);
