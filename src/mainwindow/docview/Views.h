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

    // The tabs and the documentation view are made in client; the lab view shows first.
    Views(QWidget* client, Lab lab);

    // Tab 0 "Lab", 1 "Tutorial", 2 "TOC".
    std::array<ClickLabel*, 3> lbTAB{};
    // 1 while the lab view shows, 2 while the documentation view shows.
    int16_t TabValue = 0;

    void lbTAB_Click(int index);
    DocumentationView& documentation() { return documentation_; }

private:
    Lab lab_;
    DocumentationView documentation_;
};
