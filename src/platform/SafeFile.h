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
// and a failure leaves the previous file, as with the flush. What the flush
// adds is that the new bytes survive a power cut at once; it costs a wait
// for the disk per file, and a batch makes three files per picture. Those
// are made anew from pictures the batch leaves untouched, so a batch writes
// them without it, as picture tools commonly do, and the system writes them
// back within seconds (on ext4 a file renamed over another has its bytes
// sent to the disk at the rename). One flush of the folder at the end was
// measured too: over earlier outputs it waits for all those bytes, 60 ms
// for 50 pictures on a busy disk, for no gain a reader can see. Where the
// folder cannot take an unnamed file, writes flush as before.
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
