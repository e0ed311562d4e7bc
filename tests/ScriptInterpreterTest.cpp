// The script language: line preparation, the keywords, masks, the final
// stage and the three ways a run can fail.
#include "automation/ScriptInterpreter.h"
#include "automation/ScriptLine.h"

#include "support/FakeAutomationHost.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

namespace {

// Feeds script texts to the interpreter through real files and watches a fake host that records
// calls, engine settings, status text and prompts. A run first resets both rows, then carries out
// its lines, then does the final stage, which computes the named rows and runs what the lines left
// pending. Calls and messages pile up in the host, so tests that compare several scripts build a
// new ScriptRun for each. Failures show up as recorded messages, not as exceptions.
struct ScriptRun {
    TempFolder folder;
    QString images = folder.path("Images/");
    QString scripts = folder.path("Scripts/");
    FakeAutomationHost host{images, scripts};
    ScriptInterpreter interpreter{host};

    ScriptRun()
    {
        QDir().mkpath(images);
        QDir().mkpath(scripts);
        // The folders are made first because QImage::save creates none. Scripts can then load
        // demo.bmp by its bare name, which is looked up in the image folder.
        TestRow::picture([](int x, int y) { return (x + y) % 256; }).save(images + "demo.bmp", "BMP");
    }
    void run(const QByteArray& text)
    {
        interpreter.ReadScript(folder.write("s.ftscr", text));
    }
    const std::vector<FakePrompts::Message>& messages() const { return host.recordedPrompts.messages; }
};

} // namespace

TEST(ScriptLine, PreparationOfWordsArgumentAndNumber)
{
    // Commas turn into dots throughout the line, in titles too, so "a, b  c" becomes "a. b  c".
    // Runs of blanks stay in the argument but count as one break between words, which makes four
    // words there. A keyword on its own is also its own argument, and an argument that is no
    // number gives 0.
    const struct { const char* raw; const char* keyword; const char* argument; float number; int words; } cases[] = {
        {"  lowpass 12,5  ", "LOWPASS", "12.5", 12.5f, 2},
        {"LowPass\t30", "LOWPASS", "30", 30, 2},
        {"LOWPASS", "LOWPASS", "LOWPASS", 0, 1},
        {"TITLE", "TITLE", "TITLE", 0, 1},
        {"TITLE  a, b  c ", "TITLE", "a. b  c", 0, 4},
        {"MASK  abc", "MASK", "abc", 0, 2},
        {"HIGHPASS x9", "HIGHPASS", "x9", 0, 2},
    };
    for (const auto& c : cases) {
        const ScriptLine line = ScriptLine::prepare(c.raw);
        EXPECT_EQ(line.keyword, c.keyword) << c.raw;
        EXPECT_EQ(line.argument, c.argument) << c.raw;
        EXPECT_EQ(line.number, c.number) << c.raw;
        EXPECT_EQ(line.words.size(), c.words) << c.raw;
    }
    EXPECT_TRUE(ScriptLine::isSkipped("   "));
    EXPECT_TRUE(ScriptLine::isSkipped("  ' a comment"));
    EXPECT_FALSE(ScriptLine::isSkipped("\tTOP"));   // tabs are not trimmed
    EXPECT_THROW(readMaskRecord("1 2 3"), std::runtime_error);
    // Blanks and tabs may be mixed, decimals may use a comma, and words after the fourth number
    // are ignored. Fewer than four numbers throw, as the line above shows.
    const MaskCorners m = readMaskRecord(" 10,5\t20 30,5 41 extra");
    EXPECT_EQ(m.x1, 10);   // 10.5 rounds to even
    EXPECT_EQ(m.x2, 30);
    EXPECT_EQ(m.y2, 41);
}

