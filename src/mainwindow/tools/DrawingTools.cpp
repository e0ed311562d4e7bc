/*
 * Turns gestures on the source panel into strokes, a lattice or a shifted picture, then has the
 * engine compute from the result. DrawingTool::press sets the colours and hands over to the tool's
 * pressWithColour; moves show the work in progress, and the end of the gesture makes the panel's
 * image its picture. Freehand and shift compute on release if Auto-Calculate is on, while a
 * finished lattice is always computed. The lattice spans two drags, so its progress is kept in a
 * LatticeState outside the tool.
 */
#include "mainwindow/tools/DrawingTools.h"

#include "engine/NumericRules.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/DrawingToolHost.h"
#include "shell/mFFTUTIL.h"

#include <cmath>
#include <exception>

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;     // colour values: red in the low byte
constexpr int32_t Green = 0x00FF00;
constexpr double RadiansPerDegree = 0.017453292519943278;

QString lengthText(float x, float y)
{
    // The squares are taken in double, which a float cannot overflow. A vector of 3 and 4 gives
    // "5.0".
    return QString::fromStdString(numeric::formatPattern(std::sqrt(double(x) * x + double(y) * y), "0.0"));
}

} // namespace

QString LatticeInfoText(const LatticeState& state, QPointF point)
{
    const QPointF p1 = state.p[1];
    const float bx = static_cast<float>(point.x() - p1.x()), by = static_cast<float>(point.y() - p1.y());
    // With one point fixed the pointer is the end of a. Later a runs to the fixed p[2] and the
    // pointer ends b, both measured from p[1].
    if (state.count == 1) return QStringLiteral("a=") + lengthText(bx, by);
    const float ax = static_cast<float>(state.p[2].x() - p1.x()), ay = static_cast<float>(state.p[2].y() - p1.y());
    float a[3] = {ax, ay, 0}, b[3] = {bx, by, 0};
    // The division turns the angle from radians into degrees.
    const double degrees = AngleBetween(a, b) / RadiansPerDegree;
    return QStringLiteral("a=") + lengthText(ax, ay) + QStringLiteral(", b=") + lengthText(bx, by) +
           QStringLiteral(", angle=") + QString::fromStdString(numeric::formatPattern(degrees, "0.00")) +
           QStringLiteral(" deg");
}

int32_t DrawingColourOf(const Row& row)
{
    return row.engine.GetInvert(0) ? 0 : White;
}

PictureSurface& DrawingTool::source()
{
    return row_.surface(Row::Source);
}

void DrawingTool::press(QPointF pixel)
{
    const int32_t colour = DrawingColourOf(row_);
    // Set at each press, since the panel may have been inverted since the last one.
    source().setForeColor(colour);
    source().setFillColor(colour);
    pressWithColour(pixel);
}

// --- freehand ---

void FreehandTool::pressWithColour(QPointF pixel)
{
    source().setPersistentDrawing(true);
    host_.setLastPoint(pixel);
    strokeStart_ = pixel;
    host_.drawLineTo(pixel, source());
}

void FreehandTool::move(QPointF pixel)
{
    // Drawn before the last point moves on, so each segment starts where the previous one ended.
    host_.drawLineTo(pixel, source());
    host_.setLastPoint(pixel);
}

// A click without movement leaves exactly one pixel; the stroke becomes the
// panel's picture.
void FreehandTool::release(QPointF pixel)
{
    PictureSurface& panel = source();
    // This also holds for a stroke that comes back to its first pixel; the pixel is then set once
    // more.
    if (pixel == strokeStart_) {
        panel.setPixel(pixel.x(), pixel.y());
        panel.refresh();
    }
    if (host_.autoCalculate()) row_.engine.runFOURN(1, 0);
    panel.setPicture(panel.image());
}

QCursor FreehandTool::cursor() const
{
    return cursors(99);
}

// --- lattice ---

