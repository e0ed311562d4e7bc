// orbisk-cli never loses output silently: files it could not write (a full
// disk, a missing or blocked folder) and standard output that did not arrive
// are named on standard error and give exit code 1.
#include "support/FileSizeLimit.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Takes away the room or the place to write from separate runs of the command line program and
// checks what they report and what is left on disk. A run gets a file size limit, a device that
// refuses data as standard output, or a blocked or absent folder as its target. The exit code, the
// names and counts on standard error and the folder's contents must then agree, with earlier files
// either intact or replaced whole.
struct CliOptions {
    rlim_t room = RLIM_INFINITY;   // the largest file the run may write
    QString standardOutput;        // a file standard output goes to
};

CliRun cli(const QStringList& arguments, const TempFolder& home, const CliOptions& options = {})
{
    const rlim_t room = options.room;
    return runCli(arguments, userFoldersIn(home.path("home")), [&options, room](QProcess& process) {
        if (!options.standardOutput.isEmpty()) process.setStandardOutputFile(options.standardOutput);
        // The modifier runs in the child process between fork and exec, so the limit binds the
        // program under test and not the test itself. room is captured by value for it.
        if (room != RLIM_INFINITY) process.setChildProcessModifier([room] { limitFileSize(room); });
    });
}

// Bands eight pixels wide: x = 0 to 7 is 30, x = 8 to 15 is 220, and so on.
QImage stripes(int w, int h)
{
    return TestRow::picture([](int x, int) { return (x / 8) % 2 ? 220 : 30; }, w, h);
}

// A 256 x 256 bitmap is 196,662 bytes: with this room all but its last 54
// bytes fit, the case a buffered write used to miss.
constexpr rlim_t AllButTheTail = 196608;

} // namespace

TEST(CliLostOutputs, StandardOutputThatCannotBeWrittenFailsEveryCommand)
{
    TempFolder folder;
    const QString image = folder.save("s.bmp", stripes(256, 256), "BMP");
    const QString script = folder.write("s.ftscr", ("LOAD1\t" + image + "\r\n").toUtf8());
    QDir().mkpath(folder.path("pics"));
    folder.save("pics/a.bmp", stripes(64, 64), "BMP");
    const QStringList commands[] = {
        {"export", image},
        {"render", image, "--out", folder.path("r")},
        {"script", script, "--out", folder.path("o")},
        {"batch", folder.path("pics")},
        {"help"},
    };
    for (const QStringList& arguments : commands) {
        // /dev/full accepts being opened but fails each write with "no space left". With buffered
        // output that may surface only at the final flush, so a command has to check that too.
        const CliRun r = cli(arguments, folder, {.standardOutput = QStringLiteral("/dev/full")});
        EXPECT_EQ(r.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("standard output")) << arguments.join(' ').toStdString() << r.err.toStdString();
    }
    EXPECT_EQ(cli({"help"}, folder).exitCode, 0);   // with somewhere to write it succeeds
}

