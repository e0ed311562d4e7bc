#pragma once
// Everything one step of the undo history puts back: both rows (see
// RowSnapshot), the three status-line texts and the rows' line above them
// (each row's quality), the view marks of the Options menu, which follow the
// engines' view, and the marks of its Window submenu, which follow the
// engines' window (the stored setting following them as the menu has it).
// Every step keeps both rows:
// the five spectrum operations, convolution and scripts change both, and a
// row restored alone could disagree with the other in the settings they
// share (view, colour table).

#include "mainwindow/undo/RowSnapshot.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FilterToolHost;
class Form1;

class WindowSnapshot {
public:
    explicit WindowSnapshot(Form1& form);

    // The spectrum tools follow the restored filters.
    void restoreInto(Form1& form, FilterToolHost& tools) const;
    // Whether the window shows and holds what it did, the pointer's
    // read-outs in the status line aside.
    bool sameAs(Form1& form) const;

    int64_t engineBytes() const;
    void collectPixelBuffers(QHash<const void*, int64_t>& buffers) const;

private:
    std::array<RowSnapshot, 2> rows_;
    std::array<QString, 5> status_;
    std::vector<bool> viewMarks_;
    std::vector<bool> windowMarks_;
};
