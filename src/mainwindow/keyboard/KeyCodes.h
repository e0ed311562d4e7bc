#pragma once
// The key codes and modifier states the keyboard rules are written in: the
// codes of the Windows virtual keys (Esc 27, the arrows 37-40, Shift 16,
// Ctrl 17, Alt 18) and a modifier state that sums 1 Shift, 2 Ctrl, 4 Alt.

class QKeyEvent;

namespace KeyCode {
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
} // namespace KeyCode

namespace ShiftState {
constexpr int Shift = 1;
constexpr int Control = 2;
constexpr int Alt = 4;
} // namespace ShiftState

// The code of a Qt key: the keys above, letters A-Z as 65-90, digits as
// 48-57, Enter 13, Space 32; 0 for any other key.
int keyCodeOf(int qtKey);
// The modifier state just after the event: the press of Shift, Ctrl or Alt
// counts that key as held and its release as let go, whichever way the
// platform reports the modifiers of these keys.
int shiftStateOf(const QKeyEvent& event);
// The character a key press types, 0 when it types none.
int characterOf(const QKeyEvent& event);
