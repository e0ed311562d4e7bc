#include "mainwindow/undo/WindowSnapshot.h"

#include "mainwindow/Form1.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/statusline/StatusLine.h"
#include "mainwindow/tools/FilterTools.h"

#include <QAction>

#include <algorithm>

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

std::vector<bool> windowMarksOf(Form1& form)
{
    std::vector<bool> marks;
    for (const QAction* item : form.options().itmOptWindow) marks.push_back(item->isChecked());
    return marks;
}

// The status line's three fields, then the rows' line's two.
std::array<QString, 5> statusOf(Form1& form)
{
    const StatusLine& line = form.statusLine();
    std::array<QString, 5> texts;
    for (int field = 0; field < 3; ++field) texts[field] = line.lbSTB[field]->text();
    for (int row = 0; row < 2; ++row) texts[3 + row] = line.lbROW[row]->text();
    return texts;
}

} // namespace

WindowSnapshot::WindowSnapshot(Form1& form)
    : rows_{RowSnapshot(form.rowOf(1)), RowSnapshot(form.rowOf(4))}, status_(statusOf(form)),
      viewMarks_(viewMarksOf(form)), windowMarks_(windowMarksOf(form))
{
}

void WindowSnapshot::restoreInto(Form1& form, FilterToolHost& tools) const
{
    for (int index = 0; index < 2; ++index) {
        Row& row = form.rowOf(index == 0 ? 1 : 4);
        if (rows_[index].restoreInto(row)) row.installSpectrumTool(filterToolFor(row, tools));
    }
    for (int field = 0; field < 3; ++field) form.SetStatusText(field, status_[field]);
    for (int row = 0; row < 2; ++row) form.statusLine().lbROW[row]->setText(status_[3 + row]);
    for (size_t i = 0; i < viewMarks_.size(); ++i) form.options().itmOpt[viewItems[i]]->setChecked(viewMarks_[i]);
    // The engines have their window back; the submenu and the setting follow
    // as a choice from the menu sets them.
    if (windowMarksOf(form) != windowMarks_) {
        const auto chosen = std::find(windowMarks_.begin(), windowMarks_.end(), true);
        if (chosen != windowMarks_.end()) form.settings().itmOptWindow_Click(int(chosen - windowMarks_.begin()));
    }
    form.UpdateIntensityCaptions();
    // A lattice under way belongs to the pictures just replaced.
    form.drawing().lattice().count = 0;
}

// The first two status fields follow the pointer (its place and the value
// under it), not a command: only the messages and the rows' line count.
bool WindowSnapshot::sameAs(Form1& form) const
{
    const std::array<QString, 5> status = statusOf(form);
    return std::equal(status.begin() + 2, status.end(), status_.begin() + 2) && viewMarksOf(form) == viewMarks_ &&
           windowMarksOf(form) == windowMarks_ &&
           rows_[0].sameAs(form.rowOf(1)) && rows_[1].sameAs(form.rowOf(4));
}

int64_t WindowSnapshot::engineBytes() const
{
    return rows_[0].engineBytes() + rows_[1].engineBytes();
}

void WindowSnapshot::collectPixelBuffers(QHash<const void*, int64_t>& buffers) const
{
    for (const RowSnapshot& row : rows_) row.collectPixelBuffers(buffers);
}
