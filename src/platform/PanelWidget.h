#pragma once
// Shows a PictureSurface at 1:1 pixel scale or zoomed (nearest neighbour,
// see PixelScale), optionally inside a 1-pixel frame, with the overlay
// shapes that belong to the panel (the filter circle, the profile line)
// drawn at the same scale. Mouse events are reported in the surface's pixel
// coordinates whatever the zoom and the screen's device-pixel ratio; files
// dropped on the panel are reported by their paths. The tooltip is the
// surface's.

#include <QColor>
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

    // The circle moved to bounds (picture pixels): only the pixels the old
    // or the new circle covers, with its outline, are repainted.
    void moveCircle(const QRectF& bounds);

    // Accepts dropped files from the desktop and reports them.
    void setAcceptsFiles(bool on) { setAcceptDrops(on); }

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF pixel);
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel);
    // A double click; its second press is also reported as pressed.
    void doubleClicked(Qt::MouseButton button, QPointF pixel);
    void filesDropped(const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect pictureRect() const;
    // The widget area that shows some surface pixels, with a pixel to spare.
    QRect widgetRectOf(const QRectF& pixels) const;
    // Device pixels per surface pixel.
    double perPixel() const;
    void paintZoomed(QPainter& painter, const QRect& exposed);

    PictureSurface& surface_;
    bool framed_;
    double zoom_ = 1;
};

// The local file paths carried by a drop, in their order; empty when none.
QStringList droppedFilePaths(const class QMimeData* data);
