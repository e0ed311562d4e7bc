#pragma once
// The Options menu: recalculating both rows, Auto-Calculate, the five phase
// and magnitude experiments and the spectrum view of both rows. Its first
// two items are the GUI Colors and Tutorial submenus, and item 20 the Zoom
// submenu (PanelZoom), whose choices the settings object stores.

#include "mainwindow/menus/RowMenus.h"
#include "shell/menus/WindowMenuItems.h"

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

    QMenu* mnuOpt = nullptr;
    std::array<QAction*, 5> itmOpt0{};   // the GUI Colors submenu
    std::array<QAction*, 2> itmOpt1{};   // the Tutorial submenu
    MenuItems<OptionsItem, windowmenus::Options.size()> itmOpt;

private:
    void buildSubmenus();
    void buildItems();
    void chooseView(OptionsItem item);

    Form1& form_;
};
