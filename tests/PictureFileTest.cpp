#include "platform/PictureFile.h"

#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

namespace {

QImage photo(int w, int h)
{
    return TestRow::picture([](int x, int y) { return (x * 3 + y * 5) % 256; }, w, h);
}

} // namespace

TEST(PictureFile, ReadsEachAcceptedFormat)
{
    TempFolder folder;
    for (const char* format : {"BMP", "JPEG", "PNG"}) {
        const PictureFileResult r = readPictureFile(folder.save(QString("p.") + format, photo(40, 30), format));
        ASSERT_TRUE(r.ok()) << format << " " << r.error.toStdString();
        EXPECT_EQ(r.picture.size(), QSize(40, 30));
        EXPECT_EQ(r.picture.format(), QImage::Format_RGB32);
    }
}

TEST(PictureFile, ReadsGif)
{
    // Qt writes no GIF files: a one-pixel GIF, byte by byte.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");
    TempFolder folder;
    const PictureFileResult r = readPictureFile(folder.write("dot.gif", gif));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.picture.size(), QSize(1, 1));
}

TEST(PictureFile, BadFilesGiveAReasonInsteadOfAPicture)
{
    TempFolder folder;
    const struct { QString path; const char* reason; } cases[] = {
        {folder.path("missing.jpg"), "not found"},
        {folder.write("notes.bmp", "just some text\n"), "not a BMP"},
        {folder.truncated("cut.jpg", photo(200, 200), "JPEG"), "damaged"},
        {folder.truncated("cut.png", photo(200, 200), "PNG"), ""},
        {folder.hugeBitmapHeader("huge.bmp", 30000, 30000), ""},
        {folder.path(""), "cannot be read"},   // a folder
    };
    for (const auto& c : cases) {
        const PictureFileResult r = readPictureFile(c.path);
        EXPECT_FALSE(r.ok()) << c.path.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << c.path.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(c.reason))) << r.error.toStdString();
    }
}

TEST(PictureFile, SqueezeFillsThePanelWithoutKeepingTheAspect)
{
    QImage wide(640, 480, QImage::Format_RGB32);
    wide.fill(qRgb(90, 90, 90));
    const QImage squeezed = squeezePicture(wide, 256, 256);
    EXPECT_EQ(squeezed.size(), QSize(256, 256));
    EXPECT_EQ(squeezed.pixel(255, 255), qRgb(90, 90, 90));
    const QImage same = photo(256, 256);
    EXPECT_EQ(squeezePicture(same, 256, 256), same);   // already the panel's size: untouched
}
