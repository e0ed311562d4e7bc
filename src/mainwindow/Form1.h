#pragma once
// The main window: two image rows of three framed panels (source image,
// spectrum, reconstruction), the page tabs, the light-off icon, the
// histogram box, the colour-scheme selector and the status line. It owns the
// two rows (each with its engine, panels, panel menus and spectrum tool) and
// the window state that the other subsystems share, and reaches the outside
// world only through the services it is given. The given names of the rows'
// parts (cImg1, pb1 .. pb6, fr1 .. fr6, mnuFT1a, ...) are accessors of the rows.

#include "engine/clComplexImage.h"
#include "mainwindow/docview/PageView.h"
#include "mainwindow/drawing/SourceDrawing.h"
#include "mainwindow/histogram/HistogramBox.h"
#include "mainwindow/intensity/IntensityButtons.h"
#include "mainwindow/selector/ColourTableSelector.h"
#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/FilterToolHost.h"
#include "platform/PictureSurface.h"
#include "platform/Services.h"
#include "platform/UpperRegisterReset.h"
#include "shell/AppPaths.h"
#include "shell/menus/WindowMenuItems.h"

#include <QMainWindow>
#include <QStringList>

#include <utility>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class BatchRun;
class CaptionFrame;
class ClickLabel;
class PanelWidget;
class PointerReadouts;
struct OverlayCircle;
struct OverlayLine;
class QMenu;
class QAction;
class QTemporaryDir;
class StatusLine;
class HelpMenu;
class Views;
class SettingsHost;
class Form1SettingsHost;
class WindowSettings;
class WindowAutomation;
class OptionsMenu;
class Keyboard;
class PresentationMode;
class UndoHistory;
class EditMenu;
class PanelZoom;
class SpectrumMixer;

class Form1 : public QMainWindow, private FilterToolHost {
    Q_OBJECT
public:
    // commandLine: the program's arguments joined by spaces.
    Form1(Services services, AppPaths paths, QString commandLine, QWidget* parent = nullptr);
    ~Form1() override;

    // Everything the window does when it is loaded: settings, engines, the
    // window shown, the folder checks and the two demonstration rows.
    void startUp();
    // The part of the start-up that binds the engines and applies the
    // settings, without showing the window or loading anything (the command
    // line runs scripts and batches on a window prepared this way).
    void prepare();

    const Services services;
    const AppPaths Paths;
    // The settings kept between runs, given by the program's entry before
    // the window loads (CreateMainWindow); they reach the window through
    // settingsHost().
    void setSettings(std::unique_ptr<WindowSettings> settings);
    WindowSettings& settings() { return *settings_; }
    SettingsHost& settingsHost();

    // --- the two rows; panels 1-3 are row 1, panel numbers 4 and above row 2 ---
    Row& rowOf(int panel) { return rows_[panel >= 4 ? 1 : 0]; }
    clComplexImage& rowEngine(int panel) { return rowOf(panel).engine; }
    // Panel 1..6, its widget and its caption frame.
    PictureSurface& panel(int number);
    PanelWidget* panelView(int number);
    CaptionFrame* frame(int number);
    clComplexImage& cImg1() { return rowOf(1).engine; }
    clComplexImage& cImg2() { return rowOf(4).engine; }
    PictureSurface& pb1() { return panel(1); }
    PictureSurface& pb2() { return panel(2); }
    PictureSurface& pb3() { return panel(3); }
    PictureSurface& pb4() { return panel(4); }
    PictureSurface& pb5() { return panel(5); }
    PictureSurface& pb6() { return panel(6); }
    CaptionFrame* fr1() { return frame(1); }
    CaptionFrame* fr2() { return frame(2); }
    CaptionFrame* fr3() { return frame(3); }
    CaptionFrame* fr4() { return frame(4); }
    CaptionFrame* fr5() { return frame(5); }
    CaptionFrame* fr6() { return frame(6); }

    // --- window state shared with the other subsystems ---
    int16_t PanelWidth = 0;
    int16_t PanelHeight = 0;
    bool AutoCalculate = true;
    bool FirstUse = false;
    std::array<int32_t, 5> GuiColor{};
    QString StartScript;   // a script named on the command line, run at start

    // --- controls ---
    ClickLabel* imgDIM = nullptr;
    QWidget* frt1 = nullptr;

    // --- status line and small shared routines ---
    StatusLine& statusLine() { return *statusLine_; }
    void SetStatusText(int field, const QString& text);
    void ShowPositionText(int x, int y, const QString& text);
    void ClearRowTags(int panel);
    void DrawLineTo(float x, float y, PictureSurface& surface);
    void SetFilterRadius(float r);
    void SetRowFilterRadius(int row, float r);
    void ApplyGuiColors(int32_t c0, int32_t c1, std::optional<int32_t> c2 = std::nullopt,
                        std::optional<int32_t> c3 = std::nullopt, std::optional<int32_t> c4 = std::nullopt);
    // Borders of the six panel frames.
    void SetFrameBorders(bool on);
    // The mask outlines of every row whose custom filter is on.
    void DrawMasks(int row);
    // Repositions what follows the window's size.
    void LayoutWindow();