// The first press starts a lattice on an empty panel; the guide lines show
// on the screen only until the lattice is drawn.
void LatticeTool::pressWithColour(QPointF pixel)
{
    host_.setLastPoint(pixel);
    // A finished lattice makes way for a new one. With count at 2 this press starts the second
    // vector and leaves the panel and the fixed points alone.
    if (state_.count >= 3) state_.count = 0;
    if (state_.count != 0) return;
    PictureSurface& panel = source();
    const int32_t colour = DrawingColourOf(row_);
    panel.removePicture();
    panel.setPersistentDrawing(false);
    row_.clearTags();
    // The exclusive or gives the opposite colour: white drawing on black (0xFFFFFF ^ 0xFFFFFF =
    // 0), black on white.
    panel.setBackColor(White ^ colour);
    panel.setForeColor(colour);
    state_.count = 1;
    state_.p[1] = pixel;
    panel.setPixel(pixel.x(), pixel.y());
    panel.refresh();
}

void LatticeTool::move(QPointF pixel)
{
    if (state_.count > 2) return;
    PictureSurface& panel = source();
    // Takes away the guide lines of the previous move, which would otherwise pile up.
    panel.clear();
    const QPointF p1 = state_.p[1];
    if (state_.count == 1) panel.drawLine(p1.x(), p1.y(), pixel.x(), pixel.y(), Red);
    if (state_.count == 2) {
        panel.drawLine(p1.x(), p1.y(), state_.p[2].x(), state_.p[2].y(), Red);
        panel.drawLine(p1.x(), p1.y(), pixel.x(), pixel.y(), Green);
    }
    panel.refresh();
    host_.setStatusText(2, LatticeInfoText(state_, pixel));
}

void LatticeTool::release(QPointF pixel)
{
    // The first press leaves count at 1, so its release fixes p[2]; the second drag's release
    // makes it 3, fixes p[3] and completes the lattice. A count pushed beyond 3 is put back to 0
    // by the next press.
    state_.count += 1;
    const int k = numeric::toInteger(state_.count);
    if (k < 1 || k > 3) return;   // a release without its press
    state_.p[k] = pixel;
    PictureSurface& panel = source();
    panel.setPixel(pixel.x(), pixel.y());
    panel.refresh();
    if (k == 3) complete();
}

void LatticeTool::complete()
{
    PictureSurface& panel = source();
    try {
        // A failure ends just the drawing: the steps after the catch still run, so the panel and
        // the engine finish the gesture either way.
        DrawLattice(panel, LatticePoints{state_.p[1], state_.p[2], state_.p[3]}, DrawingColourOf(row_));
    } catch (const std::exception&) {
        // Loop bounds beyond the 16-bit range (vectors far below a pixel):
        // the lattice is not drawn.
    }
    row_.clearTags();
    row_.engine.runFOURN(1, 0);
    panel.setPicture(panel.image());
}

QCursor LatticeTool::cursor() const
{
    return cursors(1);
}

// --- shift ---

void ShiftTool::pressWithColour(QPointF pixel)
{
    pressX_ = numeric::toInteger(pixel.x());
    pressY_ = numeric::toInteger(pixel.y());
    // The hidden copy is the picture as it was at the press. Moves shift from it and not from the
    // panel, which already shows an earlier shift.
    PictureSurface& memory = host_.shiftSource();
    memory.resize(source().width(), source().height());
    memory.setPicture(source().image());
}

void ShiftTool::move(QPointF pixel)
{
    const int x = numeric::toInteger(pixel.x()), y = numeric::toInteger(pixel.y());
    // The offset is the whole way from the press: pressed at 40, moves to 45 and 50 shift by 5 and
    // then 10, not by 15.
    host_.shiftPicture(static_cast<float>(x - pressX_), static_cast<float>(y - pressY_), source());
}

void ShiftTool::release(QPointF)
{
    if (host_.autoCalculate()) row_.engine.runFOURN(1, 0);
    source().setPicture(source().image());
}

QCursor ShiftTool::cursor() const
{
    return cursors(15);
}
