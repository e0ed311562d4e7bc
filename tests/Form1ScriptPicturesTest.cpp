// Pictures as scripts and the batch see them, through the real window:
// pasted rows recorded so that they come back, pictures squeezed as the
// window's load squeezes them, every picture format in the batch, script
// names that the Load Script dialog lists, and titles that stay readable.
#include "automation/BatchRun.h"
#include "platform/PictureFile.h"

#include "support/TempFolder.h"
#include "support/TestRow.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

// Runs the started window through its load, paste, script, batch and save commands and compares
// what the panels, the written files and the prompts hold afterwards. Each test calls start()
// itself before touching the form, so one of them can end the window and start a second one from
// the script the first left behind. Clipboard, dialog and prompt answers come from the shared
// fakes and must be queued before the command that consumes them. Recorded messages pile up across
// commands until a test clears them.
class ScriptPictures : public WindowFixture {
protected:
    QString writeScript(const QString& name, const QString& text) const
    {
        QFile file(script(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toLocal8Bit());
        return script(name);
    }
    // Filters the recorded messages down to failures: "Error" anywhere in the text, or exactly the
    // title "Script Error". Other prompts, such as a batch confirmation, do not count.
    QStringList errorMessages() const
    {
        QStringList errors;
        for (const auto& m : fakes.prompts.messages)
            if (m.text.contains(QLatin1String("Error")) || m.title == QLatin1String("Script Error")) errors << m.text;
        return errors;
    }
    void paste(int panel, const QImage& picture)
    {
        fakes.clipboard.setPicture(picture);
        form->PastePanelImage(panel);
    }
};

// A photograph-sized picture that a crop and a squeeze tell apart.
QImage photo(int width, int height, int shift = 0)
{
    // Integer division makes a diagonal ramp that wraps at 256: in a 451 by 300 picture the last
    // pixel is 150 + 149 = 299, so 43. A different shift gives a picture that cannot be mistaken
    // for another row's.
    return TestRow::picture([shift](int x, int y) { return (x / 3 + y / 2 + shift) % 256; }, width, height);
}

} // namespace

TEST_F(ScriptPictures, PastedRowsComeBackFromTheExitScriptAndFromASavedScript)
{
    start();
    paste(1, photo(451, 300));
    paste(4, photo(200, 120, 90));   // the same paste file, now holding row 2's picture
    form->SetPanelInvert(1, true);
    const QString pasteFolder = QFileInfo(form->PasteFilePath()).path();
    // Taken while the window still exists; the panels go with it at the reset below.
    const QImage source1 = form->pb1().image(), source2 = form->pb4().image();
    const QImage recon1 = form->pb3().image(), recon2 = form->pb6().image();
    form->close();
    const QString exitScript = readText(script("last.ftscr"));
    EXPECT_FALSE(exitScript.contains(pasteFolder)) << exitScript.toStdString();
    // The pasted picture must be recorded under the image folder, since the paste folder is gone
    // by the next start.
    EXPECT_TRUE(exitScript.contains("LOAD1\t" + paths.ImageFolder + "last1.bmp\r\nINVERT1\r\n")) << exitScript.toStdString();

    form.reset();   // the program ends, and its paste folder with it
    ASSERT_FALSE(QFileInfo::exists(pasteFolder));
    // Leaves only the second start's messages for the error check.
    fakes.prompts.messages.clear();
    start(true, script("last.ftscr"));
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    EXPECT_EQ(form->pb1().image(), source1);
    EXPECT_EQ(form->pb4().image(), source2);
    EXPECT_EQ(form->pb3().image(), recon1);
    EXPECT_EQ(form->pb6().image(), recon2);

    // A script saved during a session keeps a pasted row that a later paste
    // replaces in the paste file.
    paste(4, photo(300, 300, 40));
    const QImage lectureRow = form->pb4().image();
    form->WriteScript(script("lecture.ftscr"), QStringLiteral("lecture"));
    EXPECT_FALSE(readText(script("lecture.ftscr")).contains(QFileInfo(form->PasteFilePath()).path()));
    // Changes both the panel and the paste file, so the old picture can return only through the
    // saved script.
    paste(4, photo(64, 64, 7));
    form->ReadScript(script("lecture.ftscr"));
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    EXPECT_EQ(form->pb4().image(), lectureRow);
}

TEST_F(ScriptPictures, ScriptsAndTheBatchSqueezePicturesAsTheWindowsLoadDoes)
{
    start();
    TempFolder pictures;
    const QString wide = pictures.save("wide.bmp", photo(451, 300), "BMP");
    form->LoadPanelImage(1, wide);
    const QImage loaded = form->pb1().image();
    ASSERT_EQ(loaded, squeezePicture(QImage(wide), 256, 256));
    const QImage spectrum = form->pb2().image(), recon = form->pb3().image();

    // Gives row 2 a different picture first, so the match below cannot be left over from an
    // earlier load.
    form->LoadPanelImage(4, paths.ImageFolder + "Pellam-Image2.jpg");
    // After BOTTOM the same LOAD1 command fills the lower row, panel 4.
    form->ReadScript(writeScript("wide.ftscr", "LOAD1\t" + wide + "\r\nBOTTOM\r\nLOAD1\t" + wide + "\r\n"));
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    EXPECT_EQ(form->pb1().image(), loaded);
    EXPECT_EQ(form->pb4().image(), loaded);
    EXPECT_EQ(form->pb2().image(), spectrum);
    EXPECT_EQ(form->pb3().image(), recon);

    fakes.prompts.answers.push_back(PromptAnswer::Yes);
    EXPECT_EQ(form->RunBatch(pictures.dir.path() + "/"), 1);
    EXPECT_EQ(form->pb1().image(), loaded);
}

