/*
 * Builds the three panels of one image row, ties them to the engine and passes mouse events on to
 * the installed tools. buildPanels has to run first, as placePanels, the connect methods and the
 * overlay accessors use the widgets it stores. The connections look up the current tool at each
 * event, so a tool can be changed without connecting again, and with no tool the event is dropped.
 * The spectrum handlers serve two sorts of tool: those that take press, move and release, and
 * those that take the whole mouse as PanelMouse events.
 */
#include "mainwindow/rows/Row.h"

#include "engine/NumericRules.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/zoom/LabLayout.h"
#include "platform/PanelWidget.h"
#include "platform/RepaintBatch.h"

namespace {

// Callers pass {} for what an event lacks: a press or release names one button, a move the set of
// buttons held, a wheel or leave neither.
PanelMouse mouseEvent(PanelMouse::Kind kind, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers, QPointF pixel)
{
    PanelMouse event;
    event.kind = kind;
    event.button = button;
    event.buttons = buttons;
    event.modifiers = modifiers;
    event.pixel = pixel;
    return event;
}

} // namespace

OverlayCircle& Row::filterCircle() const
{
    return views[Spectrum]->circle;
}

OverlayLine& Row::profileMarker() const
{
    return views[Spectrum]->line;
}

void Row::buildPanels(QWidget* page, const QFont& captionFont)
{
    const char* const captions[] = {"Original Image", "Fourier Transform", "Reconstruction"};
    for (int place = Source; place <= Reconstruction; ++place) {
        auto* frame = new CaptionFrame(QString::fromLatin1(captions[place]), page);
        frame->setFont(captionFont);
        frame->setColours(0xFFC0C0, 0);
        frames[place] = frame;
        surfaces[place].setBackColor(place == Source ? 0 : 0x400000);
        views[place] = new PanelWidget(surfaces[place], true, frame);
        views[place]->move(lablayout::PanelPlace);
    }
    // Needs frames and views filled, so it follows the loop. The design side gives a zoom of 1.
    placePanels(lablayout::DesignSide);
    OverlayCircle& circle = filterCircle();
    circle.outline = Qt::red;
    circle.fill = Qt::black;
    profileMarker().colour = Qt::white;
}

void Row::placePanels(int side)
{
    for (int place = Source; place <= Reconstruction; ++place) {
        // Layout rows count from 0, while number starts at 1.
        frames[place]->setGeometry(QRect(lablayout::framePlace(side, number - 1, place), lablayout::frameSize(side)));
        // A side twice DesignSide gives a zoom of 2. The division is done in double, as integers
        // would drop the fraction.
        views[place]->setZoom(double(side) / lablayout::DesignSide);
    }
}

void Row::bindEngine(MessageLabel* messages, MessageLabel* quality)
{
    engine.SetMessageLabel(messages);
    engine.SetQualityLabel(quality);
    // The engine is given the addresses of the surfaces; they stay put because a Row can be
    // neither copied nor assigned.
    engine.SetCanvas(&surfaces[Source], &surfaces[Spectrum], &surfaces[Reconstruction], number);
    engine.SetDimensionFFT(256);
}

