#pragma once
// Checks of a picture file's structure before it is decoded, for the formats
// whose decoders accept damage quietly: a bitmap whose rows end early, a GIF
// whose first frame is empty or whose compressed data stops short, a JPEG
// without its end. A decoder given such a file leaves pixels it never wrote,
// or fills them with made-up data, so they are refused.

#include <QByteArray>
#include <QString>

// Why the file's data is damaged, or an empty text when it looks whole.
QString bitmapDamage(const QByteArray& bytes);
QString gifDamage(const QByteArray& bytes);
QString jpegDamage(const QByteArray& bytes);
