// Pictures in and out of a row through the real window: load by path and by
// dialog, reload, paste, copy, save and drop, with their failure cases.
#include "platform/PanelWidget.h"
#include "platform/PictureFile.h"
#include "support/FileSizeLimit.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QUrl>


namespace {

// A 640 x 480 photograph-like picture: a diagonal gradient with a bright box.
QImage landscapePicture()
{
    // The sides are unequal, so fitting the picture onto a 256 x 256 panel shrinks them by
    // different factors, 2.5 across and 1.875 down. Swapped or equal factors would give another
    // picture.
    QImage picture(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const int g = (x / 3 + y / 2) % 256;
            picture.setPixel(x, y, qRgb(g, g, g));
        }
    for (int y = 100; y < 200; ++y)
        for (int x = 300; x < 500; ++x) picture.setPixel(x, y, qRgb(250, 250, 250));
    return picture;
}

QImage pictureOf(const PictureSurface& surface)
{
    // copy() detaches the pixels, so later drawing on the panel cannot change a picture kept for
    // comparison.
    return surface.shown().copy();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper, and the calling test goes on. The file is closed,
    // and its bytes written out, when QFile goes out of scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A bitmap header that claims 20,000 x 20,000 pixels and holds none.
QByteArray enormousBitmapHeader()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Bitmap headers are little-endian, while QDataStream writes big-endian unless told otherwise.
    // writeRawData puts down the two letters without a length in front of them.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The file header gives the size, 54 + 100 = 154 bytes, and the start of the pixels after 14 +
    // 40 = 54 header bytes. The next statement gives the width, the height, one plane and 24 bits
    // per pixel, which would need 1.2 billion bytes.
    out << quint32(54 + 100) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(20000) << qint32(20000) << quint16(1) << quint16(24) << quint32(0)
        << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    bytes.append(100, '\0');
    return bytes;
}

// Both events only point at the data, which lives in this function. They are sent, not posted, so
// the panel has dealt with them before it goes away. An empty list of paths makes a drop without
// files.
void dropFiles(PanelWidget* target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    // As from the desktop: the drag enters the panel, then drops.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

class Pictures : public WindowFixture {
protected:
    void SetUp() override
    {
        start();
        fakes.prompts.messages.clear();
        // Written anew before each test, so a test may delete or replace it. The blank in the name
        // checks that paths and titles come through whole.
        jpeg = home.filePath(QStringLiteral("wide photo.jpg"));
        ASSERT_TRUE(landscapePicture().save(jpeg, "JPEG", 90));
    }

    // What a row shows and holds, to see that a failure changed nothing.
    struct RowState {
        QImage source, spectrum, reconstruction;
        std::string fileName;
        int masks;
        // Compares every member, the pictures pixel by pixel, so one changed pixel in any of the
        // three panels counts as a change.
        bool operator==(const RowState&) const = default;
    };
    // Takes the number of the row's source panel, 1 or 4; the spectrum and the reconstruction are
    // the two panels after it.
    RowState row(int first)
    {
        clComplexImage& e = form->rowEngine(first);
        return {pictureOf(form->panel(first)), pictureOf(form->panel(first + 1)), pictureOf(form->panel(first + 2)),
                e.FileName, e.MaskCount};
    }

    QString jpeg;
};

} // namespace

TEST_F(Pictures, LoadingALargeJpegSqueezesItOntoTheSourcePanelAndRecomputesTheRow)
{
    Form1& w = *form;
    // Gives the row a mask, which loading by path must clear. Reloading and dropping keep theirs,
    // as later tests check.
    w.cImg1().SetFilterFT(4);
    w.cImg1().AddMask(10, 10, 20, 20);
    const QImage spectrumBefore = pictureOf(w.pb2());
    w.LoadPanelImage(1, jpeg);

    // JPEG loses detail, so the expected picture is made from the file as it reads back, not from
    // landscapePicture().
    const QImage expected = squeezePicture(readPictureFile(jpeg).picture, 256, 256);
    EXPECT_EQ(pictureOf(w.pb1()), expected);
    EXPECT_EQ(w.cImg1().FileName, jpeg.toStdString());
    EXPECT_EQ(w.cImg1().FileTitle, "wide photo.jpg");
    EXPECT_EQ(w.cImg1().MaskCount, 0);
    EXPECT_NE(pictureOf(w.pb2()), spectrumBefore);
    EXPECT_EQ(w.pb2().tag, "!");
    // The spectrum is that of the squeezed picture: the zero frequency holds its sum.
    double sum = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) sum += qBlue(expected.pixel(x, y));
    // The tolerance is relative, because the sum is large: a mean grey of 128 gives 65,536 * 128,
    // about 8.4 million, and an allowed difference of about 84.
    EXPECT_NEAR(w.cImg1().spectrum()(0, 0).Re, sum, sum * 1e-5);
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

TEST_F(Pictures, AnyPanelOtherThanOneLoadsIntoRowTwo)
{
    const RowState first = row(1);
    // Panel 5 is row 2's spectrum, yet the picture goes to that row's source; row 1 must keep all
    // it had.
    form->LoadPanelImage(5, jpeg);
    EXPECT_EQ(row(1), first);
    EXPECT_EQ(form->cImg2().FileName, jpeg.toStdString());
}

TEST_F(Pictures, LoadingByDialogStartsInTheImageFolderAndCancellingChangesNothing)
{
    const RowState before = row(4);
    // An empty path asks for a file by dialog. No answer is waiting in the fake dialog, which
    // counts as cancelling.
    form->LoadPanelImage(4, QString());
    ASSERT_EQ(fakes.dialogs.calls.size(), 1u);
    const FakeDialogs::Call& call = fakes.dialogs.calls[0];
    EXPECT_FALSE(call.save);
    EXPECT_EQ(call.folder, paths.ImageFolder);
    EXPECT_TRUE(call.fileName.isEmpty());
    EXPECT_EQ(call.filter, QStringLiteral("Images (*.bmp *.gif *.jpg *.jpeg *.png)"));
    EXPECT_EQ(row(4), before);

    // With an answer waiting, the same call loads the chosen file.
    fakes.dialogs.chosen.push_back(jpeg);
    form->LoadPanelImage(4, QString());
    EXPECT_EQ(form->cImg2().FileName, jpeg.toStdString());
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

// Each failure says which file and why, by load and by drop alike.
TEST_F(Pictures, AFileThatCannotBeReadSaysSoAndLeavesTheRowAsItWas)
{
    const QString text = home.filePath(QStringLiteral("notes.jpg"));
    writeBytes(text, "these are words, not a picture");
    QFile demo(paths.ImageFolder + "Pellam-Image1.jpg");
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QString truncated = home.filePath(QStringLiteral("cut.jpg"));
    // The first 6000 bytes of a real photograph: it starts like a picture and then breaks off,
    // unlike the text file, which never looks like one.
    writeBytes(truncated, demo.readAll().left(6000));
    const QString enormous = home.filePath(QStringLiteral("huge.bmp"));
    writeBytes(enormous, enormousBitmapHeader());
    const QString empty = home.filePath(QStringLiteral("empty.gif"));
    writeBytes(empty, "");

    form->cImg1().SetFilterFT(4);
    // With a mask in place, the comparison also catches a load that clears the masks before it
    // knows that the file can be read.
    form->cImg1().AddMask(1, 2, 3, 4);
    const RowState before = row(1);
    for (const QString& path : {text, truncated, enormous, empty, home.filePath(QStringLiteral("missing.jpg")),
                                home.path()}) {
        SCOPED_TRACE(path.toStdString());
        // The reason is taken from the reader itself, so the test checks that it is passed on,
        // whatever its wording.
        const QString said = QStringLiteral("Error: ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                             readPictureFile(path).error;
        fakes.prompts.messages.clear();
        form->LoadPanelImage(1, path);
        EXPECT_EQ(row(1), before);
        ASSERT_EQ(fakes.prompts.messages.size(), 1u);
        EXPECT_EQ(fakes.prompts.messages[0].text, said);

        // The same file by drop must give the same message and leave the row just as untouched.
        fakes.prompts.messages.clear();
        dropFiles(form->panelView(1), {path});
        EXPECT_EQ(row(1), before);
        if (path == home.path()) {   // not named as a picture: not taken
            EXPECT_TRUE(fakes.prompts.messages.empty());
            continue;
        }
        ASSERT_EQ(fakes.prompts.messages.size(), 1u);
        EXPECT_EQ(fakes.prompts.messages[0].text, said);
    }
}

TEST_F(Pictures, AFileOfAnotherFormatUnderAPictureNameLoadsByItsContent)
{
    const QString disguised = home.filePath(QStringLiteral("really a bitmap.jpg"));
    // Bitmap data under a .jpg name. A bitmap loses nothing, so the panel can be compared with the
    // drawn picture directly.
    ASSERT_TRUE(landscapePicture().save(disguised, "BMP"));
    form->LoadPanelImage(1, disguised);
    EXPECT_EQ(pictureOf(form->pb1()), squeezePicture(landscapePicture(), 256, 256));
}

TEST_F(Pictures, ReloadRepaintsTheRowsFileKeepingMasksAndInversion)
{
    Form1& w = *form;
    w.LoadPanelImage(1, jpeg);
    const QImage loaded = pictureOf(w.pb1());
    w.pb1().fillBox(0, 0, 100, 100, 0xFFFFFF);   // drawn over
    w.cImg1().SetFilterFT(4);
    w.cImg1().AddMask(5, 5, 9, 9);
    // Reloading goes by row, so panel 2 here and panel 3 below both read row 1's file again into
    // its source panel.
    w.ReloadPanelImage(2);
    EXPECT_EQ(pictureOf(w.pb1()), loaded);
    EXPECT_EQ(w.cImg1().MaskCount, 1);
    EXPECT_EQ(w.pb3().tag, "!");

    w.cImg1().SetInvert(0, true);
    w.ReloadPanelImage(3);
    // The expected picture is the plain one inverted once: the reload starts from the file and
    // applies the row's inversion to it.
    QImage inverted = loaded;
    inverted.invertPixels();
    EXPECT_EQ(pictureOf(w.pb1()), inverted);

    // A file that is gone leaves everything as it was.
    QFile::remove(jpeg);
    const RowState before = row(1);
    w.ReloadPanelImage(1);
    EXPECT_EQ(row(1), before);
}

TEST_F(Pictures, PastingWithoutAPictureSaysSoAndChangesNothing)
{
    // Both rows are recorded, since text on the clipboard is tried on row 1 and an empty clipboard
    // on row 2. Each try must give one message of its own.
    const RowState one = row(1), two = row(4);
    fakes.clipboard.setText(QStringLiteral("some text"));
    form->PastePanelImage(1);
    fakes.clipboard.clear();
    form->PastePanelImage(6);
    ASSERT_EQ(fakes.prompts.messages.size(), 2u);
    for (const auto& m : fakes.prompts.messages) {
        EXPECT_EQ(m.text, QStringLiteral("No Image Data on Clipboard"));
        EXPECT_EQ(m.icon, PromptIcon::Exclamation);
        EXPECT_EQ(m.title, QStringLiteral("Orbisk"));
    }
    EXPECT_EQ(row(1), one);
    EXPECT_EQ(row(4), two);
}

TEST_F(Pictures, PasteGoesThroughAPrivateFileThatReloadReadsAgain)
{
    Form1& w = *form;
    w.cImg2().SetFilterFT(4);
    // Pasting counts as a new picture, so this mask must be gone afterwards, as with a load by
    // path.
    w.cImg2().AddMask(5, 5, 9, 9);
    fakes.clipboard.setPicture(landscapePicture());
    w.PastePanelImage(5);
    const QImage pasted = pictureOf(w.pb4());
    EXPECT_EQ(pasted, squeezePicture(landscapePicture(), 256, 256));
    EXPECT_EQ(w.cImg2().MaskCount, 0);
    const QString pasteFile = QString::fromStdString(w.cImg2().FileName);
    EXPECT_EQ(pasteFile, w.PasteFilePath());
    EXPECT_EQ(QFileInfo(pasteFile).fileName(), QStringLiteral("clipboard.bmp"));
    // In Qt's permission flags the last two hexadecimal digits are those of the group and of
    // others, so the folder must grant neither of them anything.
    EXPECT_EQ(QFileInfo(QFileInfo(pasteFile).path()).permissions() & 0x0077, 0);   // nobody else may look in
    EXPECT_TRUE(fakes.prompts.messages.empty());

    // The clipboard now holds another picture and the panel is painted over, so the pasted picture
    // can only come back from the file.
    fakes.clipboard.setPicture(QImage(50, 50, QImage::Format_RGB32));
    w.pb4().fillBox(0, 0, 255, 255, 0);
    w.ReloadPanelImage(4);
    EXPECT_EQ(pictureOf(w.pb4()), pasted);
}

TEST_F(Pictures, CopyPutsThePanelAsShownOnTheClipboardAndAlwaysBeeps)
{
    Form1& w = *form;
    w.CopyPanelImage(3);
    EXPECT_EQ(fakes.clipboard.picture(), pictureOf(w.pb3()));
    // The inversion changes what the panel shows, and the copy must follow that.
    w.pb1().invertColours();
    w.CopyPanelImage(1);
    EXPECT_EQ(fakes.clipboard.picture(), pictureOf(w.pb1()));
    EXPECT_EQ(fakes.clipboard.picture().size(), QSize(256, 256));
    EXPECT_EQ(fakes.prompts.beeps, 2);

    // There is no panel 7. The clipboard is still emptied, so the earlier copy is gone, and the
    // beep sounds all the same.
    w.CopyPanelImage(7);
    EXPECT_FALSE(fakes.clipboard.hasPicture());   // emptied, nothing put on it
    EXPECT_EQ(fakes.prompts.beeps, 3);
}

TEST_F(Pictures, SavingWritesABitmapUnderABitmapName)
{
    Form1& w = *form;
    // The dot in the folder's name matters for "plain": a search for the extension through the
    // whole path would cut it at "out" instead of adding to the file's name.
    QDir(home.path()).mkpath(QStringLiteral("out.v2"));
    const QString folder = home.filePath(QStringLiteral("out.v2/"));
    const struct {
        QString given, written;
    } cases[] = {
        {folder + "result.jpg", folder + "result.bmp"},
        {folder + "result.BMP", folder + "result.BMP"},
        {folder + "archive.tar.gz", folder + "archive.tar.bmp"},
        {folder + "plain", folder + "plain.bmp"},   // no extension: the bitmap's is added
    };
    for (const auto& c : cases) {
        // A given path always ends up with the bitmap's extension. Only the last part is replaced,
        // so archive.tar.gz becomes archive.tar.bmp, and an extension that already fits keeps its
        // capitals.
        w.SavePanelImage(5, c.given);
        const PictureFileResult saved = readPictureFile(c.written);
        ASSERT_TRUE(saved.ok()) << c.written.toStdString();
        EXPECT_EQ(QImageReader(c.written).format(), "bmp");
        EXPECT_EQ(saved.picture, pictureOf(w.pb5()));
    }
    // result.bmp and result.BMP count as two files here, so this needs a file system that tells
    // capitals apart.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);

    // An existing file is replaced; a panel number outside 1..6 writes nothing.
    w.SavePanelImage(1, folder + "result.bmp");
    // The file held panel 5's picture until now, so a match with panel 1 shows that it was
    // replaced.
    EXPECT_EQ(readPictureFile(folder + "result.bmp").picture, pictureOf(w.pb1()));
    w.SavePanelImage(9, folder + "nine.bmp");
    EXPECT_FALSE(QFile::exists(folder + "nine.bmp"));
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

TEST_F(Pictures, SavingByDialogUsesTheNameAsTypedAndCancellingWritesNothing)
{
    Form1& w = *form;
    w.SavePanelImage(2, QString());
    ASSERT_EQ(fakes.dialogs.calls.size(), 1u);
    EXPECT_TRUE(fakes.dialogs.calls[0].save);
    EXPECT_EQ(fakes.dialogs.calls[0].folder, paths.ImageFolder);
    EXPECT_EQ(fakes.dialogs.calls[0].filter, QStringLiteral("Windows Bitmap (*.bmp)"));
    const QStringList before = QDir(paths.ImageFolder).entryList(QDir::Files);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 1);   // only the fixture's photo

    const QString typed = home.filePath(QStringLiteral("typed.jpg"));
    // Unlike a path given by the caller, a name typed in the dialog keeps its .jpg, although the
    // content is still a bitmap.
    fakes.dialogs.chosen.push_back(typed);
    w.SavePanelImage(2, QString());
    EXPECT_EQ(readPictureFile(typed).picture, pictureOf(w.pb2()));
    EXPECT_EQ(QImageReader(typed).format(), "bmp");

    // The earlier answer is used up, so this call is cancelled. It must not fall back on the name
    // chosen before: the folder keeps its two files, the photo and typed.jpg.
    w.SavePanelImage(2, QString());   // cancelled after a save
    EXPECT_EQ(QDir(paths.ImageFolder).entryList(QDir::Files), before);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files).size(), 2);

    // A name typed without an extension gets the bitmap's.
    fakes.dialogs.chosen.push_back(home.filePath(QStringLiteral("mycat")));
    w.SavePanelImage(2, QString());
    EXPECT_EQ(readPictureFile(home.filePath(QStringLiteral("mycat.bmp"))).picture, pictureOf(w.pb2()));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("mycat"))));
}

