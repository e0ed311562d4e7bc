// The window subsystems that Form1 owns, built over its controls, and the
// routines of theirs that other parts of the window call by their given names.
#include "mainwindow/Form1.h"

#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/keyboard/Keyboard.h"
#include "mainwindow/mixing/SpectrumMixer.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/overlay/PresentationMode.h"
#include "mainwindow/readouts/PointerReadouts.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/help/HelpMenu.h"
#include "mainwindow/statusline/StatusLine.h"


// The status line must exist before this runs, because statusLine_ is dereferenced here, and
// buildViews() must come after it, because that dereferences the selector_ made here. The
// forwarding routines below use these members without a null test, so they too may be called only
// afterwards.
void Form1::buildSubsystems()
{
    // Each IntensityRow ties one engine to the frame and picture of its own row. The callback lets
    // the buttons have a row's masks drawn again without knowing Form1.
    intensity_ = std::make_unique<IntensityButtons>(services.prompts, IntensityRow{cImg1(), *fr2(), pb3()},
                                                    IntensityRow{cImg2(), *fr5(), pb6()}, [this](int row) { DrawMasks(row); });
    histogram_ = std::make_unique<HistogramBox>(frt1, this);
    selector_ = std::make_unique<ColourTableSelector>(frt1, fr2(), cImg1(), cImg2(), services.settings);
    drawing_ = std::make_unique<SourceDrawing>(*this);
    readouts_ = std::make_unique<PointerReadouts>(PointerReadouts::Window{
        *statusLine_->lbSTB[0], [this](int x, int y, const QString& text) { ShowPositionText(x, y, text); }, GuiColor, mem,
        [this](float dx, float dy, PictureSurface& surface) { ShiftPicture(dx, dy, surface); }});
    // Attached by reference, so the readouts work on the rows that Form1 holds and not on copies.
    for (Row& row : rows_) readouts_->attach(row);
    keyboard_ = std::make_unique<Keyboard>(*this);
    presentation_ = std::make_unique<PresentationMode>(*this);
    mixer_ = std::make_unique<SpectrumMixer>(*this);
    // Only a left-button release ends the dimming; other buttons do nothing here.
    connect(imgDIM, &ClickLabel::released, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton) LightOff();
    });
}

void Form1::ShowProfile(int panel, float x, float y)
{
    readouts_->ShowProfile(rowOf(panel), x, y);
}

void Form1::itmOpt_Click(OptionsItem item)
{
    options_->itmOpt_Click(item);
}

void Form1::remoteKeyPress(int character) { keyboard_->Form_KeyPress(character); }
void Form1::remoteKeyUp(int key, int shift) { keyboard_->Form_KeyUp(key, shift); }
void Form1::LightOff() { presentation_->LightOff(); }
void Form1::LightOn() { presentation_->LightOn(); }
void Form1::toggleLight() { presentation_->toggleLight(); }
void Form1::ShowRemotePopup(int index) { presentation_->ShowRemotePopup(index); }
QWidget* Form1::documentationView() const { return views_->documentation().frame(); }

// One histogram box serves all panels: the number picks both the picture and the frame that
// belongs to it.
void Form1::showHistogramOf(int panelNumber)
{
    histogram_->showOver(panel(panelNumber), *frame(panelNumber));
}

void Form1::buildViews()
{
    // The rows are walked when the callback is called, not when it is made, so one call switches
    // the menus of every row together.
    const auto offerPanelMenus = [this](bool offered) {
        for (const Row& row : rows_) row.menus.setOffered(offered);
    };
    // Views is made before HelpMenu, which takes a reference to it.
    views_ = std::make_unique<Views>(centralWidget(), Views::Lab{frt1, statusLine_->stb, *selector_, offerPanelMenus});
    help_ = new HelpMenu(this, services, Paths, *views_);
}

void Form1::lbTAB_Click(int index) { views_->lbTAB_Click(index); }
void Form1::ShowHelp() { help_->ShowHelp(); }
void Form1::setPageViewFactory(PageViewFactory factory) { views_->documentation().setFactory(std::move(factory)); }
