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
