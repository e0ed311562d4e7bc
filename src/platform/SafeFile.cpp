#include "platform/SafeFile.h"

#include "platform/BitmapEncoding.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#endif

namespace {

LostWrites* innermost = nullptr;

// The scopes of unflushed writes alive, and the innermost one's choice
// for the previous file.
int unflushedScopes = 0;
UnflushedWrites::OldFile oldFile = UnflushedWrites::OldFile::RenamedOver;

bool fail(const QString& path, const QString& reason, QString* error)
{
    if (error) *error = reason;
    LostWrites::note(path, reason);
    return false;
}

#if defined(Q_OS_LINUX)

bool writeAll(int fd, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += n;
    }
    return true;
}

enum class Unflushed { Written, Failed, NotHere };

// The write of an UnflushedWrites scope (see SafeFile.h). NotHere, with
// nothing done, where the folder cannot take an unnamed file or it cannot
// be named through /proc.
Unflushed writeUnflushed(const QString& path, const QByteArray& bytes, UnflushedWrites::OldFile old, QString* reason)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The mode of a new file as the flushing write gives it (0666 less the
    // umask); an existing file's own is kept.
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return Unflushed::NotHere;
    struct stat existing {};
    const auto failed = [&](int code) {
        *reason = QString::fromLocal8Bit(std::strerror(code));
        ::close(fd);
        return Unflushed::Failed;
    };
    if (::stat(target.constData(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0) return failed(errno);
    if (!writeAll(fd, bytes)) return failed(errno ? errno : EIO);
    // A name beside the target, then the rename over it.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    thread_local std::mt19937 random{std::random_device{}()};
    QByteArray named;
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = target + '.' + QByteArray::number(random() % 1000000000u, 36);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) == 0) break;
        if (errno != EEXIST) {
            if (errno == ENOENT && attempt == 0 && ::access("/proc/self/fd", F_OK) != 0) {
                ::close(fd);
                return Unflushed::NotHere;
            }
            return failed(errno);
        }
        named.clear();
    }
    if (named.isEmpty()) return failed(EEXIST);
    // A previous file that cannot be removed is reported; the rename
    // would fail alike.
    if (old == UnflushedWrites::OldFile::RemovedFirst && ::unlink(target.constData()) != 0 && errno != ENOENT) {
        const int code = errno;
        ::unlink(named.constData());
        return failed(code);
    }
    if (::rename(named.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(named.constData());
        return failed(code);
    }
    ::close(fd);
    return Unflushed::Written;
}

#endif

} // namespace

UnflushedWrites::UnflushedWrites(OldFile old) : previous_(oldFile)
{
    ++unflushedScopes;
    oldFile = old;
}

UnflushedWrites::~UnflushedWrites()
{
    --unflushedScopes;
    oldFile = previous_;
}

namespace {

// The safe write itself, reported to nobody: the reason in *reason when it failed.
bool writeFileQuietly(const QString& path, const QByteArray& bytes, SafeWriteMode mode, QString* reason)
{
#if defined(Q_OS_LINUX)
    if (mode.unflushed) {
        switch (writeUnflushed(path, bytes, mode.oldFile, reason)) {
        case Unflushed::Written: return true;
        case Unflushed::Failed: return false;
        case Unflushed::NotHere: break;   // the flushing write below
        }
    }
#else
    (void)mode;
#endif
    QSaveFile file(path);
    // Unbuffered, so that every write reports its own failure: QSaveFile
    // would otherwise commit a file whose buffered tail never reached the disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            *reason = file.errorString();
            file.cancelWriting();
            return false;
        }
        written += n;
    }
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

SafeWriteMode currentSafeWriteMode()
{
    return {unflushedScopes > 0, oldFile};
}

SafeWrite writePictureQuietly(const QImage& picture, const QString& path, const char* format, SafeWriteMode mode)
{
    SafeWrite write{path, QString(), false};
    // Bitmaps of RGB32 pictures, the panels' and the batch's, are encoded
    // directly (the same bytes), into memory kept for the thread's next one.
    if (qstricmp(format, "BMP") == 0 && picture.format() == QImage::Format_RGB32) {
        thread_local QByteArray encoded;
        encodeBitmap(picture, encoded);
        write.written = writeFileQuietly(path, encoded, mode, &write.reason);
        return write;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, format)) {
        write.reason = QStringLiteral("the picture cannot be encoded");
        return write;
    }
    write.written = writeFileQuietly(path, bytes, mode, &write.reason);
    return write;
}

void SafeWrite::report() const
{
    if (written)
        LostWrites::noteWritten();
    else
        LostWrites::note(path, reason);
}

bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    if (!writeFileQuietly(path, bytes, currentSafeWriteMode(), &reason)) return fail(path, reason, error);
    LostWrites::noteWritten();
    return true;
}

bool writePictureSafely(const QImage& picture, const QString& path, const char* format, QString* error)
{
    const SafeWrite write = writePictureQuietly(picture, path, format, currentSafeWriteMode());
    if (error && !write.written) *error = write.reason;
    write.report();
    return write.written;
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
