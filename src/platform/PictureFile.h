#pragma once
// Reading picture files (BMP, GIF, JPEG, PNG) with clear failures: a missing,
// unreadable, damaged, truncated or enormous file gives an error text instead
// of a picture.

#include <QImage>
#include <QString>
#include <QStringList>

struct PictureFileResult {
    QImage picture;   // null on failure
    QString error;    // why it failed, empty on success
    bool ok() const { return !picture.isNull(); }
};

// Pictures above this many pixels are refused before anything is decoded.
constexpr qint64 MaxPicturePixels = 32LL * 1024 * 1024;

// Files above this size are refused before they are read.
constexpr qint64 MaxPictureFileBytes = 512LL * 1024 * 1024;

// Reading and squeezing may run on several threads at once.
PictureFileResult readPictureFile(const QString& path);

// The picture files taken everywhere (load, drop, scripts, the batch, the
// command line): BMP, GIF, JPEG and PNG, by these name patterns.
const QStringList& pictureFilePatterns();
// The patterns joined by spaces, as a file dialog's filter lists them.
QString pictureFileFilter();
// Whether a file name ends in one of the patterns (in any case).
bool isPictureFileName(const QString& name);
// The same for the bytes of a picture file already in memory. Data that ends
// early or does not decode is refused, so no pixel of the picture is one the
// decoder never wrote.
PictureFileResult readPictureData(const QByteArray& bytes);

// The picture squeezed onto a panel of the given size, aspect ratio not kept
// (smooth filtering, so that a large photograph keeps its detail).
QImage squeezePicture(const QImage& picture, int width, int height);
