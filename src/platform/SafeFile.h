#pragma once
// Files written whole or not at all: the bytes go to a temporary file beside
// the target, which is renamed over the target only when every byte reached
// the disk. On a full disk, a read-only folder or any other write error the
// previous file stays as it was.
//
// A failed write is also reported to the innermost live LostWrites, so that
// the command line can name every file it could not write while the window
// keeps its silent failures.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Writes bytes to path through a temporary file; false (and the reason in
// *error when given) when anything failed.
bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// The picture encoded in memory in format ("BMP", "PNG") and written safely.
bool writePictureSafely(const QImage& picture, const QString& path, const char* format, QString* error = nullptr);

// While one lives, safe writes (on Linux) skip the flush to disk of each
// file: the bytes go to an unnamed temporary file in the target's folder,
// which gets a name only when every byte is written and is then renamed
// over the target. The rename is atomic, so a reader never sees half a file
// and a failure leaves the previous file, as with the flush; what the flush
// adds is that the new bytes survive a power cut at once, which costs a
// wait for the disk per file. A batch makes three files per picture, all
// made anew from pictures it leaves untouched: it writes them without the
// flush, and the folders written are flushed once, when the last scope
// ends, so that the renames are on the disk when the batch reports its end
// (the bytes follow as the system writes its caches back). Elsewhere, and
// where the folder cannot take an unnamed file, writes flush as before.
class UnflushedWrites {
public:
    UnflushedWrites();
    ~UnflushedWrites();
    UnflushedWrites(const UnflushedWrites&) = delete;
    UnflushedWrites& operator=(const UnflushedWrites&) = delete;
};

// Collects the paths and reasons of every failed safe write made while it
// lives (the innermost one when nested).
class LostWrites {
public:
    LostWrites();
    ~LostWrites();
    LostWrites(const LostWrites&) = delete;
    LostWrites& operator=(const LostWrites&) = delete;

    struct Lost {
        QString path, reason;
    };
    const QList<Lost>& lost() const { return lost_; }
    bool empty() const { return lost_.isEmpty(); }
    // Every write tried, the lost ones included.
    int attempts() const { return attempts_; }

    // Called by the safe writes: one that failed, one that succeeded.
    static void note(const QString& path, const QString& reason);
    static void noteWritten();

private:
    QList<Lost> lost_;
    int attempts_ = 0;
    LostWrites* outer_;
};
