// Files written whole or not at all, on a disk that fills up while writing.
#include "platform/SafeFile.h"

#include "platform/BitmapEncoding.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <thread>

namespace {

QStringList filesIn(const TempFolder& folder)
{
    return QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Every way of writing: flushed file by file, and within UnflushedWrites
// renaming over the previous file or removing it first.
enum class Writing { Flushed, Unflushed, RemovingFirst };

class SafeWrites : public ::testing::TestWithParam<Writing> {
protected:
    std::optional<UnflushedWrites> unflushed =
        GetParam() == Writing::Flushed ? std::nullopt
        : GetParam() == Writing::Unflushed
            ? std::make_optional<UnflushedWrites>()
            : std::make_optional<UnflushedWrites>(UnflushedWrites::OldFile::RemovedFirst);
};

TEST_P(SafeWrites, AFullDiskLeavesThePreviousFileAsItWas)
{
    const QByteArray previous = "the previous contents\r\n";
    // Where the disk fills up matters: at the first byte, exactly at the end
    // of a buffer of 16 KiB, or in the middle of a write.
    const struct {
        const char* what;
        rlim_t room;
        qint64 size;   // bytes of the new file
    } cases[] = {{"no room at all", 0, 3000}, {"room for two buffers", 32768, 40000}, {"room mid-way", 1000, 200000}};
    for (const auto& c : cases) {
        TempFolder folder;
        const QString path = folder.write("kept.ftscr", previous);
        const QByteArray bytes(c.size, 'x');
        bool written = true;
        QString why;
        {
            FileSizeLimit full(c.room);
            written = writeFileSafely(path, bytes, &why);
        }
        EXPECT_FALSE(written) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
        EXPECT_EQ(contentsOf(path), previous) << c.what;
        EXPECT_EQ(filesIn(folder), QStringList{"kept.ftscr"}) << c.what;   // no temporary file left

        EXPECT_TRUE(writeFileSafely(path, bytes)) << c.what;   // with room it is replaced whole
        EXPECT_EQ(contentsOf(path), bytes) << c.what;
    }
}

TEST_P(SafeWrites, PicturesAreEncodedWholeBeforeTheyAreWritten)
{
    TempFolder folder;
    const QImage previous = TestRow::picture([](int x, int) { return x; }, 64, 64);
    const QImage next = TestRow::picture([](int x, int y) { return (x * y) & 255; });
    const QString path = folder.save("panel.bmp", previous, "BMP");
    {
        FileSizeLimit full(196608);   // a 256 x 256 bitmap needs 196,662 bytes: only the tail is lost
        EXPECT_FALSE(writePictureSafely(next, path, "BMP"));
    }
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), previous.convertToFormat(QImage::Format_RGB32));
    ASSERT_TRUE(writePictureSafely(next, path, "BMP"));
    EXPECT_EQ(QFile(path).size(), 196662);
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), next.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(writePictureSafely(QImage(), folder.path("null.bmp"), "BMP"));
    EXPECT_FALSE(QFile::exists(folder.path("null.bmp")));
}

TEST(SafeFile, EveryFailedWriteIsNotedInTheInnermostLog)
{
    TempFolder folder;
    const QString missing = folder.path("no/such/folder/a.bmp");
    LostWrites outer;
    writeFileSafely(folder.path("fine.txt"), "fine");
    writeFileSafely(missing, "lost");
    {
        LostWrites inner;
        writeFileSafely(missing + "2", "lost");
        ASSERT_EQ(inner.lost().size(), 1);
        EXPECT_EQ(inner.lost()[0].path, missing + "2");
        EXPECT_FALSE(inner.lost()[0].reason.isEmpty());
    }
    ASSERT_EQ(outer.lost().size(), 1);
    EXPECT_EQ(outer.lost()[0].path, missing);
}

