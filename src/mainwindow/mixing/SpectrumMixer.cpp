#include "mainwindow/mixing/SpectrumMixer.h"

#include "mainwindow/Form1.h"
#include "mainwindow/mixing/MixDialog.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/statusline/StatusLine.h"
#include "mainwindow/undo/UndoHistory.h"

#include <QAction>

SpectrumMixer::~SpectrumMixer() = default;

void SpectrumMixer::open()
{
    if (origin_) return;   // a session is under way: its dialog is open
    if (!dialog_)
        dialog_ = new MixDialog(&form_, {[this](MixWeights w) { preview(w); }, [this] { keep(); }, [this] { cancel(); }});
    // The session is one step, whatever the sliders did before OK; the
    // step taken by the menu's command, when there is one, is the same.
    form_.undo().beginStroke(UndoHistory::captionOfItem(form_.options().itmOpt[OptionsItem::MixSpectra]->text()));
    origin_.emplace(form_.cImg1(), form_.cImg2(), form_.PanelWidth, form_.PanelHeight);
    statusBefore_ = form_.statusLine().lbSTB[2]->text();
    dialog_->resetSliders();
    dialog_->open();
}

void SpectrumMixer::preview(MixWeights weights)
{
    if (!origin_) return;
    form_.SetStatusText(2, DoMixSpectra(form_.cImg1(), form_.cImg2(), *origin_, weights));
    form_.options().redrawLowPassSurrounds();
}

void SpectrumMixer::keep()
{
    // The rows show the last weights already.
    origin_.reset();
    form_.undo().endStroke();
}

void SpectrumMixer::cancel()
{
    if (!origin_) return;
    RestoreSpectra(form_.cImg1(), form_.cImg2(), *origin_);
    form_.options().redrawLowPassSurrounds();
    origin_.reset();
    form_.SetStatusText(2, statusBefore_);
    form_.undo().endStroke();   // the rows as they were: no step
}

void SpectrumMixer::mix(MixWeights weights)
{
    const MixOrigin origin(form_.cImg1(), form_.cImg2(), form_.PanelWidth, form_.PanelHeight);
    form_.SetStatusText(2, DoMixSpectra(form_.cImg1(), form_.cImg2(), origin, weights));
    form_.options().redrawLowPassSurrounds();
}
