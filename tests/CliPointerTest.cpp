// orbisk-cli readout and profile: the status fields and the profile that the
// window shows for the pointer, on a picture whose spectrum is known.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Runs orbisk-cli with the user's folders moved into a folder of the test.
CliRun cli(const QStringList& arguments, const TempFolder& home)
{
    return runCli(arguments, userFoldersIn(home.dir.path()));
}

// Grey 100 everywhere: the zero frequency is 100 * 256 * 256, all else 0.
QString flatPicture(const TempFolder& folder)
{
    return folder.save("flat.bmp", TestRow::picture([](int, int) { return 100; }), "BMP");
}

} // namespace

TEST(CliPointer, ReadoutPrintsTheTwoStatusFieldsOfEachPanel)
{
    TempFolder folder;
    const QString image = flatPicture(folder);
    const struct {
        QStringList arguments;
        QByteArray out;
    } cases[] = {
        {{"128", "128"}, "flat.bmp [FT] \n[128,128]  M= 6553600.0\n"},
        {{"127", "127"}, "flat.bmp [FT] \n[127,127]  M= 0.0\n"},
        {{"127.5", "128", "--view", "3"}, "flat.bmp [FT] \n[128,128]  Re= 6553600.0\n"},
        {{"128", "128", "--view", "2"}, "flat.bmp [FT] \n[128,128]  Ph= 0.0\n"},
        {{"12", "30", "--panel", "source"}, "flat.bmp \n[12,30]  M=100\n"},
        {{"-3", "300", "--panel", "reconstruction"}, "flat.bmp [iFT] \n[-3,300]  M=-1\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(QStringList{"readout", image} + c.arguments, folder);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.arguments.join(' ').toStdString();
    }
}

TEST(CliPointer, ProfilePrintsTheRowAndItsMaximumAndWritesThePicture)
{
    TempFolder folder;
    const QString image = flatPicture(folder);
    const QString picture = folder.path("profile.bmp");
    const CliRun centre = cli({"profile", image, "128", "--out", picture}, folder);
    ASSERT_EQ(centre.exitCode, 0) << centre.err.toStdString();
    QList<QByteArray> lines = centre.out.split('\n');
    ASSERT_EQ(lines.size(), 258);   // 256 values, the maximum, the end of the last line
    EXPECT_EQ(lines[128], "6553600");
    for (int k : {0, 127, 129, 255}) EXPECT_EQ(lines[k], "0") << k;
    EXPECT_EQ(lines[256], "6553600");
    const QImage drawn(picture, "BMP");
    ASSERT_EQ(drawn.size(), QSize(256, 256));
    EXPECT_NE(drawn.pixel(128, 16), drawn.pixel(128, 15));   // the peak 240 pixels above the bottom
    EXPECT_EQ(drawn.pixel(60, 255), drawn.pixel(128, 15));   // the zeros lie just below the picture

    // A row of zeros has the maximum 1.
    const CliRun empty = cli({"profile", image, "10"}, folder);
    ASSERT_EQ(empty.exitCode, 0);
    lines = empty.out.split('\n');
    ASSERT_EQ(lines.size(), 258);
    EXPECT_EQ(lines[256], "1");
}

TEST(CliPointer, UsageAndFileFaults)
{
    TempFolder folder;
    const QString image = flatPicture(folder);
    const struct {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"readout", image, "12"}, 2},
        {{"readout", image, "12", "x"}, 2},
        {{"readout", image, "1", "2", "--view", "5"}, 2},
        {{"readout", image, "1", "2", "--panel", "menu"}, 2},
        {{"profile", image}, 2},
        {{"profile", image, "1", "2"}, 2},
        {{"readout", folder.path("missing.bmp"), "1", "2"}, 1},
        {{"profile", folder.write("broken.bmp", "BM not a picture"), "1"}, 1},
        {{"profile", image, "1", "--out", folder.path("no/such/folder/p.bmp")}, 1},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.arguments, folder);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("orbisk-cli: ")) << r.err.toStdString();
    }
}
