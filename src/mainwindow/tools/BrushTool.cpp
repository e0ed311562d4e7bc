/*
 * Paints into the row's mask along the pointer's path and keeps the shading, the outline and the
 * reconstruction in step with it. The mouse events drive a small state, stroke_: a press starts a
 * stroke, moves and the release go through paintTo, and moves without a stroke just carry the
 * outline. The radius lives in the row's brush state, and both the wheel and the input box change
 * it through setRadius.
 */
#include "mainwindow/tools/BrushTool.h"

#include "engine/NumericRules.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/FilterToolHost.h"
#include "mainwindow/tools/PaintedShading.h"
#include "platform/PanelWidget.h"
#include "platform/Prompts.h"

#include <algorithm>
#include <cmath>

namespace {

// A common wheel turns 15 degrees a click, and 15 * 8 = 120.
constexpr int WheelNotch = 120;   // eighths of a degree

} // namespace

QCursor BrushTool::cursor() const
{
    return cursors(5);
}

void BrushTool::mouse(const PanelMouse& event)
{
    switch (event.kind) {
    case PanelMouse::Press:
        if (event.button == Qt::LeftButton) begin(Stroke::Erase, event.pixel);
        else if (event.button == Qt::RightButton) begin(Stroke::Restore, event.pixel);
        else if (event.button == Qt::MiddleButton) askRadius();
        break;
    case PanelMouse::Move: {
        // The button that must still be down for the stroke to go on; without this test a release
        // that never arrived would leave the brush painting under a free pointer.
        const Qt::MouseButton held = stroke_ == Stroke::Restore ? Qt::RightButton : Qt::LeftButton;
        if (stroke_ != Stroke::None && !(event.buttons & held)) stroke_ = Stroke::None;   // its release went elsewhere
        if (stroke_ != Stroke::None) move(event.pixel);
        else showOutline(event.pixel);
        break;
    }
    case PanelMouse::Release:
        // Just the button that began the stroke ends it; letting go of another one leaves it
        // running.
        if ((event.button == Qt::LeftButton && stroke_ == Stroke::Erase) ||
            (event.button == Qt::RightButton && stroke_ == Stroke::Restore))
            release(event.pixel);
        break;
    case PanelMouse::Leave: hideOutline(); break;
    case PanelMouse::Wheel: wheel(event.wheelDelta, event.pixel); break;
    }
}

void BrushTool::begin(Stroke stroke, QPointF pixel)
{
    // The shading must show the mask as it is before the stroke changes
    // parts of it.
    followPaintedMask(row_);
    stroke_ = stroke;
    // With last_ at the press, the first paintTo covers a single place instead of a line from the
    // end of the previous stroke.
    last_ = pixel;
    paintTo(pixel);
}

void BrushTool::move(QPointF pixel)
{
    if (stroke_ == Stroke::None) return;
    paintTo(pixel);
}

void BrushTool::release(QPointF pixel)
{
    if (stroke_ == Stroke::None) return;
    paintTo(pixel);
    stroke_ = Stroke::None;
}

// The brush from the last place to the pointer, so that a quick stroke
// leaves no gaps.
void BrushTool::paintTo(QPointF pixel)
{
    clComplexImage& engine = row_.engine;
    const auto changed = engine.paintedMask.paintAlong(last_.x(), last_.y(), pixel.x(), pixel.y(),
                                                       row_.brush.radius, stroke_ == Stroke::Erase);
    // Moved on before the early return below, so that the next segment starts here even when this
    // one changed nothing.
    last_ = pixel;
    showOutline(pixel);
    if (changed[0].empty() && changed[1].empty()) return;   // painted over: nothing to compute
    updatePaintedShading(row_, changed);
    if (host_.autoCalculate()) engine.runFOURN(0, 0);
}

// The outline encloses the pixels the brush reaches about the pixel under
// the pointer.
void BrushTool::showOutline(QPointF pixel)
{
    PanelWidget* view = row_.view(Row::Spectrum);
    if (!view) return;
    OverlayCircle& outline = view->pointerCircle;
    const double r = row_.brush.radius;
    // Radius 8 about pixel 100 gives 92 to 109, a width of 17: the pixel itself and 8 on each
    // side.
    const QRectF bounds(pixel.x() - r, pixel.y() - r, 2 * r + 1, 2 * r + 1);
    // A hidden outline still has the bounds of its last place, so they are set anew before
    // moveCircle gets it.
    if (!outline.visible) {
        outline.visible = true;
        outline.outline = QColor(255, 255, 0);
        outline.filled = false;
        outline.bounds = bounds;
    }
    view->moveCircle(outline, bounds);
}

void BrushTool::hideOutline()
{
    PanelWidget* view = row_.view(Row::Spectrum);
    if (!view || !view->pointerCircle.visible) return;
    view->moveCircle(view->pointerCircle, view->pointerCircle.bounds);
    view->pointerCircle.visible = false;
}

void BrushTool::setRadius(float radius)
{
    row_.brush.radius = std::clamp(radius, 0.0f, BrushState::MaxRadius);
    PanelWidget* view = row_.view(Row::Spectrum);
    if (view && view->pointerCircle.visible) {
        const QRectF old = view->pointerCircle.bounds;
        // The centre of the bounds lies half a pixel past the pointer's pixel: 92 + 17 / 2 =
        // 100.5, less 0.5 is 100. The outline so keeps its place when the radius changes away from
        // a mouse event.
        showOutline(old.center() - QPointF(0.5, 0.5));
    }
}

void BrushTool::wheel(int delta, QPointF pixel)
{
    wheelRest_ += delta;
    // Fine wheels send parts of a notch. Three deltas of 50 make 150: one notch, with 30 kept for
    // later. Division towards zero keeps the sign of the rest, so turning back works the same way.
    const int notches = wheelRest_ / WheelNotch;
    wheelRest_ -= notches * WheelNotch;
    if (notches != 0) setRadius(row_.brush.radius + notches);
    showOutline(pixel);
}

void BrushTool::askRadius()
{
    const QString current = QString::fromStdString(numeric::shortestText(row_.brush.radius));
    const std::optional<QString> answer = host_.prompts().inputBox(
        QStringLiteral("Enter new Brush Radius (0 to %1 pixels)\r\n\r\nCurrent value = %2")
            .arg(BrushState::MaxRadius)
            .arg(current),
        QStringLiteral("Paint Mask"), current);
    if (!answer) return;
    bool number = false;
    // A decimal comma is accepted: "7,5" is read as 7.5.
    const double value = QString(*answer).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    if (!number || !(value >= 0 && value <= BrushState::MaxRadius)) {
        host_.prompts().messageBox(QStringLiteral("The brush radius must be a number from 0 to %1 pixels.")
                                .arg(BrushState::MaxRadius),
                            QStringLiteral("Paint Mask"), PromptIcon::Exclamation);
        return;
    }
    setRadius(static_cast<float>(value));
}
