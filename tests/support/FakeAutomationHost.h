/*
 * Lets automation code run against two real engines and six in-memory panels, with no window. Most
 * window routines add a line of text to one shared list, so a test can check both what was called
 * and in which order. Those that change filters, inversion or the spectrum window also pass the
 * change to the engine, so later steps work on the new state. A test sets the folders, dialog
 * answer and stop condition first, runs the code, then reads the recorded calls, texts and
 * engines.
 */
#pragma once
// An automation host without a window: two engine rows on in-memory panels,
// a recording of every window routine called, the fake prompts.

#include "automation/AutomationHost.h"
#include "engine/ColourSchemes.h"
#include "engine/clComplexImage.h"
#include "platform/MessageLabel.h"
#include "platform/PictureSurface.h"
#include "platform/Prompts.h"
#include "support/FakeServices.h"

#include <QStringList>

#include <array>

class FakeAutomationHost : public AutomationHost {
public:
    // The engines receive the addresses of this object's own panels and label. All members exist
    // before the body runs, so the addresses are valid here.
    FakeAutomationHost(QString images = QString(), QString scripts = QString())
        : images_(std::move(images)), scripts_(std::move(scripts))
    {
        for (int row = 0; row < 2; ++row) {
            // Row 0 takes surfaces 0 to 2 and row 1 takes 3 to 5, which the outside knows as
            // panels 1 to 3 and 4 to 6. The last argument is the row number counted from 1.
            engines[row].SetCanvas(&panels[3 * row], &panels[3 * row + 1], &panels[3 * row + 2], row + 1);
            engines[row].SetMessageLabel(&status);
            engines[row].SetDimensionFFT(256);
            engines[row].SetLUT(1, ColourScheme(0), true);
        }
    }

    std::array<clComplexImage, 2> engines;
    std::array<PictureSurface, 6> panels;
    PlainMessageLabel status;
    FakePrompts recordedPrompts;
    QStringList calls;          // every window routine, in order
    QString statusText;
    // Frames are numbered from 1, so entry 0 is only a filler. Entries 4 to 6 start empty.
    std::array<QString, 7> captions{{"", "Original Image", "Fourier Transform", "Reconstruction"}};
    bool stop = false;
    // Zero or a negative value never sets the flag.
    int stopAfterEvents = -1;   // sets the Esc flag after this many event rounds
    QString dialogAnswer;
    QString privateFolder;      // files in it are the program's own (the paste file)

    // Panels 1 to 3 belong to the first engine and 4 to 6 to the second.
    clComplexImage& engineOfPanel(int panel) override { return engines[panel >= 4 ? 1 : 0]; }
    // Takes numbers 1 to 6 and does not check them.
    PictureSurface& panel(int number) override { return panels[number - 1]; }
    QString imageFolder() const override { return images_; }
    QString scriptFolder() const override { return scripts_; }
    QString programTitle() const override { return QStringLiteral("Orbisk"); }
    Prompts& prompts() override { return recordedPrompts; }
    bool isPrivateFile(const QString& path) const override
    {
        // Every path starts with the empty text, so without the first test an unset folder would
        // make all files private. The comparison is by plain prefix; end the folder with a
        // separator to keep out neighbours with longer names.
        return !privateFolder.isEmpty() && path.startsWith(privateFolder);
    }

