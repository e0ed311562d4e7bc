#pragma once
// Windows bitmap files of RGB32 pictures, encoded directly: the bytes that
// QImage::save gives in the "BMP" format (24 bits per pixel, rows from the
// bottom, each padded to four bytes, the picture's resolution in the
// header), without its per-pixel conversion and buffer growth.

#include <QByteArray>
#include <QImage>

// Empty for a picture that is null or not QImage::Format_RGB32.
QByteArray encodeBitmap(const QImage& picture);

// The same into bytes, resized to fit (whose memory a caller may keep for
// the next picture); false, with bytes emptied, where encodeBitmap is empty.
bool encodeBitmap(const QImage& picture, QByteArray& bytes);