// The right button belongs to the panel menu; a move counts only with the
// left button held, and paints the spectrum, the reconstruction and the
// status line at once. A tool that takes the whole mouse gets every event,
// but for the right button with Ctrl, which still opens the menu.
void Row::connectSpectrumTool()
{
    PanelWidget* spectrum = views[Spectrum];
    QObject::connect(spectrum, &PanelWidget::pressed, spectrum,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                         if (!spectrumTool_) return;
                         const bool whole = spectrumTool_->takesWholeMouse();
                         // spectrumMenuOnRight gives the opposite answer for a right press, so the
                         // menu and the tool don't both claim it. Change the two together.
                         if (button == Qt::RightButton && (!whole || (modifiers & Qt::ControlModifier))) return;
                         if (toolPressed) toolPressed(Spectrum);
                         if (whole) spectrumTool_->mouse(mouseEvent(PanelMouse::Press, button, {}, modifiers, pixel));
                         else spectrumTool_->press(pixel);
                     });
    QObject::connect(spectrum, &PanelWidget::moved, spectrum,
                     [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                         if (!spectrumTool_) return;
                         const bool whole = spectrumTool_->takesWholeMouse();
                         // A bit test, so left together with another button still moves the tool;
                         // the source panel asks for left alone.
                         if (!whole && !(buttons & Qt::LeftButton)) return;
                         const RepaintBatch batch;
                         if (whole) spectrumTool_->mouse(mouseEvent(PanelMouse::Move, {}, buttons, modifiers, pixel));
                         else spectrumTool_->move(pixel);
                     });
    QObject::connect(spectrum, &PanelWidget::released, spectrum,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                         if (!spectrumTool_) return;
                         if (spectrumTool_->takesWholeMouse())
                             spectrumTool_->mouse(mouseEvent(PanelMouse::Release, button, {}, modifiers, pixel));
                         else if (button != Qt::RightButton) spectrumTool_->release(pixel);
                         else return;
                         // The tool has handled the release by now, so gestureComplete is asked
                         // about the state after it. A right release with an ordinary tool has
                         // returned above and ends no gesture.
                         if (toolReleased && spectrumTool_->gestureComplete()) toolReleased(Spectrum);
                     });
    QObject::connect(spectrum, &PanelWidget::wheeled, spectrum,
                     [this](int delta, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                         if (!spectrumTool_ || !spectrumTool_->takesWholeMouse()) return;
                         PanelMouse event = mouseEvent(PanelMouse::Wheel, {}, {}, modifiers, pixel);
                         event.wheelDelta = delta;
                         spectrumTool_->mouse(event);
                     });
    // The Leave event carries a default point, (0,0), which isn't a pointer position.
    QObject::connect(spectrum, &PanelWidget::pointerLeft, spectrum, [this] {
        if (spectrumTool_ && spectrumTool_->takesWholeMouse())
            spectrumTool_->mouse(mouseEvent(PanelMouse::Leave, {}, {}, {}, {}));
    });
}

bool Row::spectrumMenuOnRight(Qt::KeyboardModifiers modifiers) const
{
    return !spectrumTool_ || !spectrumTool_->takesWholeMouse() || (modifiers & Qt::ControlModifier);
}

bool Row::spectrumDoubleClickTransforms() const
{
    return !spectrumTool_ || !spectrumTool_->takesWholeMouse();
}

// A press or a move counts with the left button alone; a release with any
// button but the right one, which belongs to the panel menu.
void Row::connectSourceTool()
{
    PanelWidget* source = views[Source];
    QObject::connect(source, &PanelWidget::pressed, source,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button != Qt::LeftButton || !sourceTool_) return;
                         if (toolPressed) toolPressed(Source);
                         sourceTool_->press(pixel);
                     });
    QObject::connect(source, &PanelWidget::moved, source,
                     [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF pixel) {
                         if (buttons == Qt::LeftButton && sourceTool_) sourceTool_->move(pixel);
                     });
    QObject::connect(source, &PanelWidget::released, source,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button == Qt::RightButton || !sourceTool_) return;
                         sourceTool_->release(pixel);
                         if (toolReleased && sourceTool_->gestureComplete()) toolReleased(Source);
                     });
}

void Row::installSpectrumTool(std::unique_ptr<PanelTool> tool)
{
    // The old tool is destroyed here, so pointers got earlier from spectrumTool() go stale. A null
    // tool leaves the panel with the arrow cursor and takesWheel off.
    spectrumTool_ = std::move(tool);
    PanelWidget* view = views[Spectrum];
    view->setCursor(spectrumTool_ ? spectrumTool_->cursor() : QCursor(Qt::ArrowCursor));
    view->takesWheel = spectrumTool_ && spectrumTool_->takesWholeMouse();
    // The circle may still be showing from the previous tool; the panel is repainted only if it
    // was.
    if (view->pointerCircle.visible) {
        view->pointerCircle.visible = false;
        view->update();
    }
}

void Row::clearTags()
{
    for (PictureSurface& surface : surfaces) surface.tag.clear();
}

void Row::setFilterRadius(float r)
{
    engine.SetFilterRad(placeFilterCircle(r) / 2);
}

float Row::placeFilterCircle(float r)
{
    // For r = 20 the width 40 is even and becomes 41, with the left edge at 127.5 - 20 = 107.5;
    // setFilterRadius then gives the engine 41 / 2 = 20.5, not 20.
    float width = r + r;
    if (numeric::toInteger(width) % 2 == 0) width += 1;
    const float left = 255.0f / 2 - r;
    views[Spectrum]->moveCircle(QRectF(left, left, width, width));
    return width;
}
