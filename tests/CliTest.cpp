// orbisk-cli as a user runs it: exit codes, messages, files written.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

CliRun cli(const QStringList& arguments)
{
    return runCli(arguments);
}

// Pixel (10, 3) is 10 + 2 * 3 = 16, the value the render test looks for.
QImage gradient(int w, int h)
{
    return TestRow::picture([](int x, int y) { return (x + 2 * y) % 256; }, w, h);
}

} // namespace

TEST(Cli, ExportWritesTheClipboardText)
{
    TempFolder folder;
    const QString image = folder.save("g.png", gradient(256, 256), "PNG");
    const CliRun plain = cli({"export", image});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QList<QByteArray> lines = plain.out.split('\n');
    // Splitting at LF leaves an empty piece after the last line end, hence 257 pieces for 256
    // lines.
    ASSERT_EQ(lines.size(), 257);   // 256 lines ending in CR LF
    EXPECT_TRUE(lines[0].endsWith("\t\r"));

    const CliRun columns = cli({"export", image, "--kind", "real", "--decimals", "--no-shift", "--three-columns"});
    ASSERT_EQ(columns.exitCode, 0);
    // The zero frequency is the plain sum of all pixels, and --no-shift puts it first, at 0 0.
    // Each row holds every value from 0 to 255 once, so the sum is 256 * 32640 = 8355840.
    long sum = 0;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) sum += (x + 2 * y) % 256;
    EXPECT_TRUE(columns.out.startsWith(" 0  0 " + QByteArray::number(qlonglong(sum)) + ".0\t\r\n"));
    // One line for each coefficient: 256 * 256.
    EXPECT_EQ(columns.out.count('\n'), 65536);
}

TEST(Cli, ExportSqueezesALargePhotograph)
{
    TempFolder folder;
    const CliRun r = cli({"export", folder.save("wide.jpg", gradient(640, 480), "JPEG")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The 640 by 480 picture still gives 256 lines, as many as a picture of 256 by 256.
    EXPECT_EQ(r.out.count('\n'), 256);
}

TEST(Cli, RenderWritesThreePanels)
{
    TempFolder folder;
    const QString image = folder.save("g.png", gradient(256, 256), "PNG");
    // Neither level of this path exists yet, so render has to create both.
    const QString out = folder.path("out/deeper");
    const CliRun r = cli({"render", image, "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* name : {"source", "spectrum", "reconstruction"}) {
        const QImage panel(QDir(out).filePath(QString(name) + ".bmp"), "BMP");
        ASSERT_EQ(panel.size(), QSize(256, 256)) << name;
    }
    const QImage source(QDir(out).filePath("source.bmp"));
    EXPECT_EQ(qBlue(source.pixel(10, 3)), 16);
    const QImage recon(QDir(out).filePath("reconstruction.bmp"));
    EXPECT_EQ(qBlue(recon.pixel(10, 3)), 16);   // values 0..255 come back one to one

    const QString inverted = folder.path("inv");
    ASSERT_EQ(cli({"render", image, "--out", inverted, "--invert", "0,2", "--format", "png", "--surface"}).exitCode, 0);
    // Inverting turns a grey value v into 255 - v, here 239 for the pixel that was 16 in the plain
    // run.
    EXPECT_EQ(qBlue(QImage(QDir(inverted).filePath("source.png")).pixel(10, 3)), 255 - 16);
    // QImage treats pictures of different pixel formats as unequal. The conversion to RGB32 keeps
    // a mere difference of format from satisfying this check.
    EXPECT_NE(QImage(QDir(inverted).filePath("reconstruction.png")), recon.convertToFormat(QImage::Format_RGB32));
}

TEST(Cli, WrongUseShowsTheUsageAndExitsWith2)
{
    TempFolder folder;
    const QString image = folder.save("g.png", gradient(8, 8), "PNG");
    // The list runs from no command at all, through unknown words and missing arguments, to values
    // out of range and filters that exclude each other.
    const QStringList cases[] = {
        {},
        {"explode"},
        {"export"},
        {"export", image, "--kind", "colour"},
        {"export", image, "--wobble"},
        {"render", image},
        {"render", image, "--out", folder.path("o"), "--view", "5"},
        {"render", image, "--out", folder.path("o"), "--lowpass", "10", "--highpass", "5"},
        {"render", image, "--out", folder.path("o"), "--factor", "lots"},
        {"render", image, "--out", folder.path("o"), "--invert", "3"},
    };
    for (const QStringList& arguments : cases) {
        const CliRun r = cli(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage:")) << arguments.join(' ').toStdString();
    }
    // The render cases that name an output folder all name this one, so a single check after the
    // loop shows that none of them created it.
    EXPECT_FALSE(QFileInfo::exists(folder.path("o")));
}

TEST(Cli, UnreadablePicturesFailWithTheirNameAndWriteNothing)
{
    TempFolder folder;
    // The pictures fail in different ways: no file, data that ends early, content that is no
    // bitmap, and a header that claims 30000 * 30000 = 900 million pixels.
    const QString pictures[] = {
        folder.path("missing.jpg"),
        folder.truncated("cut.jpg", gradient(256, 256), "JPEG"),
        folder.write("text.bmp", "not a picture"),
        folder.hugeBitmapHeader("huge.bmp", 30000, 30000),
    };
    for (const QString& picture : pictures) {
        // Each picture gets its own output folder, so the check after the inner loop speaks for
        // this picture alone.
        const QString out = folder.path("out-" + QFileInfo(picture).fileName());
        for (const QStringList& arguments : {QStringList{"export", picture}, QStringList{"render", picture, "--out", out}}) {
            const CliRun r = cli(arguments);
            EXPECT_EQ(r.exitCode, 1) << arguments.join(' ').toStdString();
            EXPECT_TRUE(r.err.contains(QFileInfo(picture).fileName().toUtf8())) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST(Cli, PatternWritesAGridOrALatticeAndRefusesWhatIsNeither)
{
    TempFolder folder;
    const QString out = folder.path("p.bmp");
    const CliRun grid = cli({"pattern", "grid", "P10.2.0.1", "--out", out});
    ASSERT_EQ(grid.exitCode, 0) << grid.err.toStdString();
    const QImage white = QImage(out);
    EXPECT_EQ(white.size(), QSize(256, 256));
    // pixel() returns the alpha value in the top byte. The mask drops it and leaves the colour,
    // white.
    EXPECT_EQ(white.pixel(17, 200) & 0xFFFFFF, 0xFFFFFFu);

    const CliRun single = cli({"pattern", "grid", "1000", "--out", folder.path("single.bmp")});
    // The arguments are well formed and the fault appears only when the grid is made, so the exit
    // code is 1 and not the 2 of wrong usage. No file may be left behind.
    EXPECT_EQ(single.exitCode, 1);
    EXPECT_TRUE(single.err.contains("Error: Subscript out of range")) << single.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.path("single.bmp")));

    const QList<QStringList> usageFaults = {
        {"pattern", "grid", "10.2.1.0"},                                   // no --out
        {"pattern", "lattice", "1,2", "3", "4,5", "--out", out},           // a point without y
        {"pattern", "lattice", "1,2", "3,4", "--out", out},                // two points
        {"pattern", "circle", "--out", out},
        {"pattern", "grid", "10.2.1.0", "--out", out, "--invert"},         // lattices only
    };
    // The grid above has already written to out, so the exit code is what tells these faults apart
    // from a success.
    for (const QStringList& arguments : usageFaults)
        EXPECT_EQ(cli(arguments).exitCode, 2) << arguments.join(' ').toStdString();
}
