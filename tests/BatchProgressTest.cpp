// The progress line of orbisk-cli batch: its text, its behaviour on a
// terminal and elsewhere, and the line a batch run writes to standard error.
#include "cli/BatchProgress.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <string>

namespace {

// What a progress line wrote into a stream of its own.
template <class Write> std::string written(bool terminal, Write write)
{
    std::FILE* stream = std::tmpfile();
    {
        // The inner block ends the line's life before the stream is read, so anything written on
        // its destruction is part of the result.
        batchprogress::Line line(stream, terminal);
        write(line);
    }
    std::rewind(stream);
    std::string text;
    // c is an int because EOF must stay distinct from a byte of value 255.
    for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
    std::fclose(stream);
    return text;
}

} // namespace

TEST(BatchProgress, TextGivesTheCountTheFileAndTheTimeLeftRoundedUp)
{
    // The time left is the elapsed time per finished image times the images to go: 2.0 s for 10 of
    // 50 gives 2.0 / 10 * 40 = 8 s. For 2 of 1000 it is 4990 s, or 83 min 10 s, and with hours
    // shown the seconds are dropped.
    const struct {
        int number, count;
        double elapsed;
        const char* expected;
    } cases[] = {
        {1, 50, 0.01, "Image 1 of 50: a.jpg, about 1 s left"},   // 0.49 s still shows
        {10, 50, 2.0, "Image 10 of 50: a.jpg, about 8 s left"},
        {1, 3, 40.0, "Image 1 of 3: a.jpg, about 1 min 20 s left"},
        {2, 1000, 10.0, "Image 2 of 1000: a.jpg, about 1 h 23 min left"},
        {50, 50, 9.0, "Image 50 of 50: a.jpg, done"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(batchprogress::text(c.number, c.count, "a.jpg", c.elapsed), c.expected);
}

TEST(BatchProgress, OnATerminalOneLineIsRewrittenAndEndedOnce)
{
    const std::string text = written(true, [](batchprogress::Line& line) {
        line.show(1, 2, "a.jpg", 1.0);
        line.hide();   // another message goes out here
        line.restore();
        line.show(2, 2, "b.jpg", 2.0);
    });
    // A carriage return goes back to the start and ESC[K erases what a longer text left behind.
    // Hiding is that pair without text, restoring repeats the last text, and the newline comes
    // once, after the last image.
    EXPECT_EQ(text, "\rImage 1 of 2: a.jpg, about 1 s left\x1b[K\r\x1b[K\rImage 1 of 2: a.jpg, about 1 s left\x1b[K"
                    "\rImage 2 of 2: b.jpg, done\x1b[K\n");
}

TEST(BatchProgress, ElsewhereEachImageHasAPlainLine)
{
    const std::string text = written(false, [](batchprogress::Line& line) {
        line.show(1, 2, "a.jpg", 1.0);
        line.hide();
        line.restore();
        line.show(2, 2, "b.jpg", 2.0);
        line.finish();
    });
    // Hiding, restoring and finishing add nothing here, as each line was already ended when it was
    // shown.
    EXPECT_EQ(text, "Image 1 of 2: a.jpg, about 1 s left\nImage 2 of 2: b.jpg, done\n");
}

TEST(BatchProgress, ABatchRunReportsEveryImageOnStandardError)
{
    TempFolder folder;
    QDir().mkpath(folder.path("pics"));
    const QImage picture = TestRow::picture([](int x, int y) { return (x * y) & 255; }, 120, 90);
    folder.save("pics/one.bmp", picture, "BMP");
    folder.save("pics/two.bmp", picture, "BMP");
    const CliRun run = runCli({"batch", folder.path("pics"), "--pattern", "*.bmp"}, userFoldersIn(folder.path("home")));
    const QByteArray& err = run.err;
    EXPECT_EQ(run.exitCode, 0) << err.toStdString();
    // The seconds depend on the machine, so the text is compared only up to the number.
    EXPECT_TRUE(err.contains("Image 1 of 2: one.bmp, about ")) << err.toStdString();
    EXPECT_TRUE(err.contains(" left\nImage 2 of 2: two.bmp, done\n")) << err.toStdString();
    EXPECT_FALSE(err.contains('\r'));   // no terminal: no control characters
}
