/*
 * Switches the source panels between freehand, lattice and shift drawing, and fills them with grid
 * patterns from a typed code. The object is itself the host of its tools, which reach the pen's
 * last point, the status text and the shifting through the private overrides. A menu click sets
 * the check mark and the engine's mode, installs the tool, and only then clears the panel or asks
 * for a code. LastX, LastY and LastGridCode are single values shared by both rows.
 */
#include "mainwindow/drawing/SourceDrawing.h"

#include "analysis/patterns/GridPattern.h"
#include "mainwindow/Form1.h"
#include "mainwindow/undo/UndoHistory.h"
#include "platform/Clipboard.h"
#include "platform/PanelWidget.h"
#include "platform/Prompts.h"
#include "shell/AppInfo.h"

#include <QAction>
#include <QCoreApplication>

#include <exception>

SourceDrawing::SourceDrawing(Form1& form) : form_(form)
{
    // Panels 1 and 4 stand for the two rows. Only the tool is set here; the pointer is set by
    // installTool, the check mark and engine mode by the menu handler.
    for (int panel : {1, 4}) form_.rowOf(panel).installSourceTool(std::make_unique<FreehandTool>(form_.rowOf(panel), host()));
}

void SourceDrawing::drawingMenuClicked(Row& row, DrawingItem item)
{
    // A lattice and a grid pattern replace the source picture: undoable.
    const auto step = form_.undo().record(UndoHistory::captionOfItem(row.menus.drawingItems[item]->text()));
    // Events already waiting are handled now, while the old tool and mode are still in place.
    QCoreApplication::processEvents();
    const auto& items = row.menus.drawingItems;
    for (DrawingItem mode : {DrawingItem::Freehand, DrawingItem::Lattice, DrawingItem::NoneShift})
        items[mode]->setChecked(false);
    // Grid Pattern is a one-shot command that leaves the shift tool behind.
    const DrawingItem mode = item == DrawingItem::GridPattern ? DrawingItem::NoneShift : item;
    items[mode]->setChecked(true);
    // The engine receives the enumerator's number, so renumbering DrawingItem changes what it is
    // told.
    row.engine.SetDrawMode(static_cast<int>(mode));
    PictureSurface& source = row.surface(Row::Source);
    // The shift and grid items set no width, so the one from the last drawing mode stays.
    if (item == DrawingItem::Freehand) source.setDrawWidth(2);
    if (item == DrawingItem::Lattice) source.setDrawWidth(1);
    installTool(row, mode);
    if (item == DrawingItem::Lattice) clearForLattice(row);
    if (item == DrawingItem::GridPattern) AskGridPattern(row.panelNumber(Row::Source));
}

void SourceDrawing::installTool(Row& row, DrawingItem mode)
{
    std::unique_ptr<PanelTool> tool;
    switch (mode) {
    case DrawingItem::Freehand: tool = std::make_unique<FreehandTool>(row, host()); break;
    case DrawingItem::Lattice: tool = std::make_unique<LatticeTool>(row, host(), lattice_); break;
    default: tool = std::make_unique<ShiftTool>(row, host()); break;
    }
    // The pointer is read before the move, which leaves tool null.
    row.view(Row::Source)->setCursor(tool->cursor());
    row.installSourceTool(std::move(tool));
}

void SourceDrawing::clearForLattice(Row& row)
{
    PictureSurface& source = row.surface(Row::Source);
    const int32_t colour = DrawingColourOf(row);
    source.removePicture();
    source.setPersistentDrawing(true);
    row.clearTags();
    // The exclusive or gives the complement of the drawing colour: 0x0000FF is drawn on 0xFFFF00.
    source.setBackColor(0xFFFFFF ^ colour);
    source.setForeColor(colour);
    source.refresh();
}

void SourceDrawing::AskGridPattern(int panel)
{
    const QString offered = LastGridCode.isEmpty() ? QStringLiteral("10.2.1.0") : LastGridCode;
    const QString prompt = QStringLiteral("Enter code in format b.w.x.i\r\n(black.white.xor.invert)\r\n"
                                          "b and w range from 1-254\r\nx and i are 0 or 1");
    const QString answer =
        form_.services.prompts.inputBox(prompt, QStringLiteral("Enter Grid Pattern Code"), offered).value_or(QString());
    // A cancelled box arrives as an empty string and leaves here silently, as does any text below
    // four characters: "1.2" is dropped, "10.2" goes on.
    if (answer.size() < 4) return;
    // Stored before parsing, so a code that raises an error is offered again at the next prompt.
    LastGridCode = answer;
    Row& row = form_.rowOf(panel);
    PictureSurface& source = row.surface(Row::Source);
    try {
        DrawGridPattern(source, answer);
        // The paste takes the pattern from the clipboard, so DrawGridPattern has to run first.
        // What the clipboard held before is lost.
        form_.PastePanelImage(row.panelNumber(Row::Source));
        source.setPicture(source.image());
    } catch (const std::exception& e) {
        form_.services.prompts.messageBox(QStringLiteral("Error: ") + QString::fromStdString(e.what()), AppTitle);
    }
}

void SourceDrawing::DrawGridPattern(PictureSurface& panel, const QString& code)
{
    ::DrawGridPattern(panel, ParseGridCode(code));
    form_.services.clipboard.clear();
    form_.services.clipboard.setPicture(panel.image());
}

bool SourceDrawing::autoCalculate() const
{
    return form_.AutoCalculate;
}

void SourceDrawing::setLastPoint(QPointF point)
{
    LastX = static_cast<float>(point.x());
    LastY = static_cast<float>(point.y());
}

// A segment of no length draws nothing, as the system's lines leave out
// their end point: a click alone leaves the one pixel its release sets.
void SourceDrawing::DrawLineTo(float x, float y, PictureSurface& surface)
{
    if (x != LastX || y != LastY) surface.drawLine(LastX, LastY, x, y);
    // Runs even when no line was drawn, so that pixels set by the caller are shown as well.
    surface.refresh();
}

void SourceDrawing::drawLineTo(QPointF point, PictureSurface& surface)
{
    DrawLineTo(static_cast<float>(point.x()), static_cast<float>(point.y()), surface);
}

void SourceDrawing::setStatusText(int field, const QString& text)
{
    form_.SetStatusText(field, text);
}

PictureSurface& SourceDrawing::shiftSource()
{
    return form_.mem;
}

void SourceDrawing::shiftPicture(float dx, float dy, PictureSurface& surface)
{
    form_.ShiftPicture(dx, dy, surface);
}
