#pragma once
// The main window: two image rows of three framed panels (source image,
// spectrum, reconstruction), the page tabs, the light-off icon, the
// histogram box, the colour-scheme selector and the status line. It owns the
// two engine objects and the window state that the other subsystems share,
// and reaches the outside world only through the services it is given.

#include "engine/clComplexImage.h"
#include "mainwindow/StatusText.h"
#include "mainwindow/histogram/HistogramBox.h"
#include "mainwindow/intensity/IntensityButtons.h"
#include "mainwindow/selector/ColourTableSelector.h"
#include "platform/PictureSurface.h"
#include "platform/Services.h"
#include "shell/AppPaths.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class BatchRun;
class CaptionFrame;
class Form1AutomationHost;
class ScriptInterpreter;
class ScriptRecorder;
class ClickLabel;
class PanelWidget;
struct OverlayCircle;
class QMenu;
class QAction;
class QTemporaryDir;
class QTextBrowser;
class StatusField;
class SettingsHost;
class Form1SettingsHost;
class WindowSettings;

class Form1 : public QMainWindow {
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

    // --- engines and panels ---
    clComplexImage cImg1, cImg2;
    PictureSurface pb1, pb2, pb3, pb4, pb5, pb6;
    // Panel 1..6; panel numbers 4 and above belong to row 2.
    PictureSurface& panel(int number);
    PanelWidget* panelView(int number) const { return panelViews_.at(number - 1); }
    clComplexImage& rowEngine(int panel) { return panel >= 4 ? cImg2 : cImg1; }

    // --- window state shared with the other subsystems ---
    int16_t PanelWidth = 0;
    int16_t PanelHeight = 0;
    bool AutoCalculate = true;
    bool FirstUse = false;
    float LastX = 0;
    float LastY = 0;
    std::array<int32_t, 5> GuiColor{};
    QString StartScript;   // a script named on the command line, run at start
    QString HelpFile;

    // --- controls ---
    std::array<ClickLabel*, 3> lbTAB{};
    ClickLabel* imgDIM = nullptr;
    QTextBrowser* ie5 = nullptr;
    QWidget* frt1 = nullptr;
    CaptionFrame *fr1 = nullptr, *fr2 = nullptr, *fr3 = nullptr, *fr4 = nullptr, *fr5 = nullptr, *fr6 = nullptr;
    QWidget* stb = nullptr;
    std::array<StatusText*, 3> lbSTB{};
    QMenu* mnuOpt = nullptr;
    std::array<QAction*, 5> itmOpt0{};
    std::array<QAction*, 2> itmOpt1{};

    // --- status line and small shared routines ---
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

    // --- panel menus (index = item index; separators are separator actions) ---
    QMenu *mnuImg1 = nullptr, *mnuFT1 = nullptr, *mnuNew1 = nullptr;
    QMenu *mnuImg2 = nullptr, *mnuFT2 = nullptr, *mnuNew2 = nullptr;
    std::array<QAction*, 16> mnuImg1a{}, mnuImg2a{};
    std::array<QAction*, 18> mnuFT1a{}, mnuFT2a{};
    std::array<QAction*, 11> mnuNew1a{}, mnuNew2a{};
    std::array<QAction*, 4> mnuImg1b{}, mnuImg2b{};
    void mnuImg1a_Click(int index) { imageMenuClicked(1, index); }
    void mnuImg2a_Click(int index) { imageMenuClicked(2, index); }
    void mnuFT1a_Click(int index) { spectrumMenuClicked(1, index); }
    void mnuFT2a_Click(int index) { spectrumMenuClicked(2, index); }
    void mnuNew1a_Click(int index) { reconstructionMenuClicked(1, index); }
    void mnuNew2a_Click(int index) { reconstructionMenuClicked(2, index); }

    // --- Options menu (items 0 and 1 are the GUI Colors and Tutorial submenus) ---
    std::array<QAction*, 17> itmOpt{};
    void itmOpt_Click(int index);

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
    // The circle shapes over pb2 (index 0) and pb5 (index 1): the high-pass
    // disc and the radius being dragged.
    OverlayCircle& shp1(int index);

