#pragma once
// Shows a PictureSurface at 1:1 pixel scale, optionally inside a 1-pixel
// frame, with the overlay shapes that belong to the panel (the filter circle,
// the profile line). Mouse events are reported in the surface's pixel
// coordinates; files dropped on the panel are reported by their paths. The
// tooltip is the surface's.

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class PictureSurface;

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
    QPointF pixelOf(const QPointF& position) const;
    QRect pictureRect() const;

    PictureSurface& surface_;
    bool framed_;
};

// The local file paths carried by a drop, in their order; empty when none.
QStringList droppedFilePaths(const class QMimeData* data);
