// The main window: its controls at their design positions, the start-up
// sequence, the layout on resize and the small routines shared with the
// other subsystems.
#include "mainwindow/mixing/SpectrumMixer.h"
#include "mainwindow/Form1.h"

#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/WidgetColours.h"
#include "mainwindow/WindowFonts.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/keyboard/Keyboard.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/options/Form1SettingsHost.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/readouts/PointerReadouts.h"
#include "mainwindow/statusline/StatusLine.h"
#include "mainwindow/tools/FilterTools.h"
#include "mainwindow/undo/EditMenu.h"
#include "mainwindow/undo/PanelStrokes.h"
#include "mainwindow/undo/UndoHistory.h"
#include "mainwindow/zoom/LabLayout.h"
#include "mainwindow/zoom/PanelZoom.h"
#include "platform/PanelWidget.h"
#include "platform/Prompts.h"
#include "shell/AppInfo.h"
#include "shell/mFFTUTIL.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <QtMath>

#include <stdexcept>

namespace {

// The light-off icon: a small bulb.
QPixmap bulbIcon()
{
    QPixmap pixmap(11, 11);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 70, 0));
    painter.setBrush(QColor(255, 220, 60));
    painter.drawEllipse(QRectF(1.5, 0.5, 8, 8));
    painter.fillRect(QRectF(3.5, 8.5, 4, 2.5), QColor(90, 90, 90));
    return pixmap;
}

} // namespace

Form1::Form1(Services services, AppPaths paths, QString commandLine, QWidget* parent)
    : QMainWindow(parent), services(services), Paths(std::move(paths)), commandLine_(std::move(commandLine)),
      settingsHost_(std::make_unique<Form1SettingsHost>(*this))
{
    setWindowTitle(AppTitle);
    // The order matters: buildControls() makes the client area, the rows' panels and the status
    // line, and buildUndo() reads the File menu from automation_, so buildAutomation() must have
    // run before it.
    buildControls();
    buildSubsystems();
    buildMenus();
    buildViews();
    buildAutomation();
    buildUndo();

    EngineCallbacks callbacks;
    // After every drawing: the mask outlines, and the low-pass surround that
    // a new spectrum picture has replaced.
    callbacks.drawMasks = [this](int row) {
        DrawMasks(row);
        for (Row& each : rows_) keepLowPassSurround(each);
    };
    callbacks.colourDepthMessage = [this] {
        // The constructor's parameter services hides the member of the same name, so this-> is
        // needed to reach the member, which is still there when the callback runs later.
        this->services.prompts.messageBox(QStringLiteral("Screen must be set to 32-bit True Color!"),
                                          QStringLiteral("System Requirement"), PromptIcon::Critical);
    };
    // Qt keeps override cursors on a stack, so each call with true needs a matching call with
    // false, or the wait cursor stays.
    callbacks.busyCursor = [](bool busy) {
        if (busy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::restoreOverrideCursor();
    };
    callbacks.errorMessage = [this](const std::string& text) {
        this->services.prompts.messageBox(QString::fromStdString(text), AppTitle);
    };
    // Looked up at each call, so an engine gets the colours that ApplyGuiColors() set last.
    callbacks.guiColor = [this](int index) { return GuiColor.at(index); };
    for (Row& row : rows_) row.engine.SetCallbacks(callbacks);
}

Form1::~Form1()
{
    // The panel widgets show surfaces that are members of this object: they
    // go first, before the members they show.
    delete centralWidget();
}

void Form1::buildControls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // eventFilter() lays the window out when the client is resized, and LayoutWindow() uses zoom_,
    // statusLine_ and presentation_, so those must exist before the first resize event arrives.
    client->installEventFilter(this);
    setBackground(client, 0xFFC0C0);
    const QFont bold = windowFont(true);

    imgDIM = new ClickLabel(client);
    imgDIM->setGeometry(0, 9, 11, 11);
    imgDIM->setPixmap(bulbIcon());
    imgDIM->setToolTip(QStringLiteral("Turn Light Off (also L-Key)"));

    frt1 = new QWidget(client);
    frt1->resize(lablayout::labSize(lablayout::DesignSide));
    // Keeps a press between the panels from passing up to the client, where eventFilter() would
    // take it as the start of a window move.
    frt1->setAttribute(Qt::WA_NoMousePropagation);
    setBackground(frt1, 0xFFC0C0);

    for (Row& row : rows_) {
        row.buildPanels(frt1, bold);
        // Files dropped on a source panel load into its row.
        PanelWidget* source = row.view(Row::Source);
        source->setAcceptsFiles(true);
        // The lambda holds a reference to the element of rows_, not to the loop variable, so the
        // rows must stay where they are while the panels live.
        connect(source, &PanelWidget::filesDropped, this,
                [this, &row](const QStringList& paths) { DropPanelFiles(row.panelNumber(Row::Source), paths); });
    }

    statusLine_ = std::make_unique<StatusLine>(client);
}

