#pragma once
// The window's two views and the tabs that switch them: "Lab" shows the
// panel frame with the status line, the panel menus and the colour-scheme
// sample; "Tutorial" shows the documentation view in their place, with the
// tab "TOC", which brings back the documentation's start page.

#include "mainwindow/docview/DocumentationView.h"

#include <array>
#include <cstdint>
#include <functional>

class ClickLabel;
class ColourTableSelector;
class QWidget;

class Views {
public:
    // What the lab view is made of, beside the panels' frame.
    struct Lab {
        QWidget* frame;         // frt1
        QWidget* statusLine;    // stb
        ColourTableSelector& selector;
        std::function<void(bool)> offerPanelMenus;
    };

    // The documentation view is made in client; the lab view shows first.
    // tabValue is the window's tab value, which these tabs set: 1 while the
    // lab view shows, 2 while the documentation view shows.
    Views(QWidget* client, const std::array<ClickLabel*, 3>& tabs, Lab lab, int16_t& tabValue);

    // Tab 0 "Lab", 1 "Tutorial", 2 "TOC".
    void lbTAB_Click(int index);
    int16_t TabValue() const { return tabValue_; }
    DocumentationView& documentation() { return documentation_; }

private:
    std::array<ClickLabel*, 3> tabs_;
    Lab lab_;
    DocumentationView documentation_;
    int16_t& tabValue_;
};
