#pragma once
// The size the six panels are drawn at: 1×, 1.5× or 2× with the window sized
// to hold them, or as large as the window holds them ("Fit Window", followed
// as the window is resized). Only the drawing grows: every panel keeps its
// 256 × 256 pixels, and the panels report the mouse in those pixels. The
// choice is the Options menu's Zoom submenu; the settings object stores it.

#include "mainwindow/zoom/LabLayout.h"
#include "shell/menus/WindowMenuItems.h"

#include <QSize>

#include <array>

class Form1;
class QAction;
class QMenu;

class PanelZoom {
public:
    explicit PanelZoom(Form1& form) : form_(form) {}

    // Adds the Zoom submenu to menu (its choices go to the window's
    // settings) and returns its item.
    QAction* buildMenu(QMenu* menu);
    // The choice's check mark alone, the panels laid out for it and, for a
    // fixed zoom, the window resized to hold them (unless maximised or full
    // screen).
    void show(ZoomChoice choice);
    ZoomChoice choice() const { return choice_; }
    // The side of a panel's picture in window pixels (256 at 1×).
    int panelSide() const { return side_; }
    // With Fit Window chosen, the panels laid out for a client area of that size.
    void fitTo(QSize client);

    std::array<QAction*, 4> items{};

private:
    void placePanels(int side);

    Form1& form_;
    ZoomChoice choice_ = ZoomChoice::One;
    int side_ = lablayout::DesignSide;
};