    // --- pictures in and out ---
    void LoadPanelImage(int panel, QString path);
    void ReloadPanelImage(int panel);
    void PastePanelImage(int panel);
    void CopyPanelImage(int panel);
    void SavePanelImage(int panel, QString path);
    // Files dropped on source panel 1 or 4.
    void DropPanelFiles(int panel, const QStringList& paths);
    // The folder-private file that a paste goes through.
    QString PasteFilePath();
    // Whether a path lies in that private folder (it goes when the program ends).
    bool IsPasteFile(const QString& path) const;

    // --- panel menus of the rows: what an item does, and the given names ---
    void imageMenuClicked(Row& row, ImageItem item);
    void spectrumMenuClicked(Row& row, SpectrumItem item);
    void reconstructionMenuClicked(Row& row, ReconstructionItem item);
    QMenu* mnuImg1() { return rowOf(1).menus.image; }
    QMenu* mnuFT1() { return rowOf(1).menus.spectrum; }
    QMenu* mnuNew1() { return rowOf(1).menus.reconstruction; }
    QMenu* mnuImg2() { return rowOf(4).menus.image; }
    QMenu* mnuFT2() { return rowOf(4).menus.spectrum; }
    QMenu* mnuNew2() { return rowOf(4).menus.reconstruction; }
    const auto& mnuImg1a() { return rowOf(1).menus.imageItems; }
    const auto& mnuFT1a() { return rowOf(1).menus.spectrumItems; }
    const auto& mnuNew1a() { return rowOf(1).menus.reconstructionItems; }
    const auto& mnuImg1b() { return rowOf(1).menus.drawingItems; }
    const auto& mnuImg2a() { return rowOf(4).menus.imageItems; }
    const auto& mnuFT2a() { return rowOf(4).menus.spectrumItems; }
    const auto& mnuNew2a() { return rowOf(4).menus.reconstructionItems; }
    const auto& mnuImg2b() { return rowOf(4).menus.drawingItems; }
    void mnuImg1a_Click(ImageItem item) { imageMenuClicked(rowOf(1), item); }
    void mnuImg2a_Click(ImageItem item) { imageMenuClicked(rowOf(4), item); }
    void mnuFT1a_Click(SpectrumItem item) { spectrumMenuClicked(rowOf(1), item); }
    void mnuFT2a_Click(SpectrumItem item) { spectrumMenuClicked(rowOf(4), item); }
    void mnuNew1a_Click(ReconstructionItem item) { reconstructionMenuClicked(rowOf(1), item); }
    void mnuNew2a_Click(ReconstructionItem item) { reconstructionMenuClicked(rowOf(4), item); }
    void mnuImg1b_Click(DrawingItem item) { drawing_->drawingMenuClicked(rowOf(1), item); }
    void mnuImg2b_Click(DrawingItem item) { drawing_->drawingMenuClicked(rowOf(4), item); }

    // --- filter shapes and the band-pass (Form1FilterShapes.cpp) ---
    // The band-pass as the FT menu first sets it: the ring from 10 to 30
    // about the ideal filters' first radius, 20.
    static constexpr std::pair<float, float> DefaultBandPass{10.0f, 30.0f};
    // The Filter Shape submenu; "Butterworth..." asks for the order.
    void filterShapeMenuClicked(Row& row, FilterShapeItem item);
    // The row's shape with its check mark and overlay; a radial filter is
    // computed again.
    void setFilterShape(Row& row, FilterShape shape, int order);
    // The band-pass with its radii, shading and drag tool, not yet computed
    // (the FT menu's "Band-Pass" checks it and computes).
    void selectBandPass(Row& row, float inner, float outer);

    // --- Options menu ---
    OptionsMenu& options() { return *options_; }
    void itmOpt_Click(OptionsItem item);
    // The size the panels are drawn at (the Zoom submenu).
    PanelZoom& zoom() { return *zoom_; }

    // --- panel commands ---
    // The hidden picture that shifts copy from; its tag "low" marks a low-pass
    // overlay drawn on a spectrum panel.
    PictureSurface mem;
    void NewPanelImage(int panel);
    void SetPanelInvert(int panel, bool on);
    void ShiftPicture(float dx, float dy, PictureSurface& surface);

    // --- filters and masks by mouse ---
    void SelectFilter(int panel, int kind);
    void DrawLowPassOverlay(int panel, PictureSurface& picture);
    // The filter circles over pb2 (index 0) and pb5 (any other index).
    OverlayCircle& shp1(int index) { return rowOf(index == 0 ? 1 : 4).filterCircle(); }

    // --- spectrum experiments; each writes its outcome to the status line ---
    void DoSwapPhases();
    void DoRandomizePhases();
    void DoRandomizeMagnitudes();
    void DoDiscardPhases();
    void DoDiscardMagnitudes();
    void DoConvolution(int target);
    void DoDeconvolution(int target);

