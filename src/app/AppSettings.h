#pragma once
// The settings kept between runs (program path, window placement, theme,
// documentation language, spectrum colour scheme, panel zoom, the window of
// the forward pass), and the Options submenus whose choices are stored:
// "GUI Colors", "Tutorial", "Window" and "Zoom". It reaches the window only
// through SettingsHost.

#include "mainwindow/options/WindowSettings.h"
#include "shell/AppPaths.h"

#include <QString>

#include <cstdint>

class SettingsHost;
class SettingsStore;

class AppSettings : public WindowSettings {
public:
    AppSettings(SettingsHost& window, SettingsStore& store, AppPaths paths)
        : window_(window), store_(store), paths_(std::move(paths))
    {
    }

    // Applies the stored settings while the window loads; writes the
    // defaults on the first start.
    void ReadRegistry() override;
    // Stores the window placement ("WNDO"), then the program path ("PATH").
    void SaveRegistry() override;
    // "PATH", "GUIC" = "2", "FR" = "0", "LUT" = "0", and marks the first use.
    void WriteDefaultSettings();

    // Theme chosen (0..4): check mark, colours, frame borders, stored.
    void itmOpt0_Click(int index) override;
    int themeIndex() const override { return ThemeIndex; }
    // Documentation language chosen (0 English, 1 French): check mark,
    // stored, start page shown in the documentation view.
    void itmOpt1_Click(int index) override;
    // Zoom chosen (0 1×, 1 1.5×, 2 2×, 3 Fit Window): shown, and stored as
    // "ZOOM". Read at start; absent or out of range it is 1×, and it is
    // written only when chosen.
    void zoomChosen(int index) override;
    // Window of the forward pass chosen (0 None, 1 Hann, 2 Tukey; any
    // other number is None): check mark, engines, stored as "WINDOW".
    void itmOptWindow_Click(int index) override;

    int16_t ThemeIndex = 0;
    bool French = false;

private:
    void writeSetting(const char* name, const QString& text);
    QString readSetting(const char* name) const;

    SettingsHost& window_;
    SettingsStore& store_;
    const AppPaths paths_;
};
