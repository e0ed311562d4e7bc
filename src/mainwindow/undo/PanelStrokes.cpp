/*
 * Hooks the tool callbacks of two rows so that a press opens a stroke in the history and a release
 * closes it. The caption is worked out at the press, from the drawing mode for the source panel
 * and otherwise from the checked filter item.
 */
#include "mainwindow/undo/PanelStrokes.h"

#include "mainwindow/Form1.h"
#include "mainwindow/undo/UndoHistory.h"

#include <QAction>

void watchPanelStrokes(Form1& form, UndoHistory& history)
{
    for (int source : {1, 4}) {
        Row& row = form.rowOf(source);
        // The history and the row are captured by reference and must outlive the callback.
        row.toolPressed = [&history, &row](Row::Place place) {
            history.beginStroke(place == Row::Source ? sourceStrokeCaption(row) : spectrumStrokeCaption(row));
        };
        row.toolReleased = [&history](Row::Place) { history.endStroke(); };
    }
}

QString sourceStrokeCaption(const Row& row)
{
    switch (static_cast<DrawingItem>(row.engine.DrawMode)) {
    case DrawingItem::Lattice: return QStringLiteral("Lattice");
    case DrawingItem::NoneShift: return QStringLiteral("Shift Image");
    default: return QStringLiteral("Freehand");
    }
}

// The first checked filter choice of the FT menu: the items from "No Filter"
// on, but for the two scales.
QString spectrumStrokeCaption(const Row& row)
{
    const auto& items = row.menus.spectrumItems;
    for (std::size_t i = static_cast<std::size_t>(SpectrumItem::NoFilter); i < items.size(); ++i) {
        const auto item = static_cast<SpectrumItem>(i);
        // A checked scale says nothing about the filter, yet would name the stroke if it were met
        // first.
        if (item == SpectrumItem::LinearScale || item == SpectrumItem::SqrtScale) continue;
        if (items[item]->isChecked()) return UndoHistory::captionOfItem(items[item]->text());
    }
    return QStringLiteral("Filter");
}
