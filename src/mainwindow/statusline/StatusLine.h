#pragma once
// The status line stb along the window's bottom edge: three fields lbSTB,
// the pointer's position and value in the first two, messages in the third,
// which is also the engines' message field.

#include "mainwindow/statusline/StatusField.h"
#include "mainwindow/statusline/StatusText.h"

#include <QString>

#include <array>
#include <cstdint>

class QWidget;

class StatusLine {
public:
    // The line is made in client at its design size; LayoutWindow places it.
    explicit StatusLine(QWidget* client);

    QWidget* stb = nullptr;
    std::array<StatusText*, 3> lbSTB{};

    void SetStatusText(int field, const QString& text);
    // "[x,y] text" in the second field.
    void ShowPositionText(int x, int y, const QString& text);
    // Text colour c0 over background c1.
    void setColours(int32_t c0, int32_t c1);
    // Along the bottom of a client area of the given size, the message field to its right end.
    void layout(int clientWidth, int clientHeight);
    StatusField* messageField() { return &messageField_; }

private:
    StatusField messageField_;
};
