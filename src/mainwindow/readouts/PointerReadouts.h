#pragma once
// What the status line says while the pointer moves over the six panels:
// field 0 names the row's image and the panel kind, field 1 the pointer
// position and the value under it (the grey level of a source or
// reconstruction pixel, the coefficient of a spectrum in the row's view).
// Alt alone over a spectrum panel shows the row's profile; the left button
// drags a reconstruction panel's picture around.

#include "mainwindow/readouts/ProfilePlot.h"
#include "mainwindow/tools/PictureDragTool.h"

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class PictureSurface;
class Row;
class StatusText;

class PointerReadouts {
public:
    // What the read-outs use of the window.
    struct Window {
        StatusText& panelName;   // status field 0
        std::function<void(int x, int y, const QString& text)> showPosition;   // field 1
        const std::array<int32_t, 5>& guiColor;
        PictureSurface& hidden;   // the picture a drag shifts from
        PictureDragTool::Shift shiftPicture;
    };
    explicit PointerReadouts(Window window);
    ~PointerReadouts();

    // Follows the pointer over the row's panels. Attached before the
    // spectrum tools, so that a move reads out first and then drags.
    void attach(Row& row);

    void ShowProfile(Row& row, float x, float y) { plot_.ShowProfile(row, x, y); }
    const ProfilePlot& plot() const { return plot_; }

    // The handlers of a move, as the panels' widgets call them.
    void sourceMoved(Row& row, QPointF pixel);
    void spectrumMoved(Row& row, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void reconstructionMoved(Row& row, QPointF pixel);

private:
    void showPanel(Row& row, const char* kind);
    // " M=" and the grey level of the pixel under the pointer, -1 outside.
    void showGreyLevel(const PictureSurface& panel, QPointF pixel);

    Window window_;
    ProfilePlot plot_;
    std::vector<std::unique_ptr<PictureDragTool>> drags_;
};
