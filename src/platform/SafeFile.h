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
// onto the target. The rename is atomic, so a reader never sees half a file
// and a failure leaves the previous file, as with the flush. What the flush
// adds is that the new bytes survive a power cut at once; it costs a wait
// for the disk per file, and a batch makes three files per picture. Those
// are made anew from pictures the batch leaves untouched, so a batch writes
// them without it, as picture tools commonly do, and the system writes them
// back within seconds. One flush of the folder at the end was measured too:
// over earlier outputs it waits for all those bytes, 60 ms for 50 pictures
// on a busy disk, for no gain a reader can see. Where the folder cannot take
// an unnamed file, writes flush as before.
//
// With OldFile::RemovedFirst the previous file is removed just before the
// rename, so that the rename makes a new name instead of replacing one: on
// ext4 a rename over a file waits until the new bytes are on their way to
// the disk (about 0.7 ms a file over a previous batch's outputs), a rename
// onto a free name does not. A reader still sees the old file, no file or
// the whole new one, never half a file. What it trades: should the machine
// stop in the moment between removal and rename the output is missing, and
// after a power cut within the seconds before the system writes the new
// bytes back an output may be missing or empty where the old one would have
// survived. Only for outputs that a rerun makes again from untouched
// sources, the batch's; every other writer keeps the rename over the file.
class UnflushedWrites {
public:
    enum class OldFile { RenamedOver, RemovedFirst };
    explicit UnflushedWrites(OldFile old = OldFile::RenamedOver);
    ~UnflushedWrites();
    UnflushedWrites(const UnflushedWrites&) = delete;
    UnflushedWrites& operator=(const UnflushedWrites&) = delete;

private:
    OldFile previous_;   // the innermost scope's choice before this one
};

// How a safe write made now would go: with the flush or without, and what
// becomes of the previous file; taken where the scopes live, for a write
// made on another thread.
struct SafeWriteMode {
    bool unflushed = false;
    UnflushedWrites::OldFile oldFile = UnflushedWrites::OldFile::RenamedOver;
};
SafeWriteMode currentSafeWriteMode();

// A safe write made on any thread, told to no LostWrites: report() tells
// the innermost one later, on the thread that owns it, in the order the
// writes were meant to happen.
struct SafeWrite {
    QString path;
    QString reason;   // why it failed, empty when written
    bool written = false;
    void report() const;
};
SafeWrite writePictureQuietly(const QImage& picture, const QString& path, const char* format, SafeWriteMode mode);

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
