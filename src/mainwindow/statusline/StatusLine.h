#pragma once
// The status line stb along the window's bottom edge: three fields lbSTB,
// the pointer's position and value in the first two, messages in the third,
// which is also the engines' message field. Right above it, shown and hidden
// with it, the rows' line: a field for each row, where its engine tells how
// good the reconstruction is.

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

    // The height of each line, and of both together along the window's bottom.
    static constexpr int LineHeight = 19;
    static constexpr int Height = 2 * LineHeight;

    QWidget* stb = nullptr;
    std::array<StatusText*, 3> lbSTB{};
    QWidget* rowLine = nullptr;
    std::array<StatusText*, 2> lbROW{};

    void SetStatusText(int field, const QString& text);
    // "[x,y] text" in the second field.
    void ShowPositionText(int x, int y, const QString& text);
    // Text colour c0 over background c1.
    void setColours(int32_t c0, int32_t c1);
    // Along the bottom of a client area of the given size, the message field to its right end.
    void layout(int clientWidth, int clientHeight);
    StatusField* messageField() { return &messageField_; }
    // The field of row 1 or 2, its texts after "Row n: ".
    StatusField* rowField(int row) { return &rowFields_.at(row - 1); }

private:
    StatusField messageField_;
    std::array<StatusField, 2> rowFields_;
};