// A new file gets the mode the flushing write gives it; a file written
// over keeps its own.
TEST_P(SafeWrites, ModesAreThoseOfTheFlushingWrite)
{
    TempFolder folder;
    const auto modeOf = [](const QString& path) {
        struct stat info {};
        stat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 07777;
    };
    const QString written = folder.path("written.bmp");
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_TRUE(writeFileSafely(written, "first"));
    EXPECT_EQ(modeOf(written), 0666u & ~mask);
    ASSERT_TRUE(QFile::setPermissions(written, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeFileSafely(written, "second"));
    EXPECT_EQ(modeOf(written), 0600u);
    EXPECT_EQ(contentsOf(written), QByteArray("second"));
    EXPECT_EQ(filesIn(folder), QStringList{"written.bmp"});
}

// A file that cannot be removed is reported and left, with no temporary
// file beside it (a folder stands in for it: it is not removed, nor
// renamed over).
TEST_P(SafeWrites, APreviousFileInTheWayIsReported)
{
    TempFolder folder;
    const QString path = folder.path("in the way.bmp");
    ASSERT_TRUE(QDir().mkdir(path));
    QString why;
    EXPECT_FALSE(writeFileSafely(path, "new", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(filesIn(folder), QStringList{});
}

// Writes on another thread go the way the scope of the thread that asks
// for them says, and are noted only when reported, in the order reported.
TEST_P(SafeWrites, WritesElsewhereGoAsTheScopeSaysAndAreNotedWhenReported)
{
    const SafeWriteMode mode = currentSafeWriteMode();
    EXPECT_EQ(mode.unflushed, GetParam() != Writing::Flushed);
    EXPECT_EQ(mode.oldFile, GetParam() == Writing::RemovingFirst ? UnflushedWrites::OldFile::RemovedFirst
                                                                 : UnflushedWrites::OldFile::RenamedOver);
    TempFolder folder;
    ASSERT_TRUE(QDir().mkdir(folder.path("in the way.bmp")));
    const QImage picture = TestRow::picture([](int x, int y) { return (x + 3 * y) & 255; }, 40, 30);
    LostWrites lost;
    SafeWrite blocked, fine;
    std::thread([&] {
        blocked = writePictureQuietly(picture, folder.path("in the way.bmp"), "BMP", mode);
        fine = writePictureQuietly(picture, folder.path("fine.bmp"), "BMP", mode);
    }).join();
    EXPECT_EQ(lost.attempts(), 0);
    EXPECT_EQ(contentsOf(folder.path("fine.bmp")), encodeBitmap(picture));
    EXPECT_EQ(filesIn(folder), QStringList{"fine.bmp"});
    blocked.report();
    fine.report();
    EXPECT_EQ(lost.attempts(), 2);
    ASSERT_EQ(lost.lost().size(), 1);
    EXPECT_EQ(lost.lost()[0].path, folder.path("in the way.bmp"));
    EXPECT_EQ(lost.lost()[0].reason, blocked.reason);
    EXPECT_FALSE(blocked.reason.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Flushing, SafeWrites,
                         ::testing::Values(Writing::Flushed, Writing::Unflushed, Writing::RemovingFirst),
                         [](const ::testing::TestParamInfo<Writing>& info) {
                             return info.param == Writing::Flushed     ? "Flushed"
                                    : info.param == Writing::Unflushed ? "Unflushed"
                                                                       : "RemovingFirst";
                         });

// The bitmaps written directly are byte for byte those of Qt's writer.
TEST(SafeFile, BitmapsAreQtsBitmapsByteForByte)
{
    // Widths on either side of the vector code's steps and ends.
    for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(6, 2), QSize(7, 2), QSize(9, 3), QSize(10, 1),
                             QSize(17, 2), QSize(256, 256), QSize(772, 258)}) {
        QImage picture = TestRow::picture([](int x, int y) { return (x * 7 + y * 13) & 255; }, size.width(), size.height());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x & 255, (x ^ y) & 255, y & 255));
        if (size.width() == 5) picture.setDotsPerMeterX(1234);
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
        EXPECT_EQ(encodeBitmap(picture), expected) << size.width() << " x " << size.height();
    }
    EXPECT_TRUE(encodeBitmap(QImage()).isEmpty());
    EXPECT_TRUE(encodeBitmap(QImage(4, 4, QImage::Format_ARGB32)).isEmpty());
}