TEST(ScriptInterpreter, EveryRunStartsWithTheReset)
{
    ScriptRun s;
    s.host.engines[0].SetFilterFT(2);
    s.run("' only a comment\r\n\r\n");
    // The reset makes nine calls. Taking up to ten from the record means that a tenth would break
    // the comparison as well.
    EXPECT_EQ(s.host.calls.mid(0, 10),
              QStringList({"FTMenu 1 9", "InvertCheck 1 0", "InvertCheck 4 0", "InvertCheck 2 0", "InvertCheck 5 0",
                           "InvertCheck 3 0", "InvertCheck 6 0", "Options 12", "Options 3"}).mid(0, 10));
    EXPECT_TRUE(s.host.callsAfterReset().isEmpty());   // no file names: the final stage does nothing
    EXPECT_TRUE(s.messages().empty());
}

TEST(ScriptInterpreter, FiltersTitleAndRowsReachTheWindowAndTheEngines)
{
    ScriptRun s;
    // Row 1 loads its picture by bare name and row 2 by full path, so both ways of finding a file
    // are covered. The last line starts with no known keyword and must pass without a message.
    s.run("TITLE Phase, swap demo\r\n"
          "LOAD1 demo.bmp\r\n"
          "lowpass 12,5\r\n"
          "BOTTOM\r\n"
          "LOAD1\t" + (s.images + "demo.bmp").toUtf8() + "\r\n"
          "HighPass\r\n"
          "INVERT2\r\n"
          "unknown words here\r\n");
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.host.statusText, "Phase. swap demo");
    EXPECT_TRUE(s.host.engines[0].FilterLowPass);
    EXPECT_EQ(s.host.engines[0].FilterRadius, 12.5f);
    EXPECT_TRUE(s.host.engines[1].FilterHighPass);
    // HighPass has no argument here, so its number is 0 and so is the radius.
    EXPECT_EQ(s.host.engines[1].FilterRadius, 0.0f);
    EXPECT_EQ(s.host.engines[0].FileName, (s.images + "demo.bmp").toStdString());
    const QStringList after = s.host.callsAfterReset();
    EXPECT_TRUE(after.contains("SetRowFilterRadius 0 12.5"));
    EXPECT_TRUE(after.contains("SetRowFilterRadius 1 0"));
    // Final stage: both rows computed, then row 2's pending inversion, then
    // the title again over what the computations wrote.
    EXPECT_EQ(after.mid(after.indexOf("ClearRowTags 1")),
              QStringList({"ClearRowTags 1", "ClearRowTags 4", "InvertCheck 5 1", "SetPanelInvert 5 1",
                           "SetStatusText 2 Phase. swap demo"}));
    // A value in the spectrum shows that row 2 was really transformed, not just given a name and a
    // filter.
    EXPECT_NE(s.host.engines[1].spectrum()(0, 0).Re, 0.0f);
}

TEST(ScriptInterpreter, MaskBlocksAndMaskFiles)
{
    ScriptRun s;
    // In a mask file, comments and empty lines between the records are skipped, and no count is
    // given: the two records alone make two masks. The script names the file without a folder, so
    // it is looked for among the scripts.
    s.folder.write("Scripts/holes.FTMSK", "' two holes\r\n10 20 30 40\r\n\r\n1,5 2 3 4\r\n");
    s.run("MASK 2\r\n 5 6 7 8\r\n\t9,5 10 11 12\r\n"
          "BOTTOM\r\nMASK holes.FTMSK\r\n");
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.host.engines[0].MaskCount, 2);
    EXPECT_EQ(s.host.engines[0].mask(1).Left, 10);   // 9.5 rounds to even
    EXPECT_EQ(s.host.engines[1].MaskCount, 2);
    EXPECT_EQ(s.host.engines[1].mask(1).Left, 2);
    EXPECT_TRUE(s.host.engines[1].FilterCustom);

    // Halves go to the even neighbour: 2.5 gives 2 masks and 3.5 gives 4. A count of 0 adds no
    // mask but still switches the row to the custom filter.
    const struct { const char* count; int masks; } counts[] = {{"2.5", 2}, {"3.5", 4}, {"0", 0}};
    for (const auto& c : counts) {
        ScriptRun t;
        // Four records are enough for the largest count; with fewer, the block would run into the
        // end of the file and fail.
        t.run(QByteArray("MASK ") + c.count + "\r\n1 1 2 2\r\n3 3 4 4\r\n5 5 6 6\r\n7 7 8 8\r\n");
        EXPECT_EQ(t.host.engines[0].MaskCount, c.masks) << c.count;
        EXPECT_TRUE(t.host.engines[0].FilterCustom);
    }
}

