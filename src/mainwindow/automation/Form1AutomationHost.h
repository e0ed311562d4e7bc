/*
 * Joins the automation code to the main window: callers hold an AutomationHost and need not know
 * Form1, which is only declared here. Panels are addressed by number, and the implementation finds
 * the row or engine behind each number in the form.
 */
#pragma once
// The main window as the script interpreter, the recorder and the batch run
// see it: every call goes to the same Form1 routine that a menu uses.

#include "automation/AutomationHost.h"

class Form1;

class Form1AutomationHost : public AutomationHost {
public:
    explicit Form1AutomationHost(Form1& form) : form_(form) {}

    // The engine belongs to the form; the caller gets a reference to the live object, so changes
    // show up in the window.
    clComplexImage& engineOfPanel(int panel) override;
    PictureSurface& panel(int number) override;
    QString imageFolder() const override;
    QString scriptFolder() const override;
    QString programTitle() const override;
    Prompts& prompts() override;
    bool isPrivateFile(const QString& path) const override;

    void SetStatusText(int field, const QString& text) override;
    void SetRowFilterRadius(int row, float radius) override;
    void runTransformMenuItem(int sourcePanel, SpectrumItem item) override;
    void runOptionsItem(OptionsItem item) override;
    void NewPanelImage(int panel) override;
    void SetPanelInvert(int panel, bool on) override;
    // Changes only the tick of the panel's Invert menu item; SetPanelInvert() is the call that
    // goes to the form's own invert routine.
    void setInvertCheck(int panel, bool checked) override;
    void ClearRowTags(int panel) override;
    void SavePanelImage(int panel, const QString& path) override;
    void DoConvolution(int target) override;
    void DoDeconvolution(int target) override;
    void closeWindow() override;
    QString chooseScriptFile(ScriptDialog purpose) override;
    void openInTextEditor(const QString& path) override;
    void showLabTab() override;

    QString frameCaption(int frame) const override;
    void setFrameCaption(int frame, const QString& caption) override;
    // Reads the same flag that setStopRequested() writes, so a stop stays requested until it is
    // set back to false.
    bool stopRequested() const override;
    void setStopRequested(bool stop) override;
    void processEvents() override;
    void setBatchCursor(bool on) override;
    void runFileMenuItem(FileItem item) override;

    // In this call and the next, any panel number of a row would do, since only its row is used.
    void setFilterShape(int sourcePanel, FilterShape shape, int order) override;
    void setBandPass(int sourcePanel, float inner, float outer) override;
    void setSpectrumWindow(SpectrumWindow window) override;
    void mixSpectra(MixWeights weights) override;

private:
    // Not owned: the form must outlive this object, and a reference cannot be pointed at another
    // window later.
    Form1& form_;
};
