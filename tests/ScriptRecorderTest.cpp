// The recorder's script text for the set-ups it has to describe.
#include "automation/ScriptRecorder.h"

#include "support/FakeAutomationHost.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Sets up rows on a fake host and compares the script text that the recorder makes of them.
// Recording also changes the host: a row without a usable file name has its picture saved as a
// bitmap in the image folder and takes that file's name. The recorder's clock is fixed, so the
// bitmap names built from the time can be written out in the tests.
struct Recording {
    TempFolder folder;
    QString images = folder.path("Images/");
    FakeAutomationHost host{images, folder.path("Scripts/")};
    ScriptRecorder recorder{host, [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); }};

    Recording() { QDir().mkpath(images); }

    // Exceptions from the recorder pass through to the test. An empty result can mean an empty
    // file or one that could not be opened.
    QString write(const QString& name, const QString& title = QString())
    {
        const QString path = folder.path(name);
        recorder.WriteScript(path, title);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll());
    }
    // A row showing a computed picture.
    void compute(int row, const std::string& fileName)
    {
        clComplexImage& e = host.engines[row];
        // Each row has three panels in one shared list, so row 1 starts at index 3.
        host.panels[3 * row].setPicture(TestRow::picture([](int x, int y) { return (x + y) & 255; }));
        e.FileName = fileName;
        e.CalculateAll();
    }
};

} // namespace

TEST(ScriptRecorder, TheExampleOfAFilteredRowAndADrawnRowWithMasksAtExit)
{
    Recording r;
    r.compute(0, "/pictures/face.jpg");
    r.host.engines[0].SetFilterFT(2);
    r.host.engines[0].SetFilterRad(20);
    r.host.engines[0].SetInvert(1, true);
    r.compute(1, "");
    r.host.engines[1].SetFilterFT(4);
    // Both masks are added with their larger corner first, and the script lists the smaller one
    // first: 10, 20, 5, 15 is written as 5 15 10 20.
    r.host.engines[1].AddMask(10, 20, 5, 15);
    r.host.engines[1].AddMask(251, 241, 246, 236);
    const QString text = r.write("last.ftscr", "Last Images");
    EXPECT_EQ(text, "TITLE\tLast Images\r\nLOAD1\t/pictures/face.jpg\r\nLOWPASS\t20\r\nINVERT2\r\n"
                    "BOTTOM\r\nLOAD1\t" + r.images + "last2.bmp\r\nMASK\t2\r\n    \t5 15 10 20\r\n    \t246 236 251 241\r\n");
    EXPECT_EQ(QImage(r.images + "last2.bmp").size(), QSize(256, 256));
    EXPECT_EQ(r.host.engines[1].FileName, (r.images + "last2.bmp").toStdString());   // named from now on
}

TEST(ScriptRecorder, RowsWithoutPicturesAndOrdinaryNames)
{
    Recording empty;
    EXPECT_EQ(empty.write("nothing.ftscr"), QString());

    Recording drawn;
    drawn.compute(0, "");
    const QString text = drawn.write("demo.ftscr");
    // Without a title the script's file name is used. The bitmap name holds month, day and year,
    // then the time: 7 March 2026, 9:05 gives 030726_0905.
    EXPECT_EQ(text, "TITLE\tdemo.ftscr\r\nLOAD1\t" + drawn.images + "030726_0905t.bmp\r\n");
    EXPECT_TRUE(QFileInfo::exists(drawn.images + "030726_0905t.bmp"));

    Recording second;
    second.compute(1, "C:\\pics\\b.bmp");
    second.host.engines[1].SetInvert(0, true);
    second.host.engines[1].SetInvert(2, true);
    // With no picture in row 1 the title is left out and the script starts at BOTTOM. The engine
    // counts its panels from 0 and the script from 1, so 0 and 2 become INVERT1 and INVERT3.
    EXPECT_EQ(second.write("x.ftscr", "ignored"), "BOTTOM\r\nLOAD1\tC:\\pics\\b.bmp\r\nINVERT1\r\nINVERT3\r\n");
}

TEST(ScriptRecorder, RadiiAreRoundedHalvesToEven)
{
    // 12.5 and 13.5 tell the rounding apart: plain rounding up would give 13 for the first, where
    // 12 is expected.
    const struct { int kind; float radius; const char* line; } cases[] = {
        {2, 12.5f, "LOWPASS\t12\r\n"}, {2, 13.5f, "LOWPASS\t14\r\n"}, {3, 20.5f, "HIGHPASS\t20\r\n"},
    };
    for (const auto& c : cases) {
        Recording r;
        r.compute(0, "a.bmp");
        r.host.engines[0].SetFilterFT(c.kind);
        r.host.engines[0].SetFilterRad(c.radius);
        EXPECT_EQ(r.write("r.ftscr", "t"), QString("TITLE\tt\r\nLOAD1\ta.bmp\r\n") + c.line) << c.radius;
    }
}