TEST(ScriptInterpreter, MissingFilesGetTheirMessages)
{
    ScriptRun load;
    // Row 1 gets a good picture first, so that the final stage has a row to compute and its call
    // can be seen after the failure. A missing picture stops the reading, whereas a missing mask
    // file below only warns.
    load.run("LOAD1 demo.bmp\r\nBOTTOM\r\nLOAD1 nothing.jpg\r\nLOWPASS 30\r\n");
    ASSERT_EQ(load.messages().size(), 1u);
    EXPECT_EQ(load.messages()[0].text, "File not found:\r\n" + load.images + "nothing.jpg");
    EXPECT_EQ(load.messages()[0].title, "Script Error");
    EXPECT_EQ(load.messages()[0].icon, PromptIcon::Critical);
    EXPECT_FALSE(load.host.engines[1].FilterLowPass);              // never read
    EXPECT_TRUE(load.host.callsAfterReset().contains("ClearRowTags 1"));   // final stage still runs

    ScriptRun mask;   // "00" is a file name, not the count 0; reading goes on
    mask.run("MASK 00\r\nLOWPASS 7\r\n");
    ASSERT_EQ(mask.messages().size(), 1u);
    EXPECT_EQ(mask.messages()[0].text, "File not found:\r\n" + mask.scripts + "00");
    EXPECT_EQ(mask.messages()[0].icon, PromptIcon::Exclamation);
    EXPECT_TRUE(mask.host.engines[0].FilterLowPass);
}

TEST(ScriptInterpreter, RunTimeErrorsEndTheRunWithTheKeyword)
{
    // Each block breaks in its own way. In the second case two records are wanted and the comment
    // is taken as the second: unlike in a mask file, it is not skipped, and a line still follows,
    // so the end of the file is not the cause. The last case supplies all its 1001 records, so
    // only their number can be at fault.
    const struct { QByteArray script; const char* start; } cases[] = {
        {"LOWPASS 5\r\nMASK 2\r\n1 2 3 4\r\n", "Error in Read Script: [MASK]"},       // end of file in the block
        {"MASK 2\r\n1 2 3 4\r\n' comment\r\nTOP\r\n", "Error in Read Script: [MASK]"},
        {"MASK 1\r\n1 2 3\r\n", "Error in Read Script: [MASK]"},
        {"MASK 40000\r\n", "Error in Read Script: [MASK]"},
        {"MASK 1\r\n70000 1 2 3\r\n", "Error in Read Script: [MASK]"},
        {"MASK 1001\r\n" + QByteArray("1 1 2 2\r\n").repeated(1001), "Error in Read Script: [MASK]"},
    };
    for (const auto& c : cases) {
        ScriptRun s;
        s.run(c.script);
        ASSERT_EQ(s.messages().size(), 1u) << c.script.toStdString();
        EXPECT_TRUE(s.messages()[0].text.startsWith(c.start)) << s.messages()[0].text.toStdString();
        EXPECT_GT(s.messages()[0].text.size(), qsizetype(strlen(c.start)));   // a description follows
        // The title and the missing icon tell this kind of message from the ones for files not
        // found.
        EXPECT_EQ(s.messages()[0].title, "Orbisk");
        EXPECT_EQ(s.messages()[0].icon, PromptIcon::None);
        EXPECT_TRUE(s.host.callsAfterReset().filter("ClearRowTags").isEmpty());   // no final stage
    }

    ScriptRun unreadable;
    unreadable.interpreter.ReadScript(unreadable.folder.path("missing.ftscr"));
    ASSERT_EQ(unreadable.messages().size(), 1u);
    // No line was read, so there is no keyword to put between the brackets.
    EXPECT_TRUE(unreadable.messages()[0].text.startsWith("Error in Read Script: []"));
    ScriptRun binary;
    // The length is given because the text holds a zero byte, where a plain C string would end:
    // five bytes for TOP and its line end, then three more.
    binary.run(QByteArray("TOP\r\n\0\1\2", 8));
    ASSERT_EQ(binary.messages().size(), 1u);
}

