#pragma once
// What the script interpreter, the recorder and the batch run ask of the main
// window: the two engines and six panels, the folders, the prompts, and the
// same window routines that the menus use, so that a script produces exactly
// what the corresponding clicks would.

#include "engine/shapes/RadialFilter.h"
#include "engine/SpectrumMixing.h"
#include "engine/SpectrumWindow.h"
#include "shell/menus/WindowMenuItems.h"

#include <QString>

class clComplexImage;
class PictureSurface;
class Prompts;

class AutomationHost {
public:
    virtual ~AutomationHost() = default;

    // The engine of the row of a panel number (4 or more: row 2).
    virtual clComplexImage& engineOfPanel(int panel) = 0;
    // Panels 1..6 (pb1..pb6).
    virtual PictureSurface& panel(int number) = 0;
    virtual QString imageFolder() const = 0;
    virtual QString scriptFolder() const = 0;
    virtual QString programTitle() const = 0;
    virtual Prompts& prompts() = 0;
    // Whether a file is one of the program's own that goes when it ends
    // (the paste file): a script must never name it.
    virtual bool isPrivateFile(const QString& path) const = 0;

    virtual void SetStatusText(int field, const QString& text) = 0;
    virtual void SetRowFilterRadius(int row, float radius) = 0;
    // Runs an item of the transform-panel menu of the row of sourcePanel.
    virtual void runTransformMenuItem(int sourcePanel, SpectrumItem item) = 0;
    virtual void runOptionsItem(OptionsItem item) = 0;
    virtual void NewPanelImage(int panel) = 0;
    virtual void SetPanelInvert(int panel, bool on) = 0;
    // Sets the check mark of the "Invert Image" item of a panel's menu (1..6).
    virtual void setInvertCheck(int panel, bool checked) = 0;
    virtual void ClearRowTags(int panel) = 0;
    virtual void SavePanelImage(int panel, const QString& path) = 0;
    virtual void DoConvolution(int target) = 0;
    virtual void DoDeconvolution(int target) = 0;
    // Closes the window through its normal closing path.
    virtual void closeWindow() = 0;
    // The script file dialogs of the Scripts menu (an open dialog for
    // loading and editing, a save dialog for saving); empty when cancelled.
    enum class ScriptDialog { Load, Save, Edit };
    virtual QString chooseScriptFile(ScriptDialog purpose) = 0;
    virtual void openInTextEditor(const QString& path) = 0;
    // Switches to the lab tab when the documents are shown.
    virtual void showLabTab() = 0;

    // Batch run: frame captions (1..6), the Esc flag, pending events, the
    // pointer shape, and the File menu.
    virtual QString frameCaption(int frame) const = 0;
    virtual void setFrameCaption(int frame, const QString& caption) = 0;
    virtual bool stopRequested() const = 0;
    virtual void setStopRequested(bool stop) = 0;
    virtual void processEvents() = 0;
    virtual void setBatchCursor(bool on) = 0;
    virtual void runFileMenuItem(FileItem item) = 0;

    // Filter shapes and the band-pass: the shape of the row of sourcePanel
    // (order 1 .. 8, the Butterworth's), and its band-pass from inner to
    // outer, set as the FT menu sets them; the caller computes the row.
    virtual void setFilterShape(int sourcePanel, FilterShape shape, int order) = 0;
    virtual void setBandPass(int sourcePanel, float inner, float outer) = 0;
    // Windowing and mixing of the spectra: the window of both rows' forward
    // passes, as the Options submenu "Window" chooses it (both rows computed
    // anew), and both rows mixed with the weights, as the mixing dialog
    // leaves them.
    virtual void setSpectrumWindow(SpectrumWindow window) = 0;
    virtual void mixSpectra(MixWeights weights) = 0;
};
