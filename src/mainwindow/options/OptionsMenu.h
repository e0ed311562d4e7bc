#pragma once
// The Options menu: recalculating both rows, Auto-Calculate, the five phase
// and magnitude experiments, the spectrum view of both rows, the window of
// the forward pass and the mixing of the rows. Its first two items are the
// GUI Colors and Tutorial submenus, item 18 the Window submenu and item 20
// the Zoom submenu (PanelZoom), whose choices the settings object stores.

#include "engine/SpectrumWindow.h"
#include "mainwindow/menus/RowMenus.h"
#include "shell/menus/WindowMenuItems.h"

#include <QString>

#include <array>

class Form1;
class QAction;
class QMenu;

class OptionsMenu {
public:
    explicit OptionsMenu(Form1& form) : form_(form) {}

    // Adds the menu to the window's menu bar.
    void build();
    void itmOpt_Click(OptionsItem item);
    bool isChecked(OptionsItem item) const;
    // The mark of the Window submenu alone on the window given.
    void checkWindow(SpectrumWindow window);
    // The name of a window's choice as an undo step ("Window Hann").
    QString windowCaption(SpectrumWindow window) const;
    // The low-pass surround over the spectrum of each row filtered so.
    void redrawLowPassSurrounds();

    QMenu* mnuOpt = nullptr;
    std::array<QAction*, 5> itmOpt0{};   // the GUI Colors submenu
    std::array<QAction*, 2> itmOpt1{};   // the Tutorial submenu
    MenuItems<OptionsItem, windowmenus::Options.size()> itmOpt;
    std::array<QAction*, windowmenus::WindowChoices.size()> itmOptWindow{};   // the Window submenu

private:
    void buildSubmenus();
    void buildItems();
    void chooseView(OptionsItem item);
    QAction* buildWindowSubmenu();

    Form1& form_;
};