    // --- spectrum experiments; each writes its outcome to the status line ---
    void DoSwapPhases();
    void DoRandomizePhases();
    void DoRandomizeMagnitudes();
    void DoDiscardPhases();
    void DoDiscardMagnitudes();
    void DoConvolution(int target);
    void DoDeconvolution(int target);

    // --- window subsystems ---
    HistogramBox& histogram() { return *histogram_; }
    ColourTableSelector& selector() { return *selector_; }
    IntensityButtons& intensity() { return *intensity_; }
    void UpdateIntensityCaptions() { intensity_->UpdateIntensityCaptions(); }

    // --- scripts, recording, batch runs, File and Scripts menus ---
    QMenu* mnuFile = nullptr;
    std::array<QAction*, 6> itmFile{};
    QMenu* mnuSCR = nullptr;
    std::array<QAction*, 3> itmSCR{};
    bool StopRequested = false;   // set by Esc, ends a batch after its current image
    // Closing saves the settings and writes the exit script; the command line
    // turns this off so that it never rewrites the user's state.
    bool persistOnClose = true;
    void ReadScript(const QString& path);
    void ResetOperations();
    void LoadScript(const QString& path);
    void SaveScript(const QString& path);
    void EditScript();
    void WriteScript(const QString& path, const QString& title);
    void itmSCR_Click(int index);
    void itmFile_Click(int index);
    void ChooseBatchFiles();
    int RunBatch(const QString& folder);
    BatchRun& batch();
    void Form_QueryUnload();
    CaptionFrame* frame(int number) const { return frames().at(number - 1); }

signals:
    // The window asked the window manager to move it (dragged by its background).
    void windowMoveStarted();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc asks a running batch to stop after its current image.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildStatusLine(QWidget* client);
    void buildSubsystems();
    void buildAutomation();
    void dropScriptOrMaskFile(int panel, const QString& name);
    void buildMenus();
    void bindEngines();
    void loadDemoImages();
    void detectStartScript();
    bool paintIntoRow(int panel, const QString& path);
    void buildPanelMenus();
    void imageMenuClicked(int row, int index);
    void spectrumMenuClicked(int row, int index);
    void reconstructionMenuClicked(int row, int index);
    void buildOptionsMenu();
    void buildOptionsItems();
    void connectSpectrumPanels();
    // The mouse on the spectrum panels pb2 (row 1) and pb5 (row 2).
    void spectrumMouseDown(int row, Qt::MouseButton button, QPointF pixel);
    void spectrumMouseMove(int row, Qt::MouseButtons buttons, QPointF pixel);
    void spectrumMouseUp(int row, Qt::MouseButton button, QPointF pixel);
    // The histogram of a panel, its box placed over the panel's frame.
    void showHistogramOf(int panel);
    // Swaps the quadrants of a panel's picture diagonally.
    void shiftHalfSize(int panel);
    std::array<CaptionFrame*, 6> frames() const { return {fr1, fr2, fr3, fr4, fr5, fr6}; }

    const QString commandLine_;
    std::unique_ptr<Form1AutomationHost> automationHost_;
    std::unique_ptr<ScriptInterpreter> interpreter_;
    std::unique_ptr<ScriptRecorder> recorder_;
    std::unique_ptr<BatchRun> batch_;
    std::unique_ptr<Form1SettingsHost> settingsHost_;
    std::unique_ptr<WindowSettings> settings_;
    std::unique_ptr<StatusField> messageField_;
    std::unique_ptr<IntensityButtons> intensity_;
    std::unique_ptr<HistogramBox> histogram_;
    std::unique_ptr<ColourTableSelector> selector_;
    std::array<PanelWidget*, 6> panelViews_{};
    std::unique_ptr<QTemporaryDir> pasteFolder_;
    // Where a mask drag on a spectrum panel started.
    QPointF maskDragStart_;
    // The staging picture of a load: the decoded file at its own size.
    QImage img;
};