TEST(ScriptInterpreter, PendingOperationsRunInOrderWithTheClosingLast)
{
    ScriptRun s;
    // The lines are jumbled on purpose, with EXIT first. They only mark work as pending, and the
    // final stage runs it in its own fixed order, for both rows in turn. Neither row has a file
    // name, so no computing calls come in between.
    s.run("EXIT\r\ndeconvolve2\r\nCONVOLVE2\r\nRNDMODULI\r\nCONVOLVE1\r\nRNDPHASES\r\nDECONVOLVE1\r\n");
    EXPECT_EQ(s.host.callsAfterReset(), QStringList({"Options 7", "Options 8", "DoConvolution 1", "DoConvolution 4",
                                                     "DoDeconvolution 1", "DoDeconvolution 4", "closeWindow"}));
}

TEST(ScriptInterpreter, SaveLinesSaveAtOnceAndInversionsWaitForARowWithAFile)
{
    ScriptRun s;
    // Panels count on from row 1 to row 2, so SAVE3 after BOTTOM means panel 6 and SAVE1 panel 4,
    // while NEW1 after TOP is panel 1. A bare name goes to the image folder; a full path is kept.
    s.run("BOTTOM\r\nSAVE3 out.bmp\r\nSAVE1 " + s.folder.path("x/y.bmp").toUtf8() + "\r\nINVERT2\r\nTOP\r\nNEW1\r\n");
    const QStringList after = s.host.callsAfterReset();
    EXPECT_TRUE(after.contains("SavePanelImage 6 " + s.images + "out.bmp"));
    EXPECT_TRUE(after.contains("SavePanelImage 4 " + s.folder.path("x/y.bmp")));
    EXPECT_TRUE(after.contains("NewPanelImage 1"));
    EXPECT_TRUE(after.filter("SetPanelInvert").isEmpty());   // row 2 has no file name
}

TEST(ScriptInterpreter, LoadScriptCancelledChangesNothing)
{
    ScriptRun s;
    // An empty name makes the interpreter ask for a file. The fake dialog gives none, and not even
    // the reset may run then.
    s.interpreter.LoadScript(QString());
    EXPECT_EQ(s.host.calls, QStringList({"chooseScriptFile"}));
}

TEST(ScriptInterpreter, ScriptsAndMaskFilesReadAlikeWithEveryLineEnd)
{
    const struct {
        const char* what;
        QByteArray end;
    } ends[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}, {"LF CR", "\n\r"}, {"NEL", "\xC2\x85"},
                {"NEL in Latin-1", "\x85"}};
    for (const auto& e : ends) {
        ScriptRun s;
        const QByteArray& n = e.end;
        s.folder.write("Scripts/holes.FTMSK", "' two holes" + n + "10 20 30 40" + n + n + "1 2 3 4" + n);
        // The script opens with a comment, so a line end that is not recognised would turn the
        // whole text into one skipped line without any message; the title and mask checks catch
        // that. The last line has no line end and must still be read.
        s.run("' set-up" + n + "TITLE\tLine ends" + n + "MASK 2" + n + "5 6 7 8" + n + "9 10 11 12" + n + "BOTTOM" +
              n + "MASK holes.FTMSK");
        EXPECT_TRUE(s.messages().empty()) << e.what << ": " << s.host.recordedPrompts.texts().join('|').toStdString();
        EXPECT_EQ(s.host.statusText, "Line ends") << e.what;
        EXPECT_EQ(s.host.engines[0].MaskCount, 2) << e.what;
        EXPECT_EQ(s.host.engines[0].mask(1).Left, 9) << e.what;
        EXPECT_EQ(s.host.engines[1].MaskCount, 2) << e.what;
        EXPECT_EQ(s.host.engines[1].mask(1).Left, 1) << e.what;
    }
}