void Form1::buildMenus()
{
    buildPanelMenus();
    zoom_ = std::make_unique<PanelZoom>(*this);
    options_ = std::make_unique<OptionsMenu>(*this);
    options_->build();
}

void Form1::buildUndo()
{
    undo_ = std::make_unique<UndoHistory>(*this, static_cast<FilterToolHost&>(*this));
    edit_ = std::make_unique<EditMenu>(*undo_);
    edit_->build(this, menuBar(), automation_->mnuFile->menuAction());
    watchPanelStrokes(*this, *undo_);
}

// Takes ownership. It has to be called before startUp(), since prepare() uses settings_ without a
// test.
void Form1::setSettings(std::unique_ptr<WindowSettings> settings)
{
    settings_ = std::move(settings);
}

SettingsHost& Form1::settingsHost()
{
    return *settingsHost_;
}

// Both rows share one message field, while each has its own row field, chosen by its number. The
// status line must already exist.
void Form1::bindEngines()
{
    for (Row& row : rows_) row.bindEngine(statusLine_->messageField(), statusLine_->rowField(row.number));
}

void Form1::startUp()
{
    prepare();
    show();
    // Lets the shown window handle its pending events, such as layout and painting, before message
    // boxes, a script or the demonstration images hold up the start.
    QCoreApplication::processEvents();

    SetFilterRadius(5);
    if (!FolderExists(Paths.ImageFolder)) services.prompts.messageBox(QStringLiteral("IMAGE FOLDER not found !"), AppTitle);
    if (!FolderExists(Paths.ScriptFolder))
        services.prompts.messageBox(QStringLiteral("SCRIPT FOLDER not found !"), AppTitle);

    detectStartScript();
    if (!StartScript.isEmpty()) {
        ReadScript(StartScript);
        if (!isVisible()) return;   // its EXIT closed the window: nothing more to show
    } else {
        loadDemoImages();
    }
    // prepare() took this flag from the same menu item; taking it again makes it match the tick
    // after a script or the demonstration images have run.
    AutoCalculate = options_->isChecked(OptionsItem::AutoCalculate);
    undo_->clear();   // the rows as they start are where undoing stops

    if (FirstUse)
        services.prompts.messageBox(QStringLiteral("Right-Mouse-Click at each image box to see its menu.\n\n"
                                                   "Screen must be in 32-bit Color mode !"),
                                    QStringLiteral("First Time Use"), PromptIcon::Information);
}

void Form1::prepare()
{
    resize(lablayout::DesignWindow);
    settings_->ReadRegistry();
    // Read after ReadRegistry(), so that any change the settings make to the menu item is picked
    // up.
    AutoCalculate = options_->isChecked(OptionsItem::AutoCalculate);

    for (QWidget* w : QList<QWidget*>{views_->lbTAB[0], views_->lbTAB[1], views_->lbTAB[2], imgDIM})
        w->setCursor(Qt::PointingHandCursor);
    panelView(1)->setCursor(cursors(4));
    panelView(4)->setCursor(cursors(4));

    PanelWidth = PanelHeight = 256;
    bindEngines();
}

// Treats the whole command line as one path once the quotes are gone, so spaces in it are kept and
// a second argument would become part of the file name. The extension matches in either case: "my
// lab.ftscr" in quotes is accepted if that file exists. Otherwise StartScript is left as it was.
void Form1::detectStartScript()
{
    QString text = commandLine_;
    text.remove(QLatin1Char('"'));
    if (!text.isEmpty() && text.toUpper().contains(QLatin1String(".FTSCR")) && FileExists(text)) StartScript = text;
}

