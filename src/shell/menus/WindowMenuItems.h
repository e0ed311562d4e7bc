#pragma once
// The items of the window's own menus (File, Scripts, Options): one enum per
// menu whose values are the items' places in their menu, and the Options
// list with its captions and initial marks. The menus are built from these;
// scripts, the window and the tests name the items by the enums. Plain data
// with no Qt, so that the script layer below the window can name them too.

#include "shell/menus/PanelMenuItems.h"

#include <array>

enum class FileItem { ViewImageFolder, ViewScriptsFolder, BatchProcessing = 3, Exit = 5 };
enum class ScriptsItem { Load, Save, Edit };
// The Edit menu, after File: undo and redo of the rows' changes.
enum class EditItem { Undo, Redo };

// Items 0 and 1 are the GUI Colors and Tutorial submenus, 18 the Window
// submenu, 20 the Zoom submenu.
enum class OptionsItem {
    Colours, Tutorial, RecalculateAll = 3, AutoCalculate, SwapPhases = 6, RandomizePhases, RandomizeMagnitudes,
    DiscardPhases, DiscardMagnitudes, ViewMagnitudes = 12, ViewMagnitudesPhases, ViewPhases, ViewRealPart,
    ViewImaginaryPart, Window = 18, MixSpectra, Zoom
};

// The choices of the Zoom submenu, in its order; the index is the stored value.
enum class ZoomChoice { One, OneAndHalf, Two, FitWindow };
inline constexpr std::array<const char*, 4> ZoomCaptions{"1\u00d7", "1.5\u00d7", "2\u00d7", "Fit Window"};

namespace windowmenus {

using F = FileItem;
using O = OptionsItem;

inline constexpr std::array<MenuEntry<FileItem>, 6> File{{
    {F::ViewImageFolder, "View Image Folder"}, {F::ViewScriptsFolder, "View Scripts Folder"}, separatorAt<F>(2),
    {F::BatchProcessing, "Batch Processing"}, separatorAt<F>(4), {F::Exit, "Exit"},
}};

inline constexpr std::array<MenuEntry<ScriptsItem>, 3> Scripts{{
    {ScriptsItem::Load, "Load Script"}, {ScriptsItem::Save, "Save as Script"}, {ScriptsItem::Edit, "Edit Script"},
}};

inline constexpr std::array<MenuEntry<OptionsItem>, 21> Options{{
    {O::Colours, "GUI Colors"}, {O::Tutorial, "Tutorial"}, separatorAt<O>(2),
    {O::RecalculateAll, "Recalculate All [Enter-key]"}, {O::AutoCalculate, "Auto-Calculate", Mark::On},
    separatorAt<O>(5), {O::SwapPhases, "1 - Swap Phase Sets"}, {O::RandomizePhases, "2 - Randomize Phases"},
    {O::RandomizeMagnitudes, "3 - Randomize Magnitudes"}, {O::DiscardPhases, "4 - Discard Phases"},
    {O::DiscardMagnitudes, "5 - Discard Magnitudes"}, separatorAt<O>(11),
    {O::ViewMagnitudes, "View FT Magnitudes", Mark::On}, {O::ViewMagnitudesPhases, "View FT Mag. + Phases", Mark::Off},
    {O::ViewPhases, "View FT Phases", Mark::Off}, {O::ViewRealPart, "View FT Real Part", Mark::Off},
    {O::ViewImaginaryPart, "View FT Imag Part", Mark::Off}, separatorAt<O>(17), {O::Window, "Window"},
    {O::MixSpectra, "Mix Magnitudes and Phases\u2026"}, {O::Zoom, "Zoom"},
}};

// The plain captions; while there is something to undo or redo, the item
// names it ("Undo Randomize Phases").
inline constexpr std::array<MenuEntry<EditItem>, 2> Edit{{
    {EditItem::Undo, "Undo"}, {EditItem::Redo, "Redo"},
}};

// The choices of the "Window" submenu, in the order of SpectrumWindow.
inline constexpr std::array<const char*, 3> WindowChoices{{"None", "Hann", "Tukey (\u03b1 = 0.5)"}};

static_assert(inItemOrder(File) && inItemOrder(Scripts) && inItemOrder(Options) && inItemOrder(Edit));

} // namespace windowmenus
