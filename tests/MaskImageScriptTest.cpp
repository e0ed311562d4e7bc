// A painted mask with scripts: saved as a mask picture beside the script
// and replayed to the same panels, in the exit script too, and a missing or
// bad mask picture reported with the row left as it was.
#include "automation/MaskImageScript.h"
#include "platform/PanelWidget.h"
#include "support/TestRow.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

namespace {

// Drives a started window with simulated mouse strokes and script files, then compares the engine
// rows, panels, files and prompts that result. The fixture adds a stroke, a script writer and a
// demo picture path to the shared window setup; the window is reached through form and its
// messages through fakes. A row must have PaintMask chosen before a stroke, because the stroke
// itself sends nothing but mouse events. The final test needs no window and checks the conversion
// between picture and mask in both directions.
class MaskImageScript : public StartedWindowFixture {
protected:
    // A left stroke on a spectrum panel (the panel has a 1-pixel frame).
    void stroke(int panel, QPoint from, QPoint to)
    {
        // Positions are picture pixels, so (100, 60) is pressed at widget point (101, 61). Press,
        // move and release go to the same panel in this order to make one stroke.
        QTest::mousePress(form->panelView(panel), Qt::LeftButton, {}, from + QPoint(1, 1));
        QTest::mouseMove(form->panelView(panel), to + QPoint(1, 1));
        QTest::mouseRelease(form->panelView(panel), Qt::LeftButton, {}, to + QPoint(1, 1));
    }
    QString writeScript(const QString& name, const QString& text) const
    {
        const QString path = home.filePath(name);
        QFile file(path);
        // Fatal gtest assertions cannot be used in a function that returns a value, so a failed
        // open is told by an empty path.
        if (!file.open(QIODevice::WriteOnly)) return QString();
        // The QFile closes as it leaves scope, so the text is on disk before the caller passes the
        // path on.
        file.write(text.toLocal8Bit());
        return path;
    }
    QString demoImage() const { return paths.ImageFolder + QStringLiteral("Pellam-Image1.jpg"); }
};

} // namespace

TEST_F(MaskImageScript, ASavedScriptKeepsThePaintingBesideItAndReplaysTheSamePanels)
{
    form->mnuFT1a_Click(SpectrumItem::PaintMask);
    stroke(2, {100, 60}, {140, 90});
    form->mnuFT2a_Click(SpectrumItem::PaintMask);   // chosen, but nothing painted
    const PaintedMask painting = form->cImg1().paintedMask;
    // copy() detaches the pixels, so these references stay as they are while the panels are
    // redrawn below.
    const QImage reconstruction1 = form->pb3().image().copy(), reconstruction2 = form->pb6().image().copy();
    const QString path = home.filePath(QStringLiteral("lesson 1.ftscr"));
    form->WriteScript(path, QStringLiteral("Painted"));

    const QString text = readText(path);
    // Both rows have PaintMask chosen, yet one line is expected: a row with an empty mask writes
    // neither a line nor a picture.
    EXPECT_EQ(text.count(QStringLiteral("MASKIMAGE")), 1) << text.toStdString();
    // The picture's name comes from the script's, with the space turned into an underscore and the
    // row number at the end. Standing before BOTTOM, the line belongs to the first row.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nMASKIMAGE\tlesson_1_mask1.png\r\nBOTTOM\r\n"))) << text.toStdString();
    const QImage picture(home.filePath(QStringLiteral("lesson_1_mask1.png")));
    ASSERT_EQ(picture.size(), QSize(256, 256));
    EXPECT_EQ(qGray(picture.pixel(100, 60)), 0);
    // The partner of the stroke's start: (254 - 100, 254 - 60) = (154, 194). Erased positions are
    // black and the rest, such as (10, 10), white.
    EXPECT_EQ(qGray(picture.pixel(154, 194)), 0);
    EXPECT_EQ(qGray(picture.pixel(10, 10)), 255);
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("lesson_1_mask2.png"))));

    form->mnuFT1a_Click(SpectrumItem::LowPass);
    // Without a visible change here, the comparisons after the replay would pass even if the
    // script did nothing.
    ASSERT_NE(form->pb3().image(), reconstruction1);
    EXPECT_TRUE(form->ReadScript(path));
    EXPECT_TRUE(fakes.prompts.messages.empty()) << fakes.prompts.texts().join('\n').toStdString();
    EXPECT_TRUE(form->cImg1().FilterPainted);
    EXPECT_TRUE(form->mnuFT1a()[SpectrumItem::PaintMask]->isChecked());
    EXPECT_EQ(form->cImg1().paintedMask, painting);
    EXPECT_EQ(form->pb3().image(), reconstruction1);
    EXPECT_EQ(form->pb6().image(), reconstruction2);
    EXPECT_FALSE(form->cImg2().FilterOn);   // nothing painted, nothing recorded
    // (120, 75) is the midpoint of the stroke from (100, 60) to (140, 90), so the shading must
    // cover the line between the mouse positions too.
    EXPECT_NE(qAlpha(form->panelView(2)->shading.pixel(120, 75)), 0);
    EXPECT_EQ(form->statusLine().lbSTB[2]->text(), QStringLiteral("Painted"));
}

