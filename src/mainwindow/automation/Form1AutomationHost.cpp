/*
 * Translates the calls of the automation code into calls on Form1 and on the services, paths and
 * automation object reached through it. Most methods forward their arguments unchanged; the others
 * turn a panel number into its row, pick a menu action or choose a file dialog. Apart from the
 * reference to the form no state is kept here, so a folder, caption or stop flag is read afresh at
 * each call. A script therefore acts on the same rows and engines as the user.
 */
#include "mainwindow/automation/Form1AutomationHost.h"

#include "mainwindow/CaptionFrame.h"
#include "mainwindow/Form1.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/mixing/SpectrumMixer.h"
#include "platform/FileDialogs.h"
#include "platform/ShellService.h"
#include "shell/AppInfo.h"

#include <QAction>
#include <QApplication>

namespace {
// Shared by the three script dialogs, so a script saved in one is listed by the others.
const QString ScriptFilter = QStringLiteral("Orbisk Script Files (*.ftscr)");
} // namespace

clComplexImage& Form1AutomationHost::engineOfPanel(int panel) { return form_.rowEngine(panel); }
PictureSurface& Form1AutomationHost::panel(int number) { return form_.panel(number); }
QString Form1AutomationHost::imageFolder() const { return form_.Paths.ImageFolder; }
QString Form1AutomationHost::scriptFolder() const { return form_.Paths.ScriptFolder; }
QString Form1AutomationHost::programTitle() const { return AppTitle; }
Prompts& Form1AutomationHost::prompts() { return form_.services.prompts; }
bool Form1AutomationHost::isPrivateFile(const QString& path) const { return form_.IsPasteFile(path); }

void Form1AutomationHost::SetStatusText(int field, const QString& text) { form_.SetStatusText(field, text); }
void Form1AutomationHost::SetRowFilterRadius(int row, float radius) { form_.SetRowFilterRadius(row, radius); }

// The panel number serves only to find the row; the menu routine works on the row itself.
void Form1AutomationHost::runTransformMenuItem(int sourcePanel, SpectrumItem item)
{
    form_.spectrumMenuClicked(form_.rowOf(sourcePanel), item);
}

void Form1AutomationHost::runOptionsItem(OptionsItem item) { form_.itmOpt_Click(item); }
void Form1AutomationHost::NewPanelImage(int panel) { form_.NewPanelImage(panel); }
void Form1AutomationHost::SetPanelInvert(int panel, bool on) { form_.SetPanelInvert(panel, on); }

void Form1AutomationHost::setInvertCheck(int panel, bool checked)
{
    // Numbers outside 1 to 6 are ignored, before they could give a wrong index below.
    if (panel < 1 || panel > 6) return;
    const RowMenus& menus = form_.rowOf(panel).menus;
    QAction* const items[] = {menus.imageItems[ImageItem::Invert], menus.spectrumItems[SpectrumItem::Invert],
                              menus.reconstructionItems[ReconstructionItem::Invert]};
    // Panels 1 to 3 are one row and 4 to 6 the other, in the same order: panel 5 gives (5 - 1) % 3
    // = 1, the spectrum item. setChecked() does not emit triggered(), so a handler of that signal
    // does not run and only the tick changes.
    items[(panel - 1) % 3]->setChecked(checked);
}

void Form1AutomationHost::ClearRowTags(int panel) { form_.ClearRowTags(panel); }
void Form1AutomationHost::SavePanelImage(int panel, const QString& path) { form_.SavePanelImage(panel, path); }
void Form1AutomationHost::DoConvolution(int target) { form_.DoConvolution(target); }
void Form1AutomationHost::DoDeconvolution(int target) { form_.DoDeconvolution(target); }
void Form1AutomationHost::closeWindow() { form_.close(); }

QString Form1AutomationHost::chooseScriptFile(ScriptDialog purpose)
{
    FileDialogs& dialogs = form_.services.dialogs;
    switch (purpose) {
    case ScriptDialog::Save:
        return dialogs.saveFileName(QStringLiteral("Save as Script"), ScriptFilter, form_.Paths.ScriptFolder, QString());
    case ScriptDialog::Edit:
        return dialogs.openFileName(QStringLiteral("Edit Script"), ScriptFilter, form_.Paths.ScriptFolder, QString());
    case ScriptDialog::Load:
    // A value outside the enumeration gets the load dialog, so every path returns a name.
    default:
        return dialogs.openFileName(QStringLiteral("Load Script"), ScriptFilter, form_.Paths.ScriptFolder, QString());
    }
}

void Form1AutomationHost::openInTextEditor(const QString& path) { form_.services.shell.editTextFile(path); }

void Form1AutomationHost::showLabTab()
{
    form_.lbTAB_Click(0);
}

// The frame is dereferenced without a test, so the number must name an existing one.
QString Form1AutomationHost::frameCaption(int frame) const { return form_.frame(frame)->caption(); }
void Form1AutomationHost::setFrameCaption(int frame, const QString& caption) { form_.frame(frame)->setCaption(caption); }
// The flag lives in the window's automation object, where CloseForSignal() sets it too; a signal
// is thus seen here as a request to stop.
bool Form1AutomationHost::stopRequested() const { return form_.automation().StopRequested; }
void Form1AutomationHost::setStopRequested(bool stop) { form_.automation().StopRequested = stop; }
// Handles the waiting events during a long run, so that clicks and repaints get through. Handlers
// may run inside this call and change the window's state before it returns.
void Form1AutomationHost::processEvents() { QCoreApplication::processEvents(); }

// Qt keeps override cursors on a stack, so each call with true needs one with false: after two
// with true and one with false the cursor would still be replaced.
void Form1AutomationHost::setBatchCursor(bool on)
{
    if (on) QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    else QGuiApplication::restoreOverrideCursor();
}

void Form1AutomationHost::runFileMenuItem(FileItem item) { form_.itmFile_Click(item); }

void Form1AutomationHost::setFilterShape(int sourcePanel, FilterShape shape, int order)
{
    form_.setFilterShape(form_.rowOf(sourcePanel), shape, order);
}

// The menu item runs first and the radii follow, so the values given by the caller are the last to
// be applied.
void Form1AutomationHost::setBandPass(int sourcePanel, float inner, float outer)
{
    Row& row = form_.rowOf(sourcePanel);
    form_.spectrumMenuClicked(row, SpectrumItem::BandPass);
    form_.selectBandPass(row, inner, outer);
}
// This goes through the routine that also records an undo step and recalculates everything.
void Form1AutomationHost::setSpectrumWindow(SpectrumWindow window) { form_.SetSpectrumWindow(window); }
// The weights go straight to the mixer, whereas Form1::MixSpectra() opens it for the user to
// choose.
void Form1AutomationHost::mixSpectra(MixWeights weights) { form_.mixer().mix(weights); }
