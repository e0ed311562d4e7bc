#include "mainwindow/keyboard/Keyboard.h"

#include "mainwindow/Form1.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/keyboard/KeyCodes.h"
#include "mainwindow/undo/UndoHistory.h"
#include "platform/PanelWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

// The moves of the arrow keys, in pixels.
struct ArrowMove {
    int key;
    float dx, dy;
};
constexpr ArrowMove arrowMoves[] = {
    {KeyCode::Left, -1, 0}, {KeyCode::Up, 0, -1}, {KeyCode::Right, 1, 0}, {KeyCode::Down, 0, 1}};

// The modifier alone that moves each row, by its source panel.
struct ShiftedRow {
    int shift;
    int16_t sourcePanel;
};
constexpr ShiftedRow shiftedRows[] = {{ShiftState::Shift, 1}, {ShiftState::Control, 4}};

// The profile markers of both spectrum panels, shown or hidden.
void showProfileMarkers(Form1& window, bool visible)
{
    for (int spectrum : {2, 5}) {
        Row& row = window.rowOf(spectrum);
        row.profileMarker().visible = visible;
        row.view(Row::Spectrum)->update();
    }
}

constexpr int Enter = 13;
constexpr int Space = 32;
constexpr int LowerR = 114;

} // namespace

Keyboard::Keyboard(Form1& window) : window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

Keyboard::~Keyboard()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Only the window's own deliveries: the widget deliveries that follow
    // them (to the focused control and its parents) would repeat the key.
    if (watched != window_.windowHandle()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = keyCodeOf(key->key()), shift = shiftStateOf(*key);
    if (type == QEvent::KeyPress) {
        Form_KeyDown(code, shift);
        if (const int character = characterOf(*key)) Form_KeyPress(character);
    } else if (!key->isAutoRepeat()) {
        // A held key repeats its press alone: its release counts once, at the end.
        Form_KeyUp(code, shift);
    }
    return false;
}

void Keyboard::Form_KeyDown(int key, int shift)
{
    if (key == KeyCode::Escape) {
        window_.automation().StopRequested = true;
        QCoreApplication::processEvents();
    }
    if (shiftSource(key, shift)) return;
    if (key == KeyCode::Alt && shift == ShiftState::Alt)
        showProfileMarkers(window_, true);
}

bool Keyboard::shiftSource(int key, int shift)
{
    for (const ShiftedRow& moved : shiftedRows)
        for (const ArrowMove& move : arrowMoves)
            if (shift == moved.shift && key == move.key) {
                // The shifts up to the key's release are one step.
                window_.undo().beginStroke(QStringLiteral("Shift Image"));
                PictureSurface& source = window_.panel(moved.sourcePanel);
                window_.mem.resize(source.width(), source.height());
                window_.mem.setPicture(source.image());
                window_.ShiftPicture(move.dx, move.dy, source);
                ShiftedPanel = moved.sourcePanel;
                return true;
            }
    return false;
}

void Keyboard::Form_KeyUp(int key, int /*shift*/)
{
    if (ShiftedPanel != 0) {
        Row& row = window_.rowOf(ShiftedPanel);
        ShiftedPanel = 0;
        if (window_.AutoCalculate) row.engine.runFOURN(1, 0);
        window_.undo().endStroke();
    }
    if (key == KeyCode::Alt) altReleased();
}

void Keyboard::altReleased()
{
    showProfileMarkers(window_, false);
    QCoreApplication::processEvents();
    for (int source : {1, 4}) {
        window_.panel(source).clear();
        window_.panel(source).refresh();
    }
    window_.cImg1().RedrawFT(0, 0);
    window_.cImg2().RedrawFT(0, 0);
}

void Keyboard::Form_KeyPress(int character)
{
    if (QChar(character).toUpper() == QLatin1Char('L') && window_.views().TabValue < 2) window_.toggleLight();
    if (character == Enter || character == Space) window_.itmOpt_Click(OptionsItem::RecalculateAll);
    else if (character == LowerR) window_.ResetOperations();
}
