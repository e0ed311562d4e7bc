#pragma once
// Files made by a test in a folder of its own that disappears afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A file's bytes; "<missing>" when it cannot be read, so that a missing file
// never equals an empty one.
inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct TempFolder {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }

    QString save(const QString& name, const QImage& image, const char* format) const
    {
        image.save(path(name), format);
        return path(name);
    }

    // The first half of a picture file, as a broken download leaves it.
    QString truncated(const QString& name, const QImage& image, const char* format) const
    {
        const QString whole = save(QStringLiteral("whole-") + name, image, format);
        QFile file(whole);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        return write(name, bytes.left(bytes.size() / 2));
    }

    // A bitmap header that claims width x height pixels, with no pixel data.
    QString hugeBitmapHeader(const QString& name, int width, int height) const
    {
        QByteArray header(54, '\0');
        auto put32 = [&](int at, quint32 v) {
            for (int i = 0; i < 4; ++i) header[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        header[0] = 'B';
        header[1] = 'M';
        put32(2, 54 + 1000);
        put32(10, 54);
        put32(14, 40);
        put32(18, quint32(width));
        put32(22, quint32(height));
        header[26] = 1;
        header[28] = 24;
        return write(name, header + QByteArray(1000, '\0'));
    }
};
