#pragma once
// The mixing of magnitudes and phases between the rows in the window: the
// dialog opened from the Options menu, whose sliders show the mix in both
// rows while they move, whose OK keeps it and whose Cancel gives both rows
// their spectra back; and the same mix made at once, for scripts. A session
// of the dialog is one undo step from its opening to OK, and none when
// cancelled.

#include "analysis/MixRows.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MixDialog;
class Form1;

class SpectrumMixer {
public:
    explicit SpectrumMixer(Form1& form) : form_(form) {}
    ~SpectrumMixer();

    // Opens the dialog with both weights at 0 (the rows as they are) and
    // returns at once; nothing while it is open already.
    void open();
    // The dialog, once opened.
    MixDialog* dialog() const { return dialog_; }
    // Mixes both rows with the weights and keeps it.
    void mix(MixWeights weights);

private:
    void preview(MixWeights weights);
    void keep();
    void cancel();

    Form1& form_;
    MixDialog* dialog_ = nullptr;   // a child of the window
    std::optional<MixOrigin> origin_;
    QString statusBefore_;
};
