/*
 * Builds the File and Scripts menus and turns their clicks into calls on the form, the recorder
 * and the batch run. fillMenu binds each action to its entry's item value, so the two click
 * methods switch on that value and not on a menu position. Interpreter, recorder and batch work
 * through the same host_. At closing, Form_QueryUnload saves the settings first and then writes
 * the exit script.
 */
#include "mainwindow/automation/WindowAutomation.h"

#include "mainwindow/Form1.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/undo/UndoHistory.h"
#include "platform/FileDialogs.h"
#include "platform/PictureFile.h"
#include "platform/ShellService.h"
#include "shell/mFFTUTIL.h"

#include <QMenu>
#include <QMenuBar>

#include <iterator>

// Members are initialised in the order the header declares them, so host_ has to stay declared
// above the three members that receive it.
WindowAutomation::WindowAutomation(Form1& form)
    : form_(form), host_(form), interpreter_(host_), recorder_(host_), batch_(host_)
{
}

namespace {

template <typename Item, std::size_t N, typename Handler>
void fillMenu(QMenu* menu, MenuItems<Item, N>& items, const std::array<MenuEntry<Item>, N>& entries, Handler click)
{
    for (std::size_t i = 0; i < N; ++i) {
        const MenuEntry<Item>& entry = entries[i];
        // A separator fills its slot in items.actions too, so index i means the same entry in both
        // arrays. The lambda copies click and entry because it runs long after this loop has
        // ended.
        if (entry.separator()) items.actions[i] = menu->addSeparator();
        else items.actions[i] = menu->addAction(QString::fromLatin1(entry.caption), menu, [click, entry] { click(entry.item); });
    }
}

} // namespace

void WindowAutomation::buildMenus(QAction* before)
{
    QMenuBar* bar = form_.menuBar();
    mnuFile = new QMenu(QStringLiteral("File"), &form_);
    fillMenu(mnuFile, itmFile, windowmenus::File, [this](FileItem item) { itmFile_Click(item); });
    // value(0) is null for an empty bar, and inserting before null appends, so File comes first
    // either way.
    bar->insertMenu(bar->actions().value(0), mnuFile);

    mnuSCR = new QMenu(QStringLiteral("&Scripts"), &form_);
    fillMenu(mnuSCR, itmSCR, windowmenus::Scripts, [this](ScriptsItem item) { itmSCR_Click(item); });
    bar->insertMenu(before, mnuSCR);
}

void WindowAutomation::itmSCR_Click(ScriptsItem item)
{
    switch (item) {
    case ScriptsItem::Load: form_.LoadScript(QString()); break;   // one undo step
    case ScriptsItem::Save: recorder_.SaveScript(QString()); break;
    case ScriptsItem::Edit: recorder_.EditScript(); break;
    }
}

void WindowAutomation::itmFile_Click(FileItem item)
{
    switch (item) {
    case FileItem::ViewImageFolder: form_.services.shell.openFolder(form_.Paths.ImageFolder); break;
    case FileItem::ViewScriptsFolder: form_.services.shell.openFolder(form_.Paths.ScriptFolder); break;
    case FileItem::BatchProcessing: {
        // step lives to the end of this case, so the dialog and the batch run both fall within it.
        // Its caption is picked by position and has to follow a reordering of the File table.
        const auto step = form_.undo().record(QString::fromLatin1(windowmenus::File[3].caption));
        ChooseBatchFiles();
        break;
    }
    case FileItem::Exit: form_.close(); break;
    default: break;
    }
}

void WindowAutomation::ChooseBatchFiles()
{
    // One entry for every picture file, then one per format.
    const struct {
        const char* caption;
        QStringList patterns;
    } entries[] = {
        {"Images", pictureFilePatterns()},
        {"JPG Images", {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}},
        {"GIF Images", {QStringLiteral("*.gif")}},
        {"BMP Images", {QStringLiteral("*.bmp")}},
        {"PNG Images", {QStringLiteral("*.png")}},
    };
    QStringList filter;
    // The second entry, for example, becomes "JPG Images (*.jpg *.jpeg)".
    for (const auto& e : entries)
        filter.append(QStringLiteral("%1 (%2)").arg(QLatin1String(e.caption), e.patterns.join(QLatin1Char(' '))));
    int entry = 0;
    const QString chosen = form_.services.dialogs.openFileName(
        QStringLiteral("Select File Type and 1 Image for FT Batch Processing"), filter.join(QStringLiteral(";;")),
        form_.Paths.ImageFolder, QString(), &entry);
    if (chosen.isEmpty()) return;   // cancelled
    // entry counts from 1: 2 selects entries[1] and gives the pattern "*.jpg;*.jpeg". A number
    // outside the list leaves the batch pattern as it was.
    if (entry >= 1 && entry <= int(std::size(entries)))
        batch_.pattern = entries[entry - 1].patterns.join(QLatin1Char(';'));
    batch_.RunBatch(FolderOf(chosen));
}

void WindowAutomation::Form_QueryUnload()
{
    if (!persistOnClose) return;
    // Saved before the script is tried, so a script that cannot be written does not cost the
    // settings.
    form_.settings().SaveRegistry();
    try {
        recorder_.WriteScript(form_.Paths.ScriptFolder + QStringLiteral("last.ftscr"), QStringLiteral("Last Images"));
    } catch (const std::exception&) {
        // The window closes whatever happens to the exit script.
    }
}
