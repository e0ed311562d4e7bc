#pragma once
// Shows a PictureSurface at 1:1 pixel scale or zoomed (nearest neighbour,
// see PixelScale), optionally inside a 1-pixel frame, with the overlay
// shapes that belong to the panel (the filter circle, the profile line)
// drawn at the same scale. Mouse events are reported in the surface's pixel
// coordinates whatever the zoom and the screen's device-pixel ratio; files
// dropped on the panel are reported by their paths. The tooltip is the
// surface's.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class PictureSurface;
class QPainter;

// An ellipse outline, optionally filled, in panel pixel coordinates.
struct OverlayCircle {
    bool visible = false;
    QRectF bounds;
    QColor outline = Qt::red;
    bool filled = false;
    QColor fill = Qt::black;
};

struct OverlayLine {
    bool visible = false;
    QLineF line;
    QColor colour = Qt::red;
};

class PanelWidget : public QWidget {
    Q_OBJECT
public:
    PanelWidget(PictureSurface& surface, bool framed, QWidget* parent = nullptr);
    ~PanelWidget() override;

    PictureSurface& surface() const { return surface_; }
    int frameWidth() const { return framed_ ? 1 : 0; }

    // Window pixels per picture pixel (1 at start); the widget takes the
    // size of the zoomed picture and its frame.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The surface pixel under a position of the widget: unchanged but for
    // the frame when the picture is drawn 1:1 on the device, else the whole
    // pixel drawn under the device pixel there.
    QPointF pixelOf(const QPointF& position) const;
    // Where a surface pixel's corner is drawn in the widget.
    QPointF positionOf(const QPointF& pixel) const;

    OverlayCircle circle;
    OverlayLine line;
    // A tool's outline that follows the pointer (the brush).
    OverlayCircle pointerCircle;
    // A picture drawn over the panel's picture, under the shapes, on screen
    // only (the painted mask's shading); none when null.
    QImage shading;

    // The circle moved to bounds (picture pixels): only the pixels the old
    // or the new circle covers, with its outline, are repainted.
    void moveCircle(const QRectF& bounds) { moveCircle(circle, bounds); }
    void moveCircle(OverlayCircle& which, const QRectF& bounds);
    // Repaints the given picture pixels (after an overlay changed there).
    void updatePixels(const QRectF& pixels);

    // Accepts dropped files from the desktop and reports them.
    void setAcceptsFiles(bool on) { setAcceptDrops(on); }
    bool takesWheel = false;

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel);
    // A double click; its second press is also reported as pressed.
    void doubleClicked(Qt::MouseButton button, QPointF pixel);
    // The wheel turned over the panel, in eighths of a degree; only while
    // takesWheel is on (otherwise the wheel goes to the panel's parents).
    void wheeled(int delta, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void pointerLeft();
    void filesDropped(const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect pictureRect() const;
    // The widget area that shows some surface pixels, with a pixel to spare.
    QRect widgetRectOf(const QRectF& pixels) const;
    // Device pixels per surface pixel.
    double perPixel() const;
    void paintZoomed(QPainter& painter, const QRect& exposed);
    // The picture as the screen shows it, with the shading over it.
    QImage shownWithShading() const;

    PictureSurface& surface_;
    bool framed_;
    double zoom_ = 1;
};

// The local file paths carried by a drop, in their order; empty when none.
QStringList droppedFilePaths(const class QMimeData* data);
