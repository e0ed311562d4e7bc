#pragma once
// What the window asks of the settings kept between runs: read them while it
// loads, store them when it closes, and the Options submenus whose choices
// are stored ("GUI Colors", "Tutorial", "Window" and "Zoom"). The program's entry
// gives the window its settings object (AppSettings).

class WindowSettings {
public:
    virtual ~WindowSettings() = default;

    // Applies the stored settings while the window loads.
    virtual void ReadRegistry() = 0;
    // Stores what the window keeps at its closing.
    virtual void SaveRegistry() = 0;
    // Theme chosen from "GUI Colors" (0..4).
    virtual void itmOpt0_Click(int index) = 0;
    // The current theme (0..4).
    virtual int themeIndex() const = 0;
    // Documentation language chosen from "Tutorial" (0 English, 1 French).
    virtual void itmOpt1_Click(int index) = 0;
    // Panel size chosen from "Zoom" (the index of ZoomChoice).
    virtual void zoomChosen(int index) = 0;
    // Window of the forward pass chosen from "Window" (0 None, 1 Hann,
    // 2 Tukey): check mark, both rows' engines, stored.
    virtual void itmOptWindow_Click(int index) = 0;
};
