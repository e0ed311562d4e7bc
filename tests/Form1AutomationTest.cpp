// Scripts, the exit script and batch runs through the real window.
#include "automation/BatchRun.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/automation/WindowAutomation.h"

#include "support/TempFolder.h"
#include "support/TestRow.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <cmath>

namespace {

class Automation : public WindowFixture {
protected:
    // The fake prompts record what the window would have shown. Only messages that speak of an
    // error are picked out, so questions and notices do not fail a test that expects none.
    QStringList errorMessages() const
    {
        QStringList errors;
        for (const auto& m : fakes.prompts.messages)
            if (m.text.contains(QLatin1String("Error")) || m.title == QLatin1String("Script Error")) errors << m.text;
        return errors;
    }
};

// Mean distance between a row's reconstruction and a picture, in grey levels. Every fourth
// position in both directions is sampled, which makes 64 * 64 values; the low byte of a pixel
// serves as its grey level.
double meanDifference(const clComplexImage& a, const PictureSurface& source)
{
    double sum = 0;
    for (int x = 0; x < 256; x += 4)
        for (int y = 0; y < 256; y += 4) sum += std::fabs(a.recon()(x, y).Re - (source.pixel(x, y) & 0xFF));
    return sum / (64 * 64);
}

} // namespace

TEST_F(Automation, AStartScriptRunsInsteadOfTheDemonstrationImages)
{
    // The path is quoted here and bare in the exit script test below; the start accepts both.
    start(true, QStringLiteral("\"") + script("Lowpass-Demo.ftscr") + QStringLiteral("\""));
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    EXPECT_TRUE(form->cImg1().FilterLowPass);
    // The row's filter circle makes a whole radius r into r + 0.5.
    EXPECT_EQ(form->cImg1().FilterRadius, 20.5f);
    EXPECT_EQ(form->cImg2().FilterRadius, 40.5f);
    EXPECT_EQ(form->pb3().tag, "!");
    // Computing the rows writes their filters into the status field; the
    // title is shown again after them.
    EXPECT_EQ(form->statusLine().lbSTB[2]->text(), QStringLiteral("Low-pass filters of radius 20 and 40"));
}

TEST_F(Automation, EveryDemonstrationScriptRunsWithoutAnErrorMessage)
{
    start();
    for (const QString& name : QDir(paths.ScriptFolder).entryList({"*.ftscr"})) {
        // Emptied for each script, so that a message is charged to the script that caused it. All
        // scripts run in the same window and must cope with the state the one before left.
        fakes.prompts.messages.clear();
        form->ReadScript(script(name));
        EXPECT_TRUE(errorMessages().isEmpty()) << name.toStdString() << ": " << errorMessages().join('\n').toStdString();
        EXPECT_EQ(form->pb3().tag, "!") << name.toStdString();
    }
}

TEST_F(Automation, ConvolutionDemonstrationUndoesItsConvolution)
{
    start();
    form->ReadScript(script("Convolution-Demo.ftscr"));
    // Row 1 holds the blurred image, row 2 the product divided by the kernel:
    // the sharp source of row 1 again.
    EXPECT_LT(meanDifference(form->cImg2(), form->pb1()), 1.0);
    // Row 1 must differ from the source, otherwise nothing was blurred and the match of row 2
    // would prove nothing.
    EXPECT_GT(meanDifference(form->cImg1(), form->pb1()), 1.0);
    EXPECT_EQ(form->cImg1().MaskCount, 0);
}

TEST_F(Automation, MaskDemonstrationReadsItsMaskFile)
{
    start();
    form->ReadScript(script("Masks-Demo.ftscr"));
    // Four masks is also what Masks-Demo.FTMSK gives when it is dropped on a row, in a test
    // further down.
    EXPECT_EQ(form->cImg1().MaskCount, 4);
    EXPECT_EQ(form->cImg2().MaskCount, 2);
    EXPECT_TRUE(form->cImg1().FilterCustom);
}