    void SetStatusText(int field, const QString& text) override
    {
        calls << QStringLiteral("SetStatusText %1 %2").arg(field).arg(text);
        // Only field 2 is kept by itself; texts for other fields are found in the calls alone.
        if (field == 2) statusText = text;
    }
    void SetRowFilterRadius(int row, float radius) override
    {
        // Recorded only: the engine's radius stays as it was.
        calls << QStringLiteral("SetRowFilterRadius %1 %2").arg(row).arg(radius);
    }
    // The filter items of the transform menu, as the window runs them.
    void runTransformMenuItem(int source, SpectrumItem item) override
    {
        using S = SpectrumItem;
        calls << QStringLiteral("FTMenu %1 %2").arg(source).arg(static_cast<int>(item));
        clComplexImage& e = engineOfPanel(source);
        if (item >= S::NoFilter && item <= S::CustomMasks) {
            // Filter numbers start at 1 with NoFilter, so the items from NoFilter to CustomMasks
            // must stay consecutive and in the engine's order. An item outside that range is
            // recorded and changes nothing.
            e.SetFilterFT(static_cast<int>(item) - static_cast<int>(S::NoFilter) + 1);
            if (item == S::LowPass || item == S::HighPass) e.SetFilterRad(20);
        }
    }
    void runOptionsItem(OptionsItem item) override { calls << QStringLiteral("Options %1").arg(static_cast<int>(item)); }
    void NewPanelImage(int panel) override { calls << QStringLiteral("NewPanelImage %1").arg(panel); }
    void SetPanelInvert(int panel, bool on) override
    {
        calls << QStringLiteral("SetPanelInvert %1 %2").arg(panel).arg(on);
        // Turns the panel number into a place within its row, from 0: panel 5 gives (5 - 1) % 3 =
        // 1 on the second engine.
        engineOfPanel(panel).SetInvert((panel - 1) % 3, on);
    }
    void setInvertCheck(int panel, bool checked) override
    {
        // Only the check mark is recorded here; unlike SetPanelInvert, this leaves the engine
        // alone.
        calls << QStringLiteral("InvertCheck %1 %2").arg(panel).arg(checked);
    }
    void ClearRowTags(int panel) override { calls << QStringLiteral("ClearRowTags %1").arg(panel); }
    void SavePanelImage(int panel, const QString& path) override
    {
        calls << QStringLiteral("SavePanelImage %1 %2").arg(panel).arg(path);
    }
    void DoConvolution(int target) override { calls << QStringLiteral("DoConvolution %1").arg(target); }
    void DoDeconvolution(int target) override { calls << QStringLiteral("DoDeconvolution %1").arg(target); }
    void closeWindow() override { calls << QStringLiteral("closeWindow"); }
    QString chooseScriptFile(ScriptDialog) override
    {
        calls << QStringLiteral("chooseScriptFile");
        return dialogAnswer;
    }
    void openInTextEditor(const QString& path) override { calls << QStringLiteral("openInTextEditor ") + path; }
    void showLabTab() override { calls << QStringLiteral("showLabTab"); }
    QString frameCaption(int frame) const override { return captions[frame]; }
    void setFrameCaption(int frame, const QString& caption) override { captions[frame] = caption; }
    bool stopRequested() const override { return stop; }
    void setStopRequested(bool s) override { stop = s; }
    void processEvents() override
    {
        // With 2, the first round counts down to 1 and the second reaches 0 and sets the flag.
        // Counting ends there, so a flag cleared afterwards is not set again.
        if (stopAfterEvents > 0 && --stopAfterEvents == 0) stop = true;
    }
    void setBatchCursor(bool on) override { calls << QStringLiteral("batchCursor %1").arg(on); }
    void runFileMenuItem(FileItem item) override { calls << QStringLiteral("FileMenu %1").arg(static_cast<int>(item)); }
    void setFilterShape(int source, FilterShape shape, int order) override
    {
        calls << QStringLiteral("FilterShape %1 %2 %3").arg(source).arg(static_cast<int>(shape)).arg(order);
        engineOfPanel(source).SetFilterShape(shape, order);
    }
    void setBandPass(int source, float inner, float outer) override
    {
        calls << QStringLiteral("BandPass %1 %2 %3").arg(source).arg(inner).arg(outer);
        engineOfPanel(source).SetBandPass(inner, outer);
    }
    void setSpectrumWindow(SpectrumWindow window) override
    {
        calls << QStringLiteral("Window %1").arg(static_cast<int>(window));
        // No panel is given, so the window applies to both rows.
        for (clComplexImage& e : engines) e.Window = window;
    }
    void mixSpectra(MixWeights w) override { calls << QStringLiteral("Mix %1 %2").arg(w.magnitude).arg(w.phase); }

    // Calls recorded after the reset that every script run starts with.
    QStringList callsAfterReset() const
    {
        // Searches from the end, so the list starts after the last such entry, even if a script
        // runs that item itself. If there is none, the index is -1 and the whole list is returned.
        const qsizetype start = calls.lastIndexOf(QStringLiteral("Options 3"));
        return calls.mid(start + 1);
    }

private:
    QString images_, scripts_;
};