TEST(ScriptRecorder, AFailedWriteLeavesNoScriptAndSaveScriptStaysQuiet)
{
    Recording r;
    r.compute(0, "a.bmp");
    EXPECT_THROW(r.recorder.WriteScript(r.folder.path("missing/folder/s.ftscr"), "t"), std::runtime_error);
    r.host.dialogAnswer = r.folder.path("missing/folder/s.ftscr");
    // The same bad path makes WriteScript throw, but SaveScript keeps the failure to itself. The
    // title has been asked for by then, as the recorded input shows.
    r.recorder.SaveScript(QString());   // no exception, no message
    EXPECT_TRUE(r.host.recordedPrompts.messages.empty());
    ASSERT_EQ(r.host.recordedPrompts.inputs.size(), 1u);
    EXPECT_EQ(r.host.recordedPrompts.inputs[0].prompt, "Please enter title");
    EXPECT_EQ(r.host.recordedPrompts.inputs[0].title, "Script Description");
}

TEST(ScriptRecorder, AFullDiskKeepsThePreviousScriptAndBitmap)
{
    Recording r;
    r.compute(0, "");
    r.compute(1, "b.bmp");
    const QString script = r.folder.write("last.ftscr", "TITLE\tearlier\r\nLOAD1\tearlier.bmp\r\n");
    const QImage earlier = TestRow::picture([](int x, int) { return x; }, 32, 32);
    // The earlier bitmap is 32 by 32 and a new one would be 256 by 256, so its size alone shows at
    // the end whether it was replaced.
    r.folder.save("Images/last1.bmp", earlier, "BMP");
    {
        FileSizeLimit full(0);   // the bitmap of the drawn row is lost first
        EXPECT_THROW(r.recorder.WriteScript(script, "Last Images"), std::runtime_error);
    }
    // A named row needs no bitmap, so the second failure can only come from the script file.
    r.host.engines[0].FileName = "a.bmp";
    {
        FileSizeLimit full(0);   // then the script itself
        EXPECT_THROW(r.recorder.WriteScript(script, "Last Images"), std::runtime_error);
    }
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "TITLE\tearlier\r\nLOAD1\tearlier.bmp\r\n");
    EXPECT_EQ(QImage(r.images + "last1.bmp").size(), earlier.size());
}

TEST(ScriptRecorder, NamesAndTitlesWithControlCharactersNeverReachAScriptLine)
{
    // Written into a LOAD1 line as it is, this name would add two commands of its own, a SAVE1 and
    // an EXIT.
    const std::string injected = "/pictures/a.bmp\r\nSAVE1\t/pictures/demo.bmp\r\nEXIT";
    // Some literals are split before "b.bmp" because b is a hex digit and would be read as part of
    // the escape.
    const struct {
        const char* what;
        std::string name;
    } names[] = {{"CR LF and commands", injected},
                 {"LF", "/pictures/a\nb.bmp"},
                 {"CR", "/pictures/a\rb.bmp"},
                 {"tab", "/pictures/a\tb.bmp"},
                 {"NEL", "/pictures/a\xC2\x85" "b.bmp"},
                 {"line separator", "/pictures/a\xE2\x80\xA8" "b.bmp"},
                 {"escape", "/pictures/a\x1B[2Jb.bmp"}};
    for (const auto& n : names) {
        Recording r;
        r.compute(0, n.name);
        const QString text = r.write("s.ftscr", "first\r\nEXIT\tline");
        // In the title each control character becomes one blank, so CR LF leaves two. A file name
        // is not altered, since it would then point to another file; the picture is saved under a
        // new name instead.
        EXPECT_EQ(text, "TITLE\tfirst  EXIT line\r\nLOAD1\t" + r.images + "030726_0905t.bmp\r\n") << n.what;
        EXPECT_EQ(QImage(r.images + "030726_0905t.bmp").size(), QSize(256, 256)) << n.what;
        EXPECT_EQ(r.host.engines[0].FileName, (r.images + "030726_0905t.bmp").toStdString()) << n.what;
    }

    // A row whose name is fine keeps it; only the broken one is replaced.
    Recording both;
    both.compute(0, "/pictures/fine.bmp");
    both.compute(1, injected);
    EXPECT_EQ(both.write("last.ftscr", "Last Images"), "TITLE\tLast Images\r\nLOAD1\t/pictures/fine.bmp\r\n"
                                                        "BOTTOM\r\nLOAD1\t" + both.images + "last2.bmp\r\n");
}