TEST_F(Automation, ClosingWritesTheSettingsAndAnExitScriptThatReplays)
{
    start();
    form->ReadScript(script("Highpass-Demo.ftscr"));
    // Panel 2 is the spectrum of row 1: the exit script records it as INVERT2, and the engine of
    // that row answers for it in GetInvert(1).
    form->SetPanelInvert(2, true);
    form->mnuFT1a()[SpectrumItem::Invert]->setChecked(true);
    form->close();
    const QString exitScript = readText(script("last.ftscr"));
    // Row 1 is written first, then BOTTOM, then row 2 with the same kinds of command.
    EXPECT_TRUE(exitScript.startsWith("TITLE\tLast Images\r\nLOAD1\t" + paths.ImageFolder + "Pellam-Image1.jpg\r\n"
                                      "HIGHPASS\t6\r\nINVERT2\r\nBOTTOM\r\nLOAD1\t"))
        << exitScript.toStdString();
    // The radius is written as the whole number 20 and becomes 20.5 when read, so replaying the
    // script does not make the circle grow from one start to the next.
    EXPECT_TRUE(exitScript.endsWith("HIGHPASS\t20\r\n"));
    EXPECT_TRUE(fakes.settings.writes.last().startsWith("PATH="));

    // The next start with the exit script on its command line restores both rows.
    const QImage spectrum = form->pb2().image();
    // The old window goes before the new one starts, so whatever comes back can come only from the
    // files. The spectrum picture was copied above for that reason.
    form.reset();
    start(true, script("last.ftscr"));
    EXPECT_TRUE(form->cImg1().FilterHighPass);
    EXPECT_EQ(form->cImg2().FilterRadius, 20.5f);
    EXPECT_TRUE(form->cImg1().GetInvert(1));
    EXPECT_EQ(form->pb2().image(), spectrum);
}

TEST_F(Automation, RecordingARowWithoutAFileSavesItsPicture)
{
    start();
    form->NewPanelImage(1);
    form->cImg1().FileName.clear();   // a picture that came from no file
    form->pb1().fillBox(60, 60, 120, 200, 0xFFFFFF);
    form->mnuFT1a_Click(SpectrumItem::Transform);   // transform the drawing
    ASSERT_EQ(form->pb1().tag, "!");
    // With an empty title the script takes its own file name as the title.
    form->WriteScript(script("drawn.ftscr"), QString());
    const QString text = readText(script("drawn.ftscr"));
    EXPECT_TRUE(text.startsWith("TITLE\tdrawn.ftscr\r\nLOAD1\t" + paths.ImageFolder)) << text.toStdString();
    // Writing the script has given the row a file name: its picture now lies in the image folder,
    // and LOAD1 can refer to it.
    const QString saved = QString::fromStdString(form->cImg1().FileName);
    EXPECT_TRUE(saved.endsWith("t.bmp"));
    EXPECT_TRUE(QFileInfo::exists(saved));

    const QImage recon = form->pb3().image();
    form->ReadScript(script("drawn.ftscr"));
    // A BMP keeps every pixel, so the replay must give the same reconstruction exactly.
    EXPECT_EQ(form->pb3().image(), recon);
}

TEST_F(Automation, BatchStopsAfterTheImageDuringWhichEscWasPressed)
{
    start();
    TempFolder pictures;
    // notes.txt holds a real PNG picture and still is not counted among the 3 files: the batch
    // goes by the extension, not by the content. Its format has to be given because the name does
    // not tell it.
    for (const char* name : {"a.jpg", "b.bmp", "c.bmp", "notes.txt"})
        pictures.save(name, TestRow::picture([](int x, int y) { return (x * y) % 256; }, 300, 200),
                      QString(name).endsWith(".txt") ? "PNG" : nullptr);
    const QString folder = pictures.dir.path() + "/";
    // Called while image 1 is under way. The request takes effect only between images: a.jpg gets
    // all its three files, b.bmp none.
    form->batch().progress = [this](int number, int, const QString&) {
        if (number == 1) form->automation().StopRequested = true;   // Esc while the first image is processed
    };
    const QString captions[] = {form->fr1()->caption(), form->fr2()->caption(), form->fr3()->caption()};
    fakes.prompts.messages.clear();
    // Queued beforehand, because RunBatch asks its question before it does anything else.
    fakes.prompts.answers.push_back(PromptAnswer::Yes);
    EXPECT_EQ(form->RunBatch(folder), 1);
    EXPECT_EQ(fakes.prompts.messages.front().text,
              QStringLiteral("Start creating FT images for 3 files? \r\n\r\n(interrupt with ESC key)"));
    EXPECT_EQ(fakes.prompts.messages.back().text, QStringLiteral("1 images processed."));
    // 772 is 3 * 256 + 4 and 258 is 256 + 2, whatever the 300 by 200 size of the source.
    EXPECT_EQ(QImage(folder + "a.jpg_batch3.bmp").size(), QSize(772, 258));
    EXPECT_TRUE(QFileInfo::exists(folder + "a.jpg_batch1.bmp"));
    EXPECT_TRUE(QFileInfo::exists(folder + "a.jpg_batch2.bmp"));
    EXPECT_FALSE(QFileInfo::exists(folder + "b.bmp_batch1.bmp"));
    EXPECT_EQ(form->fr1()->caption(), captions[0]);
    EXPECT_EQ(form->fr3()->caption(), captions[2]);
    // The batch has to put back what it changed for its own use; a stop request left standing
    // would be there for the next run too.
    EXPECT_FALSE(form->cImg1().NoAutoInverse);
    EXPECT_FALSE(form->automation().StopRequested);
    EXPECT_EQ(fakes.shell.opened.last(), paths.ImageFolder);

    // Refusing the question returns 0 and leaves the panel's picture alone.
    fakes.prompts.answers.push_back(PromptAnswer::No);
    const QImage before = form->pb1().image();
    EXPECT_EQ(form->RunBatch(folder), 0);
    EXPECT_EQ(form->pb1().image(), before);
}