TEST(CliLostOutputs, RenderOnAFullDiskNamesTheLostFilesAndKeepsThePreviousOnes)
{
    TempFolder folder;
    const QString image = folder.save("s.bmp", stripes(256, 256), "BMP");
    QDir().mkpath(folder.path("out"));
    // Text instead of a picture, so that any replacement, even a partial one, would show.
    const QString previous = folder.write("out/source.bmp", "the previous source.bmp");
    const CliRun r = cli({"render", image, "--out", folder.path("out")}, folder, {.room = AllButTheTail, .standardOutput = {}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();   // nothing listed as written
    for (const char* name : {"source.bmp", "spectrum.bmp", "reconstruction.bmp"})
        EXPECT_TRUE(r.err.contains(QByteArray("cannot write ") + folder.path("out/").toUtf8() + name)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("3 of 3 files could not be written")) << r.err.toStdString();
    EXPECT_EQ(contentsOf(previous), "the previous source.bmp");
    // Hidden files are listed as well, to catch a temporary file left behind by a failed save.
    EXPECT_EQ(QDir(folder.path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"source.bmp"});
}

TEST(CliLostOutputs, BatchCountsAndNamesTheOutputsItCouldNotWrite)
{
    TempFolder folder;
    QDir().mkpath(folder.path("pics"));
    folder.save("pics/one.bmp", stripes(256, 256), "BMP");
    folder.save("pics/two.bmp", stripes(100, 100), "BMP");
    folder.save("pics/three.bmp", stripes(50, 70), "BMP");

    const CliRun full = cli({"batch", folder.path("pics")}, folder, {.room = AllButTheTail, .standardOutput = {}});
    EXPECT_EQ(full.exitCode, 1);
    // The count is of images worked through, whether or not their outputs could be saved; the lost
    // files are counted apart, three for each image.
    EXPECT_TRUE(full.out.endsWith("3 images processed.\n")) << full.out.toStdString();
    EXPECT_TRUE(full.err.contains("9 of 9 files could not be written")) << full.err.toStdString();
    EXPECT_TRUE(full.err.contains("cannot write " + folder.path("pics/two.bmp_batch3.bmp").toUtf8()));
    EXPECT_EQ(QDir(folder.path("pics")).entryList(QDir::Files | QDir::Hidden).size(), 3);   // no partial file

    // A folder standing where one output should go: that one is lost, for
    // every user.
    QDir().mkpath(folder.path("pics/two.bmp_batch2.bmp"));
    // The pattern matches two.bmp alone: one.bmp and three.bmp end differently, and so do the
    // outputs, whose names end in a digit before .bmp. That makes three files in all, one of them
    // blocked.
    const CliRun blocked = cli({"batch", folder.path("pics"), "--pattern", "*o.bmp"}, folder);
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.contains("1 of 3 files could not be written")) << blocked.err.toStdString();
    EXPECT_TRUE(blocked.err.contains("cannot write " + folder.path("pics/two.bmp_batch2.bmp").toUtf8()));
    EXPECT_TRUE(QFileInfo::exists(folder.path("pics/two.bmp_batch3.bmp")));
}

// A batch over its own earlier outputs: on a full disk each earlier output
// stays as it was; with room each is replaced whole by the same bytes a
// first run makes, with nothing left beside them.
TEST(CliLostOutputs, BatchReplacesEarlierOutputsWholeOrKeepsThem)
{
    TempFolder folder;
    QDir().mkpath(folder.path("pics"));
    folder.save("pics/one.bmp", stripes(256, 256), "BMP");
    folder.save("pics/two.bmp", stripes(100, 100), "BMP");
    // Full names instead of *.bmp, because the outputs are bitmaps in the same folder and would
    // join the next run as pictures.
    const QStringList batch = {"batch", folder.path("pics"), "--pattern", "one.bmp;two.bmp"};
    ASSERT_EQ(cli(batch, folder).exitCode, 0);
    const QStringList names = QDir(folder.path("pics")).entryList({"*_batch*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(names.size(), 6);
    QList<QByteArray> first;
    for (const QString& name : names) {
        // Keeps the bytes of the first run, then puts a marker in their place. Afterwards a kept
        // file still has the marker and a replaced one has the first run's bytes.
        first.append(contentsOf(folder.path("pics/" + name)));
        folder.write("pics/" + name, "an earlier output");
    }

    const CliRun full = cli(batch, folder, {.room = AllButTheTail, .standardOutput = {}});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains("6 of 6 files could not be written")) << full.err.toStdString();
    for (const QString& name : names) EXPECT_EQ(contentsOf(folder.path("pics/" + name)), "an earlier output") << name.toStdString();

    ASSERT_EQ(cli(batch, folder).exitCode, 0);
    // The two pictures and their six outputs, with hidden files counted so that leftovers would
    // show.
    EXPECT_EQ(QDir(folder.path("pics")).entryList(QDir::Files | QDir::Hidden).size(), 8);
    for (int k = 0; k < names.size(); ++k)
        EXPECT_EQ(contentsOf(folder.path("pics/" + names[k])), first[k]) << names[k].toStdString();
}

TEST(CliLostOutputs, ScriptSavesThatFailAreNamed)
{
    TempFolder folder;
    const QString image = folder.save("s.bmp", stripes(256, 256), "BMP");
    const QString lost = folder.path("no such folder/spectrum.bmp");
    // The save that fails comes first, so kept.bmp shows that the script goes on after it.
    const QString script = folder.write("s.ftscr", ("LOAD1\t" + image + "\r\nSAVE2\t" + lost + "\r\nSAVE1\t" +
                                                    folder.path("kept.bmp") + "\r\n").toUtf8());
    const CliRun r = cli({"script", script, "--out", folder.path("out")}, folder);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("cannot write " + lost.toUtf8())) << r.err.toStdString();
    // Two saves by the script and the six panels written at the end make eight.
    EXPECT_TRUE(r.err.contains("1 of 8 files could not be written")) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.path("kept.bmp")));
    EXPECT_EQ(r.out.count('\n'), 6);   // the six panels were written

    const CliRun full = cli({"script", script, "--out", folder.path("full")}, folder, {.room = AllButTheTail, .standardOutput = {}});
    EXPECT_EQ(full.exitCode, 1);
    // The limit now takes the other seven files as well, so nothing may be listed on standard
    // output.
    EXPECT_TRUE(full.err.contains("8 of 8 files could not be written")) << full.err.toStdString();
    EXPECT_TRUE(full.out.isEmpty());
}

