#pragma once
// Drawing in the source panels: the Drawing submenu of each row (Freehand,
// Lattice, None (Shift), Grid Pattern) with its check marks, the row's
// drawing mode, tool, pointer and drawing width; the lattice shared by both
// rows; and the grid pattern asked for by its code, put on the clipboard
// and pasted into the row as its new source image.

#include "shell/menus/PanelMenuItems.h"
#include "mainwindow/tools/DrawingToolHost.h"
#include "mainwindow/tools/DrawingTools.h"

#include <QString>

class Form1;
class PictureSurface;
class Row;

class SourceDrawing final : private DrawingToolHost {
public:
    // Installs the freehand tool, the initial mode, on both source panels.
    explicit SourceDrawing(Form1& form);

    // The Drawing submenu handler of a row.
    void drawingMenuClicked(Row& row, DrawingItem item);
    // Prompts for a grid code and makes its pattern the row's source image.
    void AskGridPattern(int panel);
    // Draws the pattern of a code into the panel and puts it on the
    // clipboard; a code without two numbers raises std::out_of_range.
    void DrawGridPattern(PictureSurface& panel, const QString& code);

    // A line from the last point to (x, y); the last point stays.
    void DrawLineTo(float x, float y, PictureSurface& surface);
    // The last point of the freehand pen, in panel pixels.
    float LastX = 0;
    float LastY = 0;

    LatticeState& lattice() { return lattice_; }
    QString LastGridCode;   // the last code accepted; empty at start

private:
    bool autoCalculate() const override;
    void setLastPoint(QPointF point) override;
    void drawLineTo(QPointF point, PictureSurface& surface) override;
    void setStatusText(int field, const QString& text) override;
    PictureSurface& shiftSource() override;
    void shiftPicture(float dx, float dy, PictureSurface& surface) override;
    DrawingToolHost& host() { return *this; }
    // The tool of a drawing mode, installed with its pointer.
    void installTool(Row& row, DrawingItem mode);
    // An empty panel in the lattice's colours, drawing persistently.
    void clearForLattice(Row& row);

    Form1& form_;
    LatticeState lattice_;
};
