// The File and Scripts menus, the closing handler, and the script runs and
// batches started from the window.
#include "mainwindow/Form1.h"

#include "automation/BatchRun.h"
#include "automation/ScriptInterpreter.h"
#include "automation/ScriptRecorder.h"
#include "mainwindow/Form1AutomationHost.h"
#include "platform/FileDialogs.h"
#include "platform/ShellService.h"
#include "mainwindow/options/WindowSettings.h"
#include "shell/mFFTUTIL.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

// Builds four automation objects around one shared host and routes the window's menu clicks,
// dropped files and closing to them. Scripts and mask files are read through the interpreter and
// written through the recorder, while a folder of images goes to the batch object. The forwarding
// methods use these objects without a check, so this method has to run before them. It also needs
// the Options menu to exist already, because Scripts is inserted in front of that menu's action.
void Form1::buildAutomation()
{
    automationHost_ = std::make_unique<Form1AutomationHost>(*this);
    interpreter_ = std::make_unique<ScriptInterpreter>(*automationHost_);
    recorder_ = std::make_unique<ScriptRecorder>(*automationHost_);
    batch_ = std::make_unique<BatchRun>(*automationHost_);

    // File comes first in the menu bar, Scripts just before Options.
    QMenuBar* bar = menuBar();
    mnuFile = new QMenu(QStringLiteral("File"), this);
    const char* fileItems[] = {"View Image Folder", "View Scripts Folder", "-", "Batch Processing", "-", "Exit"};
    // A separator takes up an index too, so "Batch Processing" is 3 and "Exit" is 5 in
    // itmFile_Click. Adding or moving a text here means renumbering the cases there.
    for (int i = 0; i < int(itmFile.size()); ++i) {
        if (QLatin1String(fileItems[i]) == QLatin1String("-")) itmFile[i] = mnuFile->addSeparator();
        else itmFile[i] = mnuFile->addAction(QString::fromLatin1(fileItems[i]), this, [this, i] { itmFile_Click(i); });
    }
    // On an empty menu bar value(0) gives a null action, and insertMenu then appends the menu.
    bar->insertMenu(bar->actions().value(0), mnuFile);

    mnuSCR = new QMenu(QStringLiteral("&Scripts"), this);
    const char* scriptItems[] = {"Load Script", "Save as Script", "Edit Script"};
    for (int i = 0; i < int(itmSCR.size()); ++i)
        itmSCR[i] = mnuSCR->addAction(QString::fromLatin1(scriptItems[i]), this, [this, i] { itmSCR_Click(i); });
    bar->insertMenu(mnuOpt->menuAction(), mnuSCR);
}

void Form1::ReadScript(const QString& path) { interpreter_->ReadScript(path); }
void Form1::ResetOperations() { interpreter_->ResetOperations(); }
void Form1::LoadScript(const QString& path) { interpreter_->LoadScript(path); }
void Form1::SaveScript(const QString& path) { recorder_->SaveScript(path); }
void Form1::EditScript() { recorder_->EditScript(); }

void Form1::WriteScript(const QString& path, const QString& title)
{
    recorder_->WriteScript(path, title);
}

void Form1::itmSCR_Click(int index)
{
    switch (index) {
    case 0: LoadScript(QString()); break;
    case 1: SaveScript(QString()); break;
    case 2: EditScript(); break;
    default: break;
    }
}

void Form1::itmFile_Click(int index)
{
    switch (index) {
    case 0: services.shell.openFolder(Paths.ImageFolder); break;
    case 1: services.shell.openFolder(Paths.ScriptFolder); break;
    case 3: ChooseBatchFiles(); break;
    case 5: close(); break;
    default: break;
    }
}

void Form1::ChooseBatchFiles()
{
    int entry = 0;
    const QString chosen = services.dialogs.openFileName(
        QStringLiteral("Select File Type and 1 Image for FT Batch Processing"),
        QStringLiteral("Images (*.bmp *.gif *.jpg);;JPG Images (*.jpg);;GIF Images (*.gif);;BMP Images (*.bmp)"),
        Paths.ImageFolder, QString(), &entry);
    if (chosen.isEmpty()) return;   // cancelled
    const char* patterns[] = {"*.bmp;*.gif;*.jpg", "*.jpg", "*.gif", "*.bmp"};
    // The entry counts from 1 and the patterns follow the order of the dialog's filters: "GIF
    // Images" is entry 3 and takes patterns[2], "*.gif". An entry outside 1 to 4 leaves the
    // batch's earlier pattern in force.
    if (entry >= 1 && entry <= 4) batch_->pattern = QString::fromLatin1(patterns[entry - 1]);
    // The chosen image only tells which folder to run.
    RunBatch(FolderOf(chosen));
}

int Form1::RunBatch(const QString& folder)
{
    return batch_->RunBatch(folder);
}

BatchRun& Form1::batch()
{
    return *batch_;
}

void Form1::Form_QueryUnload()
{
    if (!persistOnClose) return;
    // Settings are saved before the script is written, so a failure there cannot lose them.
    settings_->SaveRegistry();
    try {
        WriteScript(Paths.ScriptFolder + QStringLiteral("last.ftscr"), QStringLiteral("Last Images"));
    } catch (const std::exception&) {
        // The window closes whatever happens to the exit script.
    }
}

void Form1::dropScriptOrMaskFile(Row& row, const QString& name)
{
    // Both endings are six characters with their dot, and upper case makes "a.ftmsk" match as
    // well. A name with another ending does nothing.
    const QString ending = name.right(6).toUpper();
    if (ending == QLatin1String(".FTSCR")) ReadScript(name);
    if (ending == QLatin1String(".FTMSK")) {
        // The row's masks take effect at once: custom masks chosen first (which
        // empties the list), the file's rectangles added, the row recomputed.
        const int transform = row.panelNumber(Row::Spectrum);
        // With custom masks already on, this is skipped, so the existing rectangles stay and the
        // file's are added to them.
        if (!row.engine.FilterCustom) spectrumMenuClicked(row, SpectrumItem::CustomMasks);
        interpreter_->ReadDroppedMaskFile(transform, name);
        DrawMasks(transform);
        row.engine.runFOURN(0, 0);
    }
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Escape only raises the flag here, and the key still goes on to the base class.
    if (event->key() == Qt::Key_Escape) StopRequested = true;
    QMainWindow::keyPressEvent(event);
}
