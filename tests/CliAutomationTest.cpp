// orbisk-cli script and batch: the window's interpreter and batch run
// without a display, and nothing of the user's state touched.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Runs orbisk-cli with the user's folders moved into home.
CliRun cli(const QStringList& arguments, const QString& home)
{
    return runCli(arguments, userFoldersIn(home));
}

QImage stripes(int w, int h)
{
    return TestRow::picture([](int x, int) { return (x / 8) % 2 ? 220 : 30; }, w, h);
}

} // namespace

TEST(CliScript, RunsTheScriptAndWritesTheSixPanels)
{
    TempFolder folder;
    const QString image = folder.save("stripes.bmp", stripes(256, 256), "BMP");
    const QString script = folder.write("demo.ftscr", ("TITLE\tstripes\r\nLOAD1\t" + image + "\r\nINVERT3\r\n"
                                                       "BOTTOM\r\nLOAD1\t" + image + "\r\nLOWPASS\t12,5\r\nEXIT\r\n").toUtf8());
    const QString out = folder.path("out");
    const CliRun r = cli({"script", script, "--out", out}, folder.path("home"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(QImage(QString("%1/pb%2.bmp").arg(out).arg(n)).size(), QSize(256, 256)) << n;
    // Row 1 is unfiltered and its reconstruction inverted: the grey levels
    // 0..220 are stretched to 0..255, so 30 shows as 255 - 35.
    const QImage source(out + "/pb1.bmp"), inverted(out + "/pb3.bmp");
    EXPECT_EQ(qBlue(source.pixel(3, 3)), 30);
    EXPECT_EQ(qBlue(inverted.pixel(3, 3)), 220);
    // Row 2's low-pass blurs the stripes' edges.
    const QImage low(out + "/pb6.bmp");
    EXPECT_GT(qBlue(low.pixel(7, 3)), 30);
    // EXIT ended the run: no settings and no exit script were written.
    EXPECT_FALSE(QFileInfo::exists(folder.path("home/config/Kestrami/Orbisk.ini")));
    EXPECT_FALSE(QFileInfo::exists(folder.path("home/data/Orbisk/Scripts/last.ftscr")));
}

TEST(CliScript, ScriptErrorsAreReportedOnStandardErrorAndFailTheRun)
{
    TempFolder folder;
    const struct {
        const char* name;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"bad.ftscr", "MASK 2\r\n1 2 3 4\r\n", "Error in Read Script: [MASK]"},
        {"lost.ftscr", "LOAD1\t/no/such/picture.jpg\r\nLOWPASS\t10\r\n", "File not found: /no/such/picture.jpg"},
        {"nomask.ftscr", "MASK\tnone.FTMSK\r\n", "File not found:"},
    };
    for (const auto& c : cases) {
        const QString script = folder.write(c.name, c.text);
        const QString out = folder.path(QString("out-") + c.name);
        const CliRun r = cli({"script", script, "--out", out}, folder.path("home"));
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(out + "/pb6.bmp")) << c.name;   // the panels as the script left them
    }

    const CliRun missing = cli({"script", folder.path("none.ftscr"), "--out", folder.path("o2")}, folder.path("home"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.ftscr"));
    EXPECT_FALSE(QFileInfo::exists(folder.path("o2")));
    EXPECT_EQ(cli({"script", folder.path("none.ftscr")}, folder.path("home")).exitCode, 2);
}

TEST(CliBatch, ProcessesEveryMatchingPictureAndCountsThem)
{
    TempFolder folder;
    QDir().mkpath(folder.path("pics"));
    folder.save("pics/one.jpg", stripes(320, 200), "JPEG");
    folder.save("pics/two.bmp", stripes(100, 100), "BMP");
    folder.write("pics/broken.jpg", "not a picture");
    folder.write("pics/readme.txt", "text");
    const CliRun r = cli({"batch", folder.path("pics")}, folder.path("home"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Image 1 of 3: "));
    EXPECT_TRUE(r.out.endsWith("3 images processed.\n")) << r.out.toStdString();
    EXPECT_EQ(QImage(folder.path("pics/one.jpg_batch3.bmp")).size(), QSize(772, 258));
    EXPECT_TRUE(QFileInfo::exists(folder.path("pics/two.bmp_batch2.bmp")));

    const CliRun onlyBitmaps = cli({"batch", folder.path("pics"), "--pattern", "*.bmp"}, folder.path("home"));
    // The first run's nine outputs are bitmaps too and join the second run.
    EXPECT_TRUE(onlyBitmaps.out.contains("Image 1 of 10: ")) << onlyBitmaps.out.toStdString();

    // PNG pictures are taken as the window takes them.
    QDir().mkpath(folder.path("png"));
    folder.save("png/three.png", stripes(300, 100), "PNG");
    const CliRun png = cli({"batch", folder.path("png")}, folder.path("home"));
    EXPECT_TRUE(png.out.endsWith("1 images processed.\n")) << png.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.path("png/three.png_batch3.bmp")));

    const CliRun missing = cli({"batch", folder.path("nowhere")}, folder.path("home"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("nowhere"));
}