TEST_F(Automation, DroppedScriptsRunAndDroppedMaskFilesGiveTheRowTheirMasks)
{
    start();
    form->DropPanelFiles(4, {script("Lowpass-Demo.ftscr")});
    EXPECT_TRUE(form->cImg2().FilterLowPass);
    // The extension decides what a dropped file does. The script before this set filters for both
    // rows; the mask file replaces that of row 2 alone, the row of panel 4.
    form->DropPanelFiles(4, {script("Masks-Demo.FTMSK")});
    EXPECT_TRUE(form->cImg2().FilterCustom);
    EXPECT_EQ(form->cImg2().MaskCount, 4);
    EXPECT_FALSE(form->cImg1().FilterCustom);
}

TEST_F(Automation, ScriptsMenuCancelledDialogsChangeNothing)
{
    start();
    const QImage before = form->pb1().image();
    // No answers are queued, so each file dialog counts as cancelled. The calls are recorded in
    // this order: 0 is Load, 1 is Save, 2 is Edit.
    for (ScriptsItem item : {ScriptsItem::Load, ScriptsItem::Save, ScriptsItem::Edit}) form->itmSCR_Click(item);
    EXPECT_EQ(fakes.dialogs.calls.size(), 3u);
    EXPECT_EQ(fakes.dialogs.calls[0].filter, QStringLiteral("Orbisk Script Files (*.ftscr)"));
    EXPECT_EQ(fakes.dialogs.calls[1].folder, paths.ScriptFolder);
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
    EXPECT_EQ(form->pb1().image(), before);
}

TEST_F(Automation, ADroppedPictureNamedWithLineBreaksCannotInjectCommandsIntoTheExitScript)
{
    start();
    const QString demo = paths.ImageFolder + "Blur-Kernel.bmp";
    const QByteArray demoBefore = readText(demo).toLocal8Bit();
    // A picture whose name carries commands that would overwrite a
    // demonstration picture and close the window.
    const QString name = home.filePath("a.bmp\r\nSAVE1\tBlur-Kernel.bmp\r\nEXIT\r\nx.bmp");
    ASSERT_TRUE(TestRow::picture([](int x, int) { return x; }).save(name, "BMP"));
    form->DropPanelFiles(1, {name});
    // The window keeps the name as it is, line breaks included; only the writing of the script
    // deals with it.
    ASSERT_EQ(form->cImg1().FileName, name.toStdString());
    form->close();

    const QString exitScript = readText(script("last.ftscr"));
    // A script is read line by line, so this name cannot stand in a LOAD1 line. The picture is
    // saved as last1.bmp and the script names that file.
    EXPECT_TRUE(exitScript.startsWith("TITLE\tLast Images\r\nLOAD1\t" + paths.ImageFolder + "last1.bmp\r\nBOTTOM\r\n"))
        << exitScript.toStdString();
    EXPECT_FALSE(exitScript.contains("SAVE1")) << exitScript.toStdString();
    form.reset();
    start(true, script("last.ftscr"));
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    EXPECT_EQ(form->cImg1().FileName, (paths.ImageFolder + "last1.bmp").toStdString());
    EXPECT_EQ(readText(demo).toLocal8Bit(), demoBefore);
    // The painted picture is converted first, since QImage also takes the pixel format into
    // account when comparing.
    EXPECT_EQ(form->pb1().image(), TestRow::picture([](int x, int) { return x; }).convertToFormat(QImage::Format_RGB32));
}
