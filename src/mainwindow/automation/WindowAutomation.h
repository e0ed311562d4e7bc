#pragma once
// The window's scripts machinery: the script interpreter, the recorder and
// the batch run over the window's automation host, the File and Scripts
// menus that start them, the Esc flag of a batch and the closing rule.

#include "automation/BatchRun.h"
#include "automation/ScriptInterpreter.h"
#include "automation/ScriptRecorder.h"
#include "mainwindow/automation/Form1AutomationHost.h"
#include "mainwindow/menus/RowMenus.h"
#include "shell/menus/WindowMenuItems.h"

class Form1;
class QAction;
class QMenu;

class WindowAutomation {
public:
    explicit WindowAutomation(Form1& form);

    // File goes first in the menu bar, Scripts just before the item before.
    void buildMenus(QAction* before);

    ScriptInterpreter& interpreter() { return interpreter_; }
    ScriptRecorder& recorder() { return recorder_; }
    BatchRun& batch() { return batch_; }

    void itmFile_Click(FileItem item);
    void itmSCR_Click(ScriptsItem item);
    // The file dialog of "Batch Processing": its type entry chooses the
    // pattern, the folder of the chosen file is processed.
    void ChooseBatchFiles();
    // What closing keeps: the settings and the exit script.
    void Form_QueryUnload();

    QMenu* mnuFile = nullptr;
    MenuItems<FileItem, windowmenus::File.size()> itmFile;
    QMenu* mnuSCR = nullptr;
    MenuItems<ScriptsItem, windowmenus::Scripts.size()> itmSCR;
    bool StopRequested = false;   // set by Esc, ends a batch after its current image
    // Closing saves the settings and writes the exit script; the command line
    // turns this off so that it never rewrites the user's state.
    bool persistOnClose = true;

private:
    Form1& form_;
    Form1AutomationHost host_;
    ScriptInterpreter interpreter_;
    ScriptRecorder recorder_;
    BatchRun batch_;
};