TEST_F(MaskImageScript, TheExitScriptRecordsThePaintingAndTheNextStartBringsItBack)
{
    form->mnuFT2a_Click(SpectrumItem::PaintMask);
    stroke(5, {30, 200}, {60, 200});
    const PaintedMask painting = form->cImg2().paintedMask;
    const QImage reconstruction = form->pb6().image().copy();
    // Closing the window is what writes last.ftscr and its mask picture, so the painting has to be
    // finished and its references taken before this.
    form->close();
    const QString exitScript = readText(script(QStringLiteral("last.ftscr")));
    EXPECT_TRUE(exitScript.endsWith(QStringLiteral("MASKIMAGE\tlast_mask2.png\r\n"))) << exitScript.toStdString();
    EXPECT_TRUE(QFileInfo::exists(script(QStringLiteral("last_mask2.png"))));

    // The old window is destroyed first, so the mask found after the new start can come from the
    // files alone.
    form.reset();
    start(true, script(QStringLiteral("last.ftscr")));
    EXPECT_EQ(form->cImg2().paintedMask, painting);
    EXPECT_EQ(form->pb6().image(), reconstruction);
    EXPECT_FALSE(form->cImg1().FilterPainted);
}

TEST_F(MaskImageScript, AMissingOrBadMaskPictureIsReportedAndTheRowKeepsItsFilter)
{
    const QString text = QStringLiteral("I am no picture");
    QFile notAPicture(home.filePath(QStringLiteral("text.png")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly) && notAPicture.write(text.toLatin1()) > 0);
    notAPicture.close();
    // A readable picture of the wrong size, to tell the size check apart from the failure to read
    // a picture at all.
    ASSERT_TRUE(TestRow::picture([](int, int) { return 0; }, 100, 100).save(home.filePath(QStringLiteral("small.png"))));
    // Each message is the expected beginning of the prompt, not its whole text. The paths in them
    // show that a bare name is looked up in the script's folder.
    const struct {
        QString argument;
        QString message;
    } cases[] = {
        {QStringLiteral("missing.png"), QStringLiteral("File not found:\r\n") + home.filePath(QStringLiteral("missing.png"))},
        {QStringLiteral("text.png"), QStringLiteral("Not a mask picture:\r\n") + home.filePath(QStringLiteral("text.png"))},
        {QStringLiteral("small.png"), QStringLiteral("Not a mask picture:\r\n") + home.filePath(QStringLiteral("small.png")) +
                                          QStringLiteral("\r\na mask picture is 256 x 256 pixels, this one 100 x 100")},
        {QStringLiteral("a\x01.png"), QStringLiteral("The name of a mask picture cannot hold control characters.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        // The prompts gather over the loop, so without clearing them the count of 1 below would
        // fail from the second case on.
        fakes.prompts.messages.clear();
        // LOWPASS comes before the bad line, to give the row a filter to keep, and TITLE after it,
        // to show that reading goes on although ReadScript returns false.
        const QString path = writeScript(QStringLiteral("bad.ftscr"), QStringLiteral("LOAD1\t") + demoImage() +
                                                                          QStringLiteral("\r\nLOWPASS\t30\r\nMASKIMAGE\t") +
                                                                          c.argument + QStringLiteral("\r\nTITLE\tread on\r\n"));
        EXPECT_FALSE(form->ReadScript(path));
        ASSERT_EQ(fakes.prompts.messages.size(), 1u);
        EXPECT_TRUE(fakes.prompts.messages[0].text.startsWith(c.message)) << fakes.prompts.messages[0].text.toStdString();
        EXPECT_EQ(fakes.prompts.messages[0].title, QStringLiteral("Script Error"));
        EXPECT_TRUE(form->cImg1().FilterLowPass);
        EXPECT_FALSE(form->cImg1().FilterPainted);
        EXPECT_TRUE(form->mnuFT1a()[SpectrumItem::LowPass]->isChecked());
        EXPECT_EQ(form->statusLine().lbSTB[2]->text(), QStringLiteral("read on"));
    }
}

TEST(MaskPicture, AHandMadePictureGivesEachErasedPositionItsPartner)
{
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(10, 20, qRgb(40, 40, 40));
    picture.setPixel(127, 127, qRgb(0, 0, 0));
    // A weighted grey such as qGray would make this 188 and leave the position unerased; the
    // lowest byte, 127, counts as dark enough.
    picture.setPixel(30, 30, qRgb(200, 200, 127));   // the grey level is the lowest byte
    QString reason;
    const std::optional<PaintedMask> mask = paintedMaskOf(picture, reason);
    ASSERT_TRUE(mask) << reason.toStdString();
    // Two pairs and one single: (127, 127) is its own partner, as 254 - 127 = 127, so three dark
    // pixels give 2 + 1 + 2 = 5.
    EXPECT_EQ(mask->count(), 5);
    EXPECT_TRUE(mask->erased(10, 20) && mask->erased(244, 234));
    EXPECT_TRUE(mask->erased(127, 127));
    EXPECT_TRUE(mask->erased(30, 30) && mask->erased(224, 224));

    const QImage back = maskPictureOf(*mask);
    EXPECT_EQ(back.format(), QImage::Format_Grayscale8);
    // An empty optional never equals a mask, so this also fails if the picture is refused on the
    // way back.
    EXPECT_EQ(paintedMaskOf(back, reason), mask);
}