TEST(CliLostOutputs, SigtermEndsABatchAfterTheCurrentImageWithEveryOutputWhole)
{
    TempFolder folder;
    QDir().mkpath(folder.path("pics"));
    // Enough images that many are still to come when the signal arrives after the second has been
    // announced.
    const int count = 40;
    for (int i = 0; i < count; ++i) folder.save(QString("pics/p%1.bmp").arg(i, 2, 10, QChar('0')), stripes(64, 64), "BMP");
    // Started by hand because the signal must be sent while the program runs. The user's folders
    // are moved into the temporary one here too.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", folder.path("home/data"));
    env.insert("XDG_CONFIG_HOME", folder.path("home/config"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORBISK_CLI), {"batch", folder.path("pics")});
    QByteArray out;
    while (!out.contains("Image 2 of") && process.waitForReadyRead(60000)) out += process.readAllStandardOutput();
    process.terminate();   // SIGTERM
    ASSERT_TRUE(process.waitForFinished(60000));
    out += process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    // A process killed by the signal would count as crashed. This one must catch it, finish the
    // image in hand and leave by itself, with 128 + 15 = 143.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + SIGTERM);
    EXPECT_TRUE(err.contains("stopped by signal")) << err.toStdString();
    // Takes the number from the last line. The search starts at size - 2 to pass over the final
    // newline, so it finds the one before that line: "7 images processed." gives 7.
    const int processed = out.mid(out.lastIndexOf('\n', out.size() - 2) + 1).split(' ').first().toInt();
    EXPECT_GE(processed, 2) << out.toStdString();
    // Fewer than all shows that the signal did cut the run short.
    EXPECT_LT(processed, count) << out.toStdString();
    // Three whole outputs for each image processed, and nothing else.
    const QStringList outputs = QDir(folder.path("pics")).entryList({"*_batch*"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(outputs.size(), 3 * processed) << outputs.join(' ').toStdString();
    // A file cut off before its header was complete would not load, so each output is read back as
    // a picture.
    for (const QString& name : outputs) EXPECT_FALSE(QImage(folder.path("pics/" + name)).isNull()) << name.toStdString();
}