    // --- windowing and mixing of the spectra ---
    // The window of both rows' forward passes, as the Options submenu
    // "Window" chooses it: its mark, the stored setting, both rows computed
    // anew.
    void SetSpectrumWindow(SpectrumWindow window);
    // "Mix Magnitudes and Phases…": opens the dialog and returns at once.
    void MixSpectra();
    SpectrumMixer& mixer() { return *mixer_; }

    // --- window subsystems ---
    HistogramBox& histogram() { return *histogram_; }
    ColourTableSelector& selector() { return *selector_; }
    IntensityButtons& intensity() { return *intensity_; }
    void UpdateIntensityCaptions() { intensity_->UpdateIntensityCaptions(); }
    PointerReadouts& readouts() { return *readouts_; }
    // The profile of the spectrum row under (x, y) of spectrum panel 2 or 5.
    void ShowProfile(int panel, float x, float y);
    // The profile markers over pb2 (index 0) and pb5 (any other index).
    OverlayLine& Line1(int index) { return rowOf(index == 0 ? 1 : 4).profileMarker(); }
    SourceDrawing& drawing() { return *drawing_; }

    // --- keyboard: every key for the window passes through it first ---
    Keyboard& keyboard() { return *keyboard_; }
    // The character and key-up rules for keys the overlay passes on.
    void remoteKeyPress(int character);
    void remoteKeyUp(int key, int shift);

    // --- undo and redo of the rows' changes, and the Edit menu ---
    UndoHistory& undo() { return *undo_; }
    EditMenu& edit() { return *edit_; }

    // --- presentation overlay ---
    PresentationMode& presentation() { return *presentation_; }
    void LightOff();
    void LightOn();
    void toggleLight();
    void ShowRemotePopup(int index);
    // The widget of the documentation view, whose place the overlay keeps lit.
    QWidget* documentationView() const;

    // --- the two views, the documentation and the Help menu ---
    void lbTAB_Click(int index);
    Views& views() { return *views_; }
    HelpMenu& help() { return *help_; }
    void ShowHelp();
    // How the documentation view makes its browser, on first use.
    void setPageViewFactory(PageViewFactory factory);

    // --- scripts, recording, batch runs, File and Scripts menus ---
    WindowAutomation& automation() { return *automation_; }
    // False when the script reported an error.
    bool ReadScript(const QString& path);
    void ResetOperations();
    void LoadScript(const QString& path);
    void SaveScript(const QString& path);
    void EditScript();
    void WriteScript(const QString& path, const QString& title);
    void itmSCR_Click(ScriptsItem item);
    void itmFile_Click(FileItem item);
    void ChooseBatchFiles();
    int RunBatch(const QString& folder);
    BatchRun& batch();
    void Form_QueryUnload();

signals:
    // The window asked the window manager to move it (dragged by its background).
    void windowMoveStarted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildSubsystems();
    void buildViews();
    void buildAutomation();
    void buildUndo();
    void dropScriptOrMaskFile(Row& row, const QString& name);
    void buildMenus();
    void bindEngines();
    void loadDemoImages();
    void detectStartScript();
    void buildPanelMenus();
    void chooseFilter(Row& row, SpectrumItem item);
    void choosePaintMask(Row& row);
    void invertFromMenu(QAction* item, int panel);
    void viewDifference(Row& row);
    void selectFilter(Row& row, int kind);
    void loadIntoRow(Row& row, QString path);
    void reloadRow(Row& row);
    void newRowImage(Row& row);
    void dropIntoRow(Row& row, const QString& name);
    bool paintIntoRow(Row& row, const QString& path);
    // What the filter tools ask of the window.
    bool autoCalculate() const override { return AutoCalculate; }
    void markLowPassSurround(bool on) override;
    void drawLowPassSurround(Row& row) override;
    void drawAllMasks() override { DrawMasks(0); }
    void tellMaskListFull() override;
    Prompts& prompts() override { return services.prompts; }
    // The histogram of a panel, its box placed over the panel's frame.
    void showHistogramOf(int panel);
    // Swaps the quadrants of a panel's picture diagonally.
    void shiftHalfSize(int panel);

    const QString commandLine_;
    UpperRegisterReset upperRegisterReset_;
    std::unique_ptr<WindowAutomation> automation_;
    std::unique_ptr<OptionsMenu> options_;
    std::unique_ptr<PanelZoom> zoom_;
    std::unique_ptr<Form1SettingsHost> settingsHost_;
    std::unique_ptr<WindowSettings> settings_;
    std::unique_ptr<StatusLine> statusLine_;
    std::unique_ptr<IntensityButtons> intensity_;
    std::unique_ptr<HistogramBox> histogram_;
    std::unique_ptr<ColourTableSelector> selector_;
    std::unique_ptr<PointerReadouts> readouts_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<PresentationMode> presentation_;
    std::unique_ptr<SourceDrawing> drawing_;
    std::unique_ptr<Views> views_;
    std::unique_ptr<UndoHistory> undo_;
    std::unique_ptr<EditMenu> edit_;
    std::unique_ptr<SpectrumMixer> mixer_;
    HelpMenu* help_ = nullptr;   // a child of the window
    std::unique_ptr<QTemporaryDir> pasteFolder_;
    std::array<Row, 2> rows_{Row(1), Row(2)};
};
