/*
 * Turns pointer events over a row's three panels into status text and picture drags. attach joins
 * the widgets' signals to the handlers, which name the panel in field 0 and then write position
 * and value to field 1. Over the spectrum, Alt alone also hands the position to the profile plot;
 * over the reconstruction, the drag tool follows once the read-out is written. The drag tools stay
 * in drags_ for the life of this object, as the connections hold plain pointers to them.
 */
#include "mainwindow/readouts/PointerReadouts.h"

#include "engine/NumericRules.h"
#include "mainwindow/statusline/StatusText.h"
#include "mainwindow/rows/Row.h"
#include "platform/PanelWidget.h"
#include "platform/RepaintBatch.h"

// plot_ can read window_ here because window_ is declared, and so initialised, before it; the
// parameter has been moved from by then.
PointerReadouts::PointerReadouts(Window window) : window_(std::move(window)), plot_(window_.guiColor) {}

PointerReadouts::~PointerReadouts() = default;

void PointerReadouts::attach(Row& row)
{
    PanelWidget* source = row.view(Row::Source);
    PanelWidget* spectrum = row.view(Row::Spectrum);
    PanelWidget* reconstruction = row.view(Row::Reconstruction);
    // The widget is the context object, so the connection ends with the widget, not with this
    // object. Both this and row are captured by address and must outlive the panel's signals.
    QObject::connect(source, &PanelWidget::moved, source,
                     [this, &row](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) { sourceMoved(row, pixel); });
    QObject::connect(spectrum, &PanelWidget::moved, spectrum,
                     [this, &row](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                         spectrumMoved(row, buttons, modifiers, pixel);
                     });

    // Each tool is allocated on its own, so the pointer taken below stays valid when a later
    // attach makes the vector grow.
    drags_.push_back(std::make_unique<PictureDragTool>(*reconstruction, window_.hidden, window_.shiftPicture));
    PictureDragTool* drag = drags_.back().get();
    QObject::connect(reconstruction, &PanelWidget::moved, reconstruction,
                     [this, &row, drag](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF pixel) {
                         reconstructionMoved(row, pixel);
                         if (buttons == Qt::LeftButton) drag->move(pixel);
                     });
    // The right button opens the panel's menu instead.
    QObject::connect(reconstruction, &PanelWidget::pressed, reconstruction,
                     [drag](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                         if (button != Qt::RightButton) drag->press(pixel);
                     });
    QObject::connect(reconstruction, &PanelWidget::released, reconstruction,
                     [drag](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pixel) { drag->release(pixel); });
}

void PointerReadouts::showPanel(Row& row, const char* kind)
{
    window_.panelName.setText(QString::fromStdString(row.engine.FileTitle) + QLatin1String(kind));
}

void PointerReadouts::showGreyLevel(const PictureSurface& panel, QPointF pixel)
{
    // The remainder keeps the sign: a pointer outside the picture reads -1.
    const int32_t grey = panel.pixel(numeric::toLong(pixel.x()), numeric::toLong(pixel.y())) % 256;
    window_.showPosition(numeric::toInteger(pixel.x()), numeric::toInteger(pixel.y()),
                         QStringLiteral(" M=%1").arg(grey));
}

void PointerReadouts::sourceMoved(Row& row, QPointF pixel)
{
    showPanel(row, " ");
    showGreyLevel(row.surface(Row::Source), pixel);
}

void PointerReadouts::spectrumMoved(Row& row, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                    QPointF pixel)
{
    const float x = static_cast<float>(pixel.x()), y = static_cast<float>(pixel.y());
    showPanel(row, " [FT] ");
    window_.showPosition(numeric::toInteger(x), numeric::toInteger(y), QString::fromStdString(row.engine.getVXY(x, y)));
    // Other modifier bits, such as the keypad's, are masked out first; Shift+Alt or Ctrl+Alt still
    // fails the comparison below.
    const auto keys = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (buttons == Qt::NoButton && keys == Qt::AltModifier) {
        const RepaintBatch batch;
        ShowProfile(row, x, y);
    }
}

void PointerReadouts::reconstructionMoved(Row& row, QPointF pixel)
{
    showPanel(row, " [iFT] ");
    showGreyLevel(row.surface(Row::Reconstruction), pixel);
}
