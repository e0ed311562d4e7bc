#include "platform/SafeFile.h"

#include <QBuffer>
#include <QSaveFile>

namespace {

LostWrites* innermost = nullptr;

bool fail(const QString& path, const QString& reason, QString* error)
{
    if (error) *error = reason;
    LostWrites::note(path, reason);
    return false;
}

} // namespace

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered, so that every write reports its own failure: QSaveFile
    // would otherwise commit a file whose buffered tail never reached the disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(path, file.errorString(), error);
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(path, reason, error);
        }
        written += n;
    }
    if (file.error() != QFileDevice::NoError || !file.commit()) return fail(path, file.errorString(), error);
    LostWrites::noteWritten();
    return true;
}

bool writePictureSafely(const QImage& picture, const QString& path, const char* format, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, format))
        return fail(path, QStringLiteral("the picture cannot be encoded"), error);
    return writeFileSafely(path, bytes, error);
}

LostWrites::LostWrites() : outer_(innermost)
{
    innermost = this;
}

LostWrites::~LostWrites()
{
    innermost = outer_;
}

void LostWrites::note(const QString& path, const QString& reason)
{
    if (!innermost) return;
    innermost->lost_.append({path, reason});
    ++innermost->attempts_;
}

void LostWrites::noteWritten()
{
    if (innermost) ++innermost->attempts_;
}
