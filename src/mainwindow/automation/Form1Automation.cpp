// The window's scripts machinery under its given names, the files dropped
// on a source panel that are scripts or masks.
#include "mainwindow/Form1.h"

#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/undo/UndoHistory.h"

#include <QMenu>

void Form1::buildAutomation()
{
    automation_ = std::make_unique<WindowAutomation>(*this);
    automation_->buildMenus(options_->mnuOpt->menuAction());
}

// A whole script is one step of the undo history.
bool Form1::ReadScript(const QString& path)
{
    const auto step = undo().record(QString::fromLatin1(windowmenus::Scripts[0].caption));
    return automation_->interpreter().ReadScript(path);
}

void Form1::ResetOperations()
{
    const auto step = undo().record(QStringLiteral("Reset"));
    automation_->interpreter().ResetOperations();
}

void Form1::LoadScript(const QString& path)
{
    const auto step = undo().record(QString::fromLatin1(windowmenus::Scripts[0].caption));
    automation_->interpreter().LoadScript(path);
}
void Form1::SaveScript(const QString& path) { automation_->recorder().SaveScript(path); }
void Form1::EditScript() { automation_->recorder().EditScript(); }

void Form1::WriteScript(const QString& path, const QString& title)
{
    automation_->recorder().WriteScript(path, title);
}

void Form1::itmSCR_Click(ScriptsItem item) { automation_->itmSCR_Click(item); }
void Form1::itmFile_Click(FileItem item) { automation_->itmFile_Click(item); }
void Form1::ChooseBatchFiles() { automation_->ChooseBatchFiles(); }
int Form1::RunBatch(const QString& folder) { return automation_->batch().RunBatch(folder); }
BatchRun& Form1::batch() { return automation_->batch(); }
void Form1::Form_QueryUnload() { automation_->Form_QueryUnload(); }

void Form1::dropScriptOrMaskFile(Row& row, const QString& name)
{
    const QString ending = name.right(6).toUpper();
    if (ending == QLatin1String(".FTSCR")) ReadScript(name);
    if (ending == QLatin1String(".FTMSK")) {
        // The row's masks take effect at once: custom masks chosen first (which
        // empties the list), the file's rectangles added, the row recomputed.
        const int transform = row.panelNumber(Row::Spectrum);
        if (!row.engine.FilterCustom) spectrumMenuClicked(row, SpectrumItem::CustomMasks);
        automation_->interpreter().ReadDroppedMaskFile(transform, name);
        DrawMasks(transform);
        row.engine.runFOURN(0, 0);
    }
}
