#pragma once
// One image row of the window: its engine, its three panels (source image,
// spectrum, reconstruction) with their widgets and caption frames, its panel
// menus, and the mouse tools of its source and spectrum panels. Row 1 holds panels 1-3,
// row 2 panels 4-6.

#include "engine/clComplexImage.h"
#include "mainwindow/menus/RowMenus.h"
#include "mainwindow/tools/BrushState.h"
#include "mainwindow/tools/PanelTool.h"
#include "platform/PictureSurface.h"

#include <array>
#include <functional>
#include <memory>

class CaptionFrame;
class MessageLabel;
class PanelWidget;
class QFont;
class QWidget;
struct OverlayCircle;
struct OverlayLine;

class Row {
public:
    // The places of a row's panels, left to right.
    enum Place { Source, Spectrum, Reconstruction };

    explicit Row(int number) : number(number) {}
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    // The window's panel number (1..6) of a place.
    int panelNumber(Place place) const { return 3 * (number - 1) + 1 + place; }
    PictureSurface& surface(Place place) { return surfaces[place]; }
    PanelWidget* view(Place place) const { return views[place]; }
    CaptionFrame* frame(Place place) const { return frames[place]; }
    // The circle over the spectrum panel: the high-pass disc and the radius
    // being dragged.
    OverlayCircle& filterCircle() const;
    // The white line across the spectrum panel at the height of the last
    // profile (hidden at start).
    OverlayLine& profileMarker() const;

    // The caption frames and panel widgets on the window's lab page.
    void buildPanels(QWidget* page, const QFont& captionFont);
    // The frames and panels laid out for panels of side window pixels (256 at 1×).
    void placePanels(int side);
    // The engine drawn on the row's panels, writing its messages to the
    // status field and the reconstruction's quality to the row's own.
    void bindEngine(MessageLabel* messages, MessageLabel* quality);
    // The spectrum panel's mouse goes to the installed tool.
    void connectSpectrumTool();
    void installSpectrumTool(std::unique_ptr<PanelTool> tool);
    PanelTool* spectrumTool() const { return spectrumTool_.get(); }
    // Whether a right press with these modifiers opens the spectrum panel's
    // menu: always, but for a tool that takes the whole mouse, then with Ctrl.
    bool spectrumMenuOnRight(Qt::KeyboardModifiers modifiers) const;
    // Whether a left double click on the spectrum panel recomputes its
    // spectrum: always, but for a tool that takes the whole mouse, for which
    // it is two presses (two quick dabs of the brush).
    bool spectrumDoubleClickTransforms() const;
    // The source panel's mouse goes to its drawing tool; installing one
    // leaves the pointer shape to the caller.
    void connectSourceTool();
    void installSourceTool(std::unique_ptr<PanelTool> tool) { sourceTool_ = std::move(tool); }
    PanelTool* sourceTool() const { return sourceTool_.get(); }
    // Told before an installed tool takes a press on the source or spectrum
    // panel, and after it has taken the release that completes its gesture
    // (the undo history makes each gesture one step).
    std::function<void(Place)> toolPressed;
    std::function<void(Place)> toolReleased;

    // Empties the text tags of the row's three panels.
    void clearTags();
    // Places the filter circle for radius r and gives the engine its radius.
    void setFilterRadius(float r);
    // Places the filter circle for radius r: an odd width of about 2r,
    // centred on 127.5. Returns the width.
    float placeFilterCircle(float r);

    const int number;   // 1 or 2
    clComplexImage engine;
    std::array<PictureSurface, 3> surfaces;
    std::array<PanelWidget*, 3> views{};
    std::array<CaptionFrame*, 3> frames{};
    RowMenus menus;
    // The brush of Paint Mask and what its shading shows.
    BrushState brush;

private:
    std::unique_ptr<PanelTool> spectrumTool_;
    std::unique_ptr<PanelTool> sourceTool_;
};