void Form1::loadDemoImages()
{
    // A demonstration image that cannot be read leaves its row empty; the
    // status line says why.
    QStringList problems;
    const QString names[] = {QStringLiteral("Pellam-Image1.jpg"), QStringLiteral("Pellam-Image2.jpg")};
    // The try block is the loop's body, so a failure in one row does not stop the next from
    // loading. Row numbers count from 1, and the folder must end in a separator because the name
    // is simply appended.
    for (Row& row : rows_) try {
            row.engine.LoadImageFile((Paths.ImageFolder + names[row.number - 1]).toStdString());
        } catch (const std::exception& e) {
            problems.append(QString::fromStdString(e.what()));
        }
    // Runs for every row, including one whose image failed to load.
    for (Row& row : rows_) row.engine.CalculateAll();
    if (!problems.isEmpty()) SetStatusText(2, problems.join(QStringLiteral("; ")));
}

void Form1::LayoutWindow()
{
    if (isMinimized()) return;
    const QWidget* client = centralWidget();
    const int cw = client->width(), ch = client->height();
    // The zoom is fitted first, because the size of frt1 is read below to centre it.
    zoom_->fitTo(client->size());
    statusLine_->layout(cw, ch);
    QWidget* view = documentationView();
    // Leaves 6 pixels at each side and 8 below: in a client of 1000 x 700, a view at y = 40
    // becomes 988 x 652 and ends at 692.
    view->setGeometry(6, view->y(), cw - 12, ch - 8 - view->y());
    // Centred, and cut evenly on both sides when the window is smaller.
    frt1->move(qFloor((cw - frt1->width()) / 2.0), qFloor((ch - frt1->height()) / 2.0));
    // Leaves a gap of one icon width at the right: an 11 pixel icon in a width of 1000 sits at 978
    // and ends at 989.
    imgDIM->move(cw - 2 * imgDIM->width(), imgDIM->y());
    presentation_->followWindow();
}

void Form1::SetStatusText(int field, const QString& text)
{
    statusLine_->SetStatusText(field, text);
}

void Form1::ShowPositionText(int x, int y, const QString& text)
{
    statusLine_->ShowPositionText(x, y, text);
}

void Form1::DrawLineTo(float x, float y, PictureSurface& surface)
{
    drawing_->DrawLineTo(x, y, surface);
}

// c0 and c1 are always replaced, while an absent c2, c3 or c4 keeps its present colour. The new
// values are stored first and then handed to the controls.
void Form1::ApplyGuiColors(int32_t c0, int32_t c1, std::optional<int32_t> c2, std::optional<int32_t> c3,
                           std::optional<int32_t> c4)
{
    GuiColor[0] = c0;
    GuiColor[1] = c1;
    if (c2) GuiColor[2] = *c2;
    if (c3) GuiColor[3] = *c3;
    if (c4) GuiColor[4] = *c4;

    // The tabs take the pair reversed, c1 as background and c0 as text; the frames below use c0 as
    // background and c1 for the caption.
    for (ClickLabel* tab : views_->lbTAB) tab->setColours(c1, c0);
    statusLine_->setColours(c0, c1);
    intensity_->setColours(c0, c1);
    histogram_->setColours(c0, c1);
    // A panel with a tag keeps its present background; only the untagged ones are recoloured and
    // redrawn.
    for (int n : {2, 3, 5, 6})
        if (panel(n).tag.empty()) {
            panel(n).setBackColor(c1);
            panel(n).refresh();
        }
    pb3().setForeColor(c0);
    pb6().setForeColor(c0);
    for (Row& row : rows_)
        for (CaptionFrame* frame : row.frames) frame->setColours(c0, c1);
    setBackground(centralWidget(), c0);
    setBackground(frt1, c0);
    selector_->setColours(c0, c1);
}

void Form1::SetFrameBorders(bool on)
{
    for (Row& row : rows_)
        for (CaptionFrame* frame : row.frames) frame->setBorder(on);
}

// The result of Form_QueryUnload() is not consulted: the event is accepted whenever that call
// returns.
void Form1::closeEvent(QCloseEvent* event)
{
    Form_QueryUnload();
    event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Only the client's events are handled here. They too go on to the base class at the end, so
    // the client still gets them unless the base filter stops them.
    if (watched != centralWidget()) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize: LayoutWindow(); break;
    case QEvent::MouseButtonPress: {
        // Dragging the background moves the window, as its title bar would.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & held)) {
            // windowHandle() is null until the window has a native handle. From here the window
            // system carries out the drag, and the signal below is sent whether or not the move
            // began.
            if (windowHandle()) windowHandle()->startSystemMove();
            emit windowMoveStarted();
        }
        break;
    }
    case QEvent::MouseButtonRelease: unsetCursor(); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}