TEST_F(Pictures, AFailedSaveLeavesNoFileBehind)
{
    const QString missingFolder = home.filePath(QStringLiteral("no such folder/result.bmp"));
    // The folder does not exist, and saving must not create it or the file.
    form->SavePanelImage(2, missingFolder);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // A folder standing where the bitmap should go: the write fails at the
    // last step (for every user, the super-user too), and no temporary file
    // is left beside it.
    QDir(home.path()).mkpath(QStringLiteral("taken/result.bmp"));
    form->SavePanelImage(2, home.filePath(QStringLiteral("taken/result.bmp")));
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("taken/result.bmp"))).isDir());
    // Hidden entries are listed too, since a temporary file may have a name that starts with a
    // dot.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("taken"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("result.bmp")});
}

TEST_F(Pictures, SavingOnAFullDiskKeepsThePreviousBitmap)
{
    const QString path = home.filePath(QStringLiteral("kept.bmp"));
    // Much smaller than a panel, so the old bitmap cannot be mistaken for the new one.
    const QImage previous = pictureOf(form->pb1()).scaled(40, 40);
    ASSERT_TRUE(previous.save(path, "BMP"));
    {
        // A 256 x 256 bitmap with 3 bytes per pixel has 196,608 bytes of pixels and 54 of headers,
        // so writing fails only near the very end. The inner block ends the limit before the file
        // is read back.
        FileSizeLimit full(196608);   // all but the last 54 bytes of the bitmap
        form->SavePanelImage(2, path);
    }
    EXPECT_EQ(readPictureFile(path).picture, previous.convertToFormat(QImage::Format_RGB32));
    // The pattern also finds a temporary file named after the bitmap; only the bitmap itself may
    // be left.
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("kept.bmp*")}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Pictures, DropsLoadTheFirstPictureFileAndKeepTheMasks)
{
    Form1& w = *form;
    const QString jpegName = home.filePath(QStringLiteral("photo.jpeg"));
    const QString tif = home.filePath(QStringLiteral("photo.tif"));
    // Both copies hold the same JPEG data, so only the name decides: .jpeg is taken and .tif is
    // not.
    QFile::copy(jpeg, jpegName);
    QFile::copy(jpeg, tif);

    const RowState before = row(4);
    dropFiles(w.panelView(4), {tif});
    EXPECT_EQ(row(4), before);
    dropFiles(w.panelView(4), {});
    EXPECT_EQ(row(4), before);

    w.cImg2().SetFilterFT(4);
    w.cImg2().AddMask(5, 5, 9, 9);
    // Of several files only the first picture is loaded; the second is a readable picture as well
    // and must be passed over.
    dropFiles(w.panelView(4), {jpegName, paths.ImageFolder + "Pellam-Image1.jpg", tif});
    EXPECT_EQ(w.cImg2().FileName, jpegName.toStdString());
    EXPECT_EQ(pictureOf(w.pb4()), squeezePicture(readPictureFile(jpegName).picture, 256, 256));
    // A drop keeps the mask, where a load by path clears it.
    EXPECT_EQ(w.cImg2().MaskCount, 1);
    EXPECT_EQ(w.pb6().tag, "!");
    EXPECT_EQ(w.cImg1().FileName, (paths.ImageFolder + "Pellam-Image1.jpg").toStdString());   // row 1 untouched

    dropFiles(w.panelView(1), {jpeg});
    EXPECT_EQ(w.cImg1().FileName, jpeg.toStdString());

    // Every format the load dialog offers is taken by a drop as well.
    const QString png = home.filePath(QStringLiteral("photo.PNG"));
    // The extension is in capitals, so the check of the name must ignore case. PNG loses nothing,
    // which allows the direct comparison with the drawn picture.
    ASSERT_TRUE(landscapePicture().save(png, "PNG"));
    dropFiles(w.panelView(1), {png});
    EXPECT_EQ(w.cImg1().FileName, png.toStdString());
    EXPECT_EQ(pictureOf(w.pb1()), squeezePicture(landscapePicture(), 256, 256));
}

// A script's picture that cannot be read is named with its reason, and the
// row keeps its file and its picture.
TEST_F(Pictures, AScriptPictureThatCannotBeReadSaysSoAndKeepsTheRow)
{
    const QString text = home.filePath(QStringLiteral("bad.jpg"));
    writeBytes(text, "these are words, not a picture");
    const QString script = home.filePath(QStringLiteral("bad.ftscr"));
    // One command on a line with a Windows line end; the end must not become part of the path, or
    // the message below would not match.
    writeBytes(script, ("LOAD1 " + text + "\r\n").toLocal8Bit());
    const RowState before = row(1);
    fakes.prompts.messages.clear();
    form->ReadScript(script);
    ASSERT_EQ(fakes.prompts.messages.size(), 1u);
    // The path follows the bracket without a blank and stands just as the script wrote it, then
    // comes the reader's own reason.
    EXPECT_EQ(fakes.prompts.messages[0].text, QStringLiteral("Error in Read Script: [LOAD1]") + text +
                                                  QStringLiteral(": ") + readPictureFile(text).error);
    EXPECT_EQ(row(1), before);
}
