// Files written whole or not at all, on a disk that fills up while writing.
#include "platform/SafeFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList filesIn(const TempFolder& folder)
{
    return QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(SafeFile, AFullDiskLeavesThePreviousFileAsItWas)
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

TEST(SafeFile, PicturesAreEncodedWholeBeforeTheyAreWritten)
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
