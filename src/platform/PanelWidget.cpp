/*
 * Draws a surface's picture with its overlays and turns pointer positions back into surface pixels
 * for its signals. Painting and pointer mapping share the frame offset, the zoom and the screen's
 * device-pixel ratio, so the two must change together. The surface reports its changes through a
 * repaint handler, which maps surface pixels to a widget area and has it painted. At one device
 * pixel per surface pixel the picture is drawn directly; otherwise the exposed part goes through
 * PixelScale.
 */
#include "platform/PanelWidget.h"

#include "platform/PictureSurface.h"
#include "platform/PixelScale.h"
#include "platform/RepaintBatch.h"
#include "platform/UpperRegisterReset.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include <cmath>

// Entries that are not local files, such as web links, are skipped, so a mixed drop still gives
// its files.
QStringList droppedFilePaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    return paths;
}

PanelWidget::PanelWidget(PictureSurface& surface, bool framed, QWidget* parent)
    : QWidget(parent), surface_(surface), framed_(framed)
{
    setFixedSize(surface.width() + 2 * frameWidth(), surface.height() + 2 * frameWidth());
    // The frame and the picture cover every pixel: a repaint need not paint
    // the frame around the panel first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt would send moves only while a button is held.
    setMouseTracking(true);
    // The frame never changes: a refresh repaints the picture alone.
    surface_.setRepaintHandler([this](const QRect& pixels) {
        const QRect changed = widgetRectOf(pixels);
        // During a batch the areas are queued, and Qt merges them into a later paint; otherwise
        // the panel is painted before the surface's call returns.
        if (RepaintBatch::open()) update(changed);
        else repaint(changed);
    });
}

PanelWidget::~PanelWidget()
{
    // The handler holds this widget's address, so it must go first. The surface has to outlive the
    // panel.
    surface_.setRepaintHandler(nullptr);
}

bool PanelWidget::event(QEvent* event)
{
    // Fetched just before Qt shows it, so a text changed on the surface needs no notice to the
    // panel.
    if (event->type() == QEvent::ToolTip) setToolTip(surface_.toolTip);
    return QWidget::event(event);
}

void PanelWidget::setZoom(double zoom)
{
    zoom_ = zoom;
    const QRect picture = pictureRect();
    setFixedSize(picture.width() + 2 * frameWidth(), picture.height() + 2 * frameWidth());
    update();
}

QRect PanelWidget::pictureRect() const
{
    return QRect(frameWidth(), frameWidth(), static_cast<int>(std::lround(surface_.width() * zoom_)),
                 static_cast<int>(std::lround(surface_.height() * zoom_)));
}

QRect PanelWidget::widgetRectOf(const QRectF& pixels) const
{
    const int f = frameWidth();
    if (zoom_ == 1) return pixels.toAlignedRect().translated(f, f) & pictureRect();
    const QRectF zoomed(pixels.x() * zoom_, pixels.y() * zoom_, pixels.width() * zoom_, pixels.height() * zoom_);
    // At zoom 1.5, surface pixel 3 covers 4.5 to 6, widened to whole pixels 4 to 6 and then to 3
    // to 7, before the frame is added.
    return zoomed.toAlignedRect().adjusted(-1, -1, 1, 1).translated(f, f) & pictureRect();
}

double PanelWidget::perPixel() const
{
    return zoom_ * devicePixelRatioF();
}

void PanelWidget::moveCircle(OverlayCircle& which, const QRectF& bounds)
{
    // Joined before the old bounds are overwritten, or the old outline would stay on screen. A
    // hidden shape still takes its new bounds.
    const QRectF both = which.bounds.united(bounds);
    which.bounds = bounds;
    if (!which.visible) return;
    // The one-pixel outline reaches at most a pixel beyond the bounds; two
    // leave room for its rounding.
    updatePixels(both.adjusted(-2, -2, 2, 2));
}

void PanelWidget::updatePixels(const QRectF& pixels)
{
    update(widgetRectOf(pixels));
}

void PanelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (framed_ && !pictureRect().contains(event->rect())) {
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    const int f = frameWidth();
    // Keeps shapes that reach past the picture off the frame, which picture-only repaints would
    // not restore.
    painter.setClipRect(pictureRect());
    if (perPixel() == 1) {
        painter.drawImage(f, f, surface_.shown());
        if (!shading.isNull()) painter.drawImage(f, f, shading);
        clearUpperRegisterHalves();
    } else {
        paintZoomed(painter, event->rect() & pictureRect());
    }
    // From here on coordinates are surface pixels, and the pens, one unit wide, thicken with the
    // zoom.
    painter.translate(f, f);
    painter.scale(zoom_, zoom_);
    for (const OverlayCircle* shape : {&circle, &pointerCircle}) {
        if (!shape->visible) continue;
        painter.setPen(shape->outline);
        painter.setBrush(shape->filled ? QBrush(shape->fill) : Qt::NoBrush);
        painter.drawEllipse(shape->bounds);
    }
    if (line.visible) {
        painter.setPen(line.colour);
        painter.drawLine(line.line);
    }
}

// The exposed part of the picture, scaled by us to the device pixels it
// covers and drawn 1:1 on them: no smoothing, and no second scaling by the
// device-pixel ratio.
void PanelWidget::paintZoomed(QPainter& painter, const QRect& exposed)
{
    if (exposed.isEmpty()) return;
    const double ratio = devicePixelRatioF();
    const int f = frameWidth();
    const QRect picture = pictureRect();
    const QRect drawn(0, 0, static_cast<int>(std::lround(picture.width() * ratio)),
                      static_cast<int>(std::lround(picture.height() * ratio)));
    const QRectF device((exposed.x() - f) * ratio, (exposed.y() - f) * ratio, exposed.width() * ratio,
                        exposed.height() * ratio);
    // Rounded outwards to whole device pixels: at ratio 1.25, an exposed span from 10 to 20 within
    // the picture becomes 12.5 to 25, hence 12 to 25.
    const QRect area = device.toAlignedRect() & drawn;
    if (area.isEmpty()) return;
    QImage part = PixelScale(perPixel()).drawnPart(shownWithShading(), area);
    // With the ratio set, Qt takes each image pixel as one device pixel; the position is divided
    // by the ratio to match.
    part.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(f + area.x() / ratio, f + area.y() / ratio), part);
}

QImage PanelWidget::shownWithShading() const
{
    if (shading.isNull()) return surface_.shown();
    // A deep copy, so that the shading never gets into the surface's own picture.
    QImage both = surface_.shown().copy();
    QPainter painter(&both);
    painter.drawImage(0, 0, shading);
    return both;
}

QPointF PanelWidget::positionOf(const QPointF& pixel) const
{
    return QPointF(frameWidth(), frameWidth()) + pixel * zoom_;
}

QPointF PanelWidget::pixelOf(const QPointF& position) const
{
    const QPointF inPicture = position - QPointF(frameWidth(), frameWidth());
    const PixelScale scale(perPixel());
    // The fraction is kept, and a drag that leaves the panel gives coordinates outside the
    // picture.
    if (scale.perPixel() == 1) return inPicture;
    // The device pixel under the pointer; a tiny allowance keeps a position
    // on a device pixel's edge from falling into the one before.
    const double ratio = devicePixelRatioF();
    // Floor sends -0.4 to -1, where a bare cast would give 0; the allowance lifts 11.9999999 to
    // 12.
    const auto devicePixel = [ratio](double logical) { return static_cast<int>(std::floor(logical * ratio + 1e-6)); };
    return QPointF(scale.pictureIndexOf(devicePixel(inPicture.x())), scale.pictureIndexOf(devicePixel(inPicture.y())));
}

void PanelWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->modifiers(), pixelOf(event->position()));
}

void PanelWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->buttons(), event->modifiers(), pixelOf(event->position()));
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button(), event->modifiers(), pixelOf(event->position()));
}

void PanelWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the double click in place of the second press, so listeners get press, release,
    // press with double click, release.
    emit pressed(event->button(), event->modifiers(), pixelOf(event->position()));
    emit doubleClicked(event->button(), pixelOf(event->position()));
}

void PanelWidget::wheelEvent(QWheelEvent* event)
{
    if (!takesWheel) {
        // The base class ignores the event, which lets Qt pass it on to the parent.
        QWidget::wheelEvent(event);
        return;
    }
    emit wheeled(event->angleDelta().y(), event->modifiers(), pixelOf(event->position()));
    event->accept();
}

void PanelWidget::leaveEvent(QEvent* event)
{
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void PanelWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted on entering.
    if (!droppedFilePaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PanelWidget::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedFilePaths(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}
