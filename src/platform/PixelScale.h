#pragma once
// How a panel's picture is laid over the screen's device pixels when it is
// drawn larger than 1:1 (a zoom, the screen's device-pixel ratio, or both):
// nearest neighbour, each device pixel showing the picture pixel under its
// centre. Drawing and the mouse use this one rule, so that the pixel a
// pointer reports is the pixel drawn under it.

#include <QImage>
#include <QRect>

class PixelScale {
public:
    // perPixel: device pixels per picture pixel (zoom times device-pixel ratio).
    explicit PixelScale(double perPixel) : perPixel_(perPixel) {}

    double perPixel() const { return perPixel_; }
    // The picture column (or row) drawn at a device column (or row), counted
    // from the picture's corner; negative or beyond the picture outside it.
    int pictureIndexOf(int device) const;
    // The device pixels of area (counted from the picture's corner, inside
    // the drawn picture) as they show picture.
    QImage drawnPart(const QImage& picture, const QRect& area) const;

private:
    double perPixel_;
};
