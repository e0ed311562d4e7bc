#include "platform/PanelWidget.h"

#include "platform/PictureSurface.h"
#include "platform/RepaintBatch.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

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
    setMouseTracking(true);
    // The frame never changes: a refresh repaints the picture alone.
    surface_.setRepaintHandler([this](const QRect& pixels) {
        const QRect changed = pixels.translated(frameWidth(), frameWidth()) & pictureRect();
        if (RepaintBatch::open()) update(changed);
        else repaint(changed);
    });
}

PanelWidget::~PanelWidget()
{
    surface_.setRepaintHandler(nullptr);
}

bool PanelWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) setToolTip(surface_.toolTip);
    return QWidget::event(event);
}

QRect PanelWidget::pictureRect() const
{
    return QRect(frameWidth(), frameWidth(), surface_.width(), surface_.height());
}

void PanelWidget::moveCircle(const QRectF& bounds)
{
    const QRectF both = circle.bounds.united(bounds);
    circle.bounds = bounds;
    if (!circle.visible) return;
    // The one-pixel outline reaches at most a pixel beyond the bounds; two
    // leave room for its rounding.
    const QRect pixels = both.adjusted(-2, -2, 2, 2).toAlignedRect();
    update(pixels.translated(frameWidth(), frameWidth()) & pictureRect());
}

void PanelWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (framed_ && !pictureRect().contains(event->rect())) {
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    const int f = frameWidth();
    painter.setClipRect(pictureRect());
    painter.drawImage(f, f, surface_.shown());
    painter.translate(f, f);
    if (circle.visible) {
        painter.setPen(circle.outline);
        painter.setBrush(circle.filled ? QBrush(circle.fill) : Qt::NoBrush);
        painter.drawEllipse(circle.bounds);
    }
    if (line.visible) {
        painter.setPen(line.colour);
        painter.drawLine(line.line);
    }
}

QPointF PanelWidget::pixelOf(const QPointF& position) const
{
    return position - QPointF(frameWidth(), frameWidth());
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
    emit pressed(event->button(), event->modifiers(), pixelOf(event->position()));
    emit doubleClicked(event->button(), pixelOf(event->position()));
}

void PanelWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFilePaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void PanelWidget::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedFilePaths(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}
