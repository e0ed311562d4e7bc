#pragma once
// Reading picture files (BMP, GIF, JPEG, PNG) with clear failures: a missing,
// unreadable, damaged or enormous file gives an error text instead of a picture.

#include <QImage>
#include <QString>

struct PictureFileResult {
    QImage picture;   // null on failure
    QString error;    // why it failed, empty on success
    bool ok() const { return !picture.isNull(); }
};

// Pictures above this many pixels are refused before anything is decoded.
constexpr qint64 MaxPicturePixels = 32LL * 1024 * 1024;

PictureFileResult readPictureFile(const QString& path);

// The picture squeezed onto a panel of the given size, aspect ratio not kept
// (smooth filtering, so that a large photograph keeps its detail).
QImage squeezePicture(const QImage& picture, int width, int height);
