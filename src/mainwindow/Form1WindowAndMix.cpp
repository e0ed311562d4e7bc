// The window commands of windowing and mixing: the Window submenu's choice
// for both rows, and the mixing dialog.
#include "mainwindow/Form1.h"

#include "mainwindow/mixing/SpectrumMixer.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/undo/UndoHistory.h"

void Form1::SetSpectrumWindow(SpectrumWindow window)
{
    const auto step = undo().record(options_->windowCaption(window));
    settings_->itmOptWindow_Click(static_cast<int>(window));
    options_->itmOpt_Click(OptionsItem::RecalculateAll);
}

void Form1::MixSpectra()
{
    mixer_->open();
}
