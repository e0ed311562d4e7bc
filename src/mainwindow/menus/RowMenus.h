#pragma once
// The three panel menus of one row (Image with its Drawing submenu, FT with
// its Filter Shape submenu, iFT),
// built from the item lists: shown in the menu bar and as right-button
// pop-ups on the row's panels. A click runs the row's handler for the menu
// with the item; double clicks on the spectrum and reconstruction panels run
// their menu's first item.

#include "shell/menus/PanelMenuItems.h"

#include <Qt>

#include <array>
#include <functional>

class PanelWidget;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// A menu's actions, found by item.
template <typename Item, std::size_t N> class MenuItems {
public:
    QAction* operator[](Item item) const { return actions[static_cast<std::size_t>(item)]; }
    auto begin() const { return actions.begin(); }
    auto end() const { return actions.end(); }
    static constexpr std::size_t size() { return N; }
    using ItemType = Item;

    std::array<QAction*, N> actions{};
};

class RowMenus {
public:
    struct Handlers {
        std::function<void(ImageItem)> image;
        std::function<void(SpectrumItem)> spectrum;
        std::function<void(ReconstructionItem)> reconstruction;
        std::function<void(DrawingItem)> drawing;
        std::function<void(FilterShapeItem)> filterShape;
        // Whether a right press on the spectrum panel opens its menu; always when empty.
        std::function<bool(Qt::KeyboardModifiers)> spectrumMenuOnRight;
        // Whether a left double click on the spectrum panel runs "Fourier
        // Transform"; always when empty.
        std::function<bool()> spectrumDoubleClickTransforms;
    };

    // Builds the menus as children of owner.
    void build(QWidget* owner, const Handlers& handlers);
    // Adds the three menus to the bar, followed by a divider.
    void addTo(QMenuBar* bar);
    // The three menus and their divider in the bar, or none of them.
    void setOffered(bool offered) const;
    // The pop-ups and double clicks of the row's panels, left to right.
    void attachTo(const std::array<PanelWidget*, 3>& views, const Handlers& handlers) const;

    QMenu* image = nullptr;
    QMenu* spectrum = nullptr;
    QMenu* reconstruction = nullptr;
    QAction* divider = nullptr;
    MenuItems<ImageItem, panelmenus::Image.size()> imageItems;
    MenuItems<SpectrumItem, panelmenus::Spectrum.size()> spectrumItems;
    MenuItems<ReconstructionItem, panelmenus::Reconstruction.size()> reconstructionItems;
    MenuItems<DrawingItem, panelmenus::Drawing.size()> drawingItems;
    MenuItems<FilterShapeItem, panelmenus::FilterShape.size()> filterShapeItems;
};

// The disabled "|" that separates the rows' menus in the bar.
QAction* addMenuDivider(QMenuBar* bar);
