#pragma once
// What the drawing tools of a source panel ask of the window beyond their
// row: the Auto-Calculate option, the window's last drawn point and its line
// to a point, the status line, and the cyclic shift from the hidden picture.

#include <QPointF>
#include <QString>

class PictureSurface;

class DrawingToolHost {
public:
    virtual bool autoCalculate() const = 0;
    virtual void setLastPoint(QPointF point) = 0;
    // A line in the surface's drawing colour and width from the last point.
    virtual void drawLineTo(QPointF point, PictureSurface& surface) = 0;
    virtual void setStatusText(int field, const QString& text) = 0;
    // The hidden picture that a shift copies from.
    virtual PictureSurface& shiftSource() = 0;
    virtual void shiftPicture(float dx, float dy, PictureSurface& surface) = 0;

protected:
    ~DrawingToolHost() = default;
};
