/*
 * Translates Qt key events into the numbers the keyboard rules compare: a key code, a sum of
 * modifier bits and a typed character. The three functions are independent and keep no state, so
 * each can be called on an event in any order.
 */
#include "mainwindow/keyboard/KeyCodes.h"

#include <QKeyEvent>

int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift: return KeyCode::Shift;
    case Qt::Key_Control: return KeyCode::Control;
    case Qt::Key_Alt: return KeyCode::Alt;
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    default: break;
    }
    // Qt numbers these keys by their character codes, so they pass through unchanged: Key_A is
    // already 65 and Key_0 is 48.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0;
}

namespace {

// The modifier state of Qt modifiers (keypad and meta left out).
int stateOfModifiers(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state += ShiftState::Shift;
    if (modifiers & Qt::ControlModifier) state += ShiftState::Control;
    if (modifiers & Qt::AltModifier) state += ShiftState::Alt;
    return state;
}

} // namespace

int shiftStateOf(const QKeyEvent& event)
{
    int own = 0;
    switch (event.key()) {
    case Qt::Key_Shift: own = ShiftState::Shift; break;
    case Qt::Key_Control: own = ShiftState::Control; break;
    case Qt::Key_Alt: own = ShiftState::Alt; break;
    default: break;
    }
    const int state = stateOfModifiers(event.modifiers());
    // The key's own bit is forced on or off: releasing Shift while Ctrl stays down gives 2,
    // whether the event reports 3 or 2.
    return event.type() == QEvent::KeyRelease ? state & ~own : state | own;
}

int characterOf(const QKeyEvent& event)
{
    const QString text = event.text();
    // Empty text and text of several UTF-16 units, such as a surrogate pair, both give 0.
    return text.size() == 1 ? text.at(0).unicode() : 0;
}
