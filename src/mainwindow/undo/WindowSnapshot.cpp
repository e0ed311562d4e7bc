#include "mainwindow/undo/WindowSnapshot.h"

#include "mainwindow/Form1.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/statusline/StatusLine.h"
#include "mainwindow/tools/FilterTools.h"

#include <QAction>

namespace {

constexpr OptionsItem viewItems[] = {OptionsItem::ViewMagnitudes, OptionsItem::ViewMagnitudesPhases,
                                     OptionsItem::ViewPhases, OptionsItem::ViewRealPart,
                                     OptionsItem::ViewImaginaryPart};

std::vector<bool> viewMarksOf(Form1& form)
{
    std::vector<bool> marks;
    for (OptionsItem item : viewItems) marks.push_back(form.options().isChecked(item));
    return marks;
}

std::array<QString, 3> statusOf(Form1& form)
{
    std::array<QString, 3> texts;
    for (int field = 0; field < 3; ++field) texts[field] = form.statusLine().lbSTB[field]->text();
    return texts;
}

} // namespace

WindowSnapshot::WindowSnapshot(Form1& form)
    : rows_{RowSnapshot(form.rowOf(1)), RowSnapshot(form.rowOf(4))}, status_(statusOf(form)),
      viewMarks_(viewMarksOf(form))
{
}

void WindowSnapshot::restoreInto(Form1& form, FilterToolHost& tools) const
{
    for (int index = 0; index < 2; ++index) {
        Row& row = form.rowOf(index == 0 ? 1 : 4);
        if (rows_[index].restoreInto(row)) row.installSpectrumTool(filterToolFor(row, tools));
    }
    for (int field = 0; field < 3; ++field) form.SetStatusText(field, status_[field]);
    for (size_t i = 0; i < viewMarks_.size(); ++i) form.options().itmOpt[viewItems[i]]->setChecked(viewMarks_[i]);
    form.UpdateIntensityCaptions();
    // A lattice under way belongs to the pictures just replaced.
    form.drawing().lattice().count = 0;
}

bool WindowSnapshot::sameAs(Form1& form) const
{
    return statusOf(form) == status_ && viewMarksOf(form) == viewMarks_ && rows_[0].sameAs(form.rowOf(1)) &&
           rows_[1].sameAs(form.rowOf(4));
}

int64_t WindowSnapshot::engineBytes() const
{
    return rows_[0].engineBytes() + rows_[1].engineBytes();
}

void WindowSnapshot::collectPixelBuffers(QHash<const void*, int64_t>& buffers) const
{
    for (const RowSnapshot& row : rows_) row.collectPixelBuffers(buffers);
}
