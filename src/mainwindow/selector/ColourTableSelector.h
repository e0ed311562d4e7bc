#pragma once
// The colour-scheme selector: seven schemes as stripes of the picture pbLUT
// in the floating frame frLUT, a sample of the current scheme in btLUT at
// the caption of row 1's spectrum frame, the choice applied to the spectra of
// both rows and stored.

#include "engine/ColourSchemes.h"
#include "platform/PictureSurface.h"

#include <array>

class CaptionFrame;
class ClickLabel;
class PanelWidget;
class QLabel;
class QWidget;
class SettingsStore;
class clComplexImage;

class ColourTableSelector {
public:
    // The selector starts hidden inside lab; the sample sits in sampleFrame.
    ColourTableSelector(QWidget* lab, CaptionFrame* sampleFrame, clComplexImage& row1, clComplexImage& row2,
                        SettingsStore& settings);

    QWidget* frLUT = nullptr;
    QLabel* lbLUTCaption = nullptr;
    ClickLabel* lbLUTClose = nullptr;
    PictureSurface pbLUT{256, 70};
    PictureSurface btLUT{16, 12};

    // A release at height y of the stripes chooses that scheme and stores it.
    void pbLUT_MouseUp(float y);
    // The sample shows or hides the selector.
    void btLUT_Click();
    // Shows or hides the sample itself.
    void showSample(bool visible);
    bool sampleShown() const;
    void ShowLutSample(PictureSurface& picture, const ColourTable& table);
    // The stored scheme k, applied while the window loads.
    void ApplyStoredLut(int k);
    // Theme colours: text in c0, the frame's background in c1.
    void setColours(int32_t c0, int32_t c1);

private:
    void buildFrame(QWidget* lab);

    PanelWidget* pbLUTView_ = nullptr;
    PanelWidget* btLUTView_ = nullptr;
    std::array<clComplexImage*, 2> engines_;
    SettingsStore& settings_;
};