TEST_F(ScriptPictures, TheBatchTakesEveryPictureFormatAndItsDialogOffersThemAll)
{
    start();
    TempFolder pictures;
    pictures.save("a.png", photo(300, 200), "PNG");
    pictures.save("b.jpeg", photo(300, 200), "JPEG");
    QFile::copy(QStringLiteral(ORBISK_SOURCE_DIR "/fuzz/corpus/picture-file/frame.gif"), pictures.path("c.gif"));
    pictures.save("d.BMP", photo(300, 200), "BMP");
    pictures.write("notes.txt", "not a picture");
    // The entry counts from 1, so entry 5 is entries.value(4) below. Entry 4 also shows that an
    // upper-case extension is matched.
    const struct {
        int entry;
        QStringList processed;   // pictures with outputs
    } cases[] = {
        {1, {"a.png", "b.jpeg", "c.gif", "d.BMP"}},
        {2, {"b.jpeg"}},
        {4, {"d.BMP"}},
        {5, {"a.png"}},
    };
    for (const auto& c : cases) {
        // The batch writes its outputs beside the pictures, so each case needs a fresh folder or
        // it would count the previous case's files.
        TempFolder copy;
        for (const QString& name : QDir(pictures.dir.path()).entryList(QDir::Files))
            QFile::copy(pictures.path(name), copy.path(name));
        fakes.dialogs.calls.clear();
        // The same file is chosen every time, even where the filter excludes it: the choice gives
        // the folder, the filter entry decides what is processed.
        fakes.dialogs.chosen.push_back(copy.path("a.png"));
        fakes.dialogs.filterChosen = c.entry;
        fakes.prompts.answers.push_back(PromptAnswer::Yes);
        form->ChooseBatchFiles();
        ASSERT_EQ(fakes.dialogs.calls.size(), 1u);
        const QStringList entries = fakes.dialogs.calls[0].filter.split(";;");
        EXPECT_EQ(entries.value(0), QStringLiteral("Images (*.bmp *.gif *.jpg *.jpeg *.png)"));
        EXPECT_EQ(entries.value(4), QStringLiteral("PNG Images (*.png)"));
        QStringList processed;
        // Output names keep the whole source name: "b.jpeg_batch3.bmp" loses its last 11
        // characters and gives "b.jpeg".
        for (const QString& name : QDir(copy.dir.path()).entryList({"*_batch3.bmp"}, QDir::Files, QDir::Name))
            processed << name.left(name.size() - QStringLiteral("_batch3.bmp").size());
        EXPECT_EQ(processed, c.processed) << c.entry;
    }
}

TEST_F(ScriptPictures, ASavedScriptNamedWithoutAnExtensionGetsTheScriptsOne)
{
    start();
    const struct {
        QString typed, written;
    } cases[] = {
        {script("mylecture"), script("mylecture.ftscr")},
        {script("week2.FTSCR"), script("week2.FTSCR")},
        {script("notes.txt"), script("notes.txt")},   // an extension of its own is kept
    };
    // An existing script extension in capitals counts as one, so "week2.FTSCR" gains no second
    // extension.
    for (const auto& c : cases) {
        fakes.dialogs.chosen.push_back(c.typed);
        form->itmSCR_Click(ScriptsItem::Save);
        EXPECT_TRUE(readText(c.written).startsWith("TITLE\t")) << c.written.toStdString();
    }
    // The bare name must not be written as well.
    EXPECT_FALSE(QFileInfo::exists(script("mylecture")));
}

TEST_F(ScriptPictures, EveryDemonstrationLeavesItsTitleInTheStatusLine)
{
    start();
    for (const QString& name : QDir(paths.ScriptFolder).entryList({"*.ftscr"})) {
        QString title;
        // Skips the 6 characters of "TITLE" and its tab; with several such lines the last one
        // wins. A title "One, two" is expected as "One. two".
        for (const QString& line : readText(script(name)).split("\r\n"))
            if (line.startsWith("TITLE\t")) title = line.mid(6).replace(',', '.');   // as the reader shows it
        ASSERT_FALSE(title.isEmpty()) << name.toStdString();
        form->ReadScript(script(name));
        EXPECT_EQ(form->statusLine().lbSTB[2]->text(), title) << name.toStdString();
    }
    // Makes sure the titles checked above include one with ">" and "-" in it.
    EXPECT_TRUE(readText(script("PhaseSwap-Demo.ftscr")).contains("TITLE\tNow choose Options > 1 - Swap Phase Sets"));
}
