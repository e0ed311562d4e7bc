#pragma once
// The window as the settings object sees it: its placement, the check marks
// of the stored Options submenus, the theme colours, the documentation
// start page, the spectrum colour scheme, the panels' zoom and the window of
// the forward pass. Form1SettingsHost is the real
// window's side.

#include "shell/Themes.h"

#include <QRect>
#include <QString>

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // The first start: the window greets the user once it is up.
    virtual void markFirstUse() = 0;
    virtual void moveWindow(int x, int y) = 0;
    virtual void setWindowState(Qt::WindowState state) = 0;
    virtual QRect frameGeometry() const = 0;
    virtual Qt::WindowStates windowState() const = 0;

    // Theme index (0..4): its check mark alone in "GUI Colors", its colours
    // and its frame borders.
    virtual void showTheme(int index, const Theme& theme) = 0;
    // Language 0 or 1: its check mark alone in "Tutorial".
    virtual void checkLanguage(int language) = 0;
    // The documentation view shows the page file; an empty name clears it.
    virtual void showStartPage(const QString& file) = 0;
    // Spectrum colour scheme k of the selector (stored number, any value).
    virtual void ApplyStoredLut(int k) = 0;
    // Zoom choice 0..3 (ZoomChoice): its check mark alone in "Zoom", the
    // panels drawn at its size.
    virtual void showZoom(int index) = 0;
    // Window 0..2 of the forward pass: its check mark alone in "Window" and
    // the window of both rows' engines (their spectra are not computed here).
    virtual void showSpectrumWindow(int window) = 0;
};
