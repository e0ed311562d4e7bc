#pragma once
// The small dialog of "Mix Magnitudes and Phases…": two sliders, the
// magnitude weight m and the phase weight p from 0 to 1 in steps of 0.01,
// each with its value beside it, and OK and Cancel. It only shows and
// reports: every move of a slider is reported at once (for the live
// preview), and so are OK and Cancel. It is opened without waiting for it.

#include "engine/SpectrumMixing.h"

#include <QDialog>

#include <functional>

class QLabel;
class QSlider;

class MixDialog : public QDialog {
public:
    struct Handlers {
        std::function<void(MixWeights)> moved;
        std::function<void()> kept;
        std::function<void()> cancelled;
    };

    MixDialog(QWidget* parent, Handlers handlers);

    MixWeights weights() const;
    // Both sliders at 0 again, without a report.
    void resetSliders();
    QSlider* magnitudeSlider() const { return sliders_[0]; }
    QSlider* phaseSlider() const { return sliders_[1]; }

private:
    void showValues();

    Handlers handlers_;
    QSlider* sliders_[2]{};
    QLabel* values_[2]{};
};
