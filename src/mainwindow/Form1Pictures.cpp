// Pictures in and out of a row: loading by dialog, path or drop, reloading,
// pasting, copying and saving. Every way in squeezes the picture onto the
// row's source panel and recomputes the row; a file that cannot be read
// says so, naming the file and the reason, and leaves the row as it was.
#include "mainwindow/Form1.h"

#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/PictureFile.h"
#include "platform/Prompts.h"
#include "platform/SafeFile.h"
#include "shell/AppInfo.h"
#include "shell/mFFTUTIL.h"
#include "mainwindow/undo/UndoHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

bool writeBitmap(const QImage& picture, const QString& path)
{
    return writePictureSafely(picture, path, "BMP");
}

} // namespace

// False means that the panel was not touched, and the callers then return before they change the
// file name, tags or results.
bool Form1::paintIntoRow(Row& row, const QString& path)
{
    if (path.isEmpty()) return false;   // a cancelled dialog, or no file yet
    const PictureFileResult file = readPictureFile(path);
    if (!file.ok()) {
        services.prompts.messageBox(QStringLiteral("Error: ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                        file.error,
                                    AppTitle, PromptIcon::Exclamation);
        return false;
    }
    PictureSurface& source = row.surface(Row::Source);
    const RasterMode mode = source.rasterMode();
    // The picture must replace what the panel shows, whatever drawing mode is set. The mode in use
    // is put back afterwards, because later drawing on the panel relies on it.
    source.setRasterMode(RasterMode::Copy);
    source.drawScaled(squeezePicture(file.picture, source.width(), source.height()),
                      QRectF(0, 0, source.width(), source.height()));
    source.setRasterMode(mode);
    source.refresh();
    return true;
}

// Panel 1 means row 1, any other number row 2.
void Form1::LoadPanelImage(int panelNumber, QString path)
{
    loadIntoRow(rowOf(panelNumber == 1 ? 1 : 4), std::move(path));
}

void Form1::loadIntoRow(Row& row, QString path)
{
    try {
        clComplexImage& engine = row.engine;
        // An empty path asks the user. If the dialog is cancelled the path stays empty, and
        // paintIntoRow turns it away without a message.
        if (path.isEmpty()) {
            path = services.dialogs.openFileName(QStringLiteral("Load Image"),
                                                 QStringLiteral("Images (%1)").arg(pictureFileFilter()),
                                                 Paths.ImageFolder, QString());
            QCoreApplication::processEvents();
        }
        if (!paintIntoRow(row, path)) return;
        // The name is stored only once the picture is on the panel, so after a failed load "Reload
        // Image" still finds the previous file.
        engine.FileName = path.toStdString();
        // Masks set for the old picture are dropped here; reloadRow leaves the count alone.
        engine.MaskCount = 0;
        row.clearTags();
        // The new picture gets a chance to appear before the calculation occupies the window.
        QCoreApplication::processEvents();
        engine.CalculateAll();
    } catch (const std::exception&) {
        // A load that fails ends quietly.
    }
}

void Form1::ReloadPanelImage(int panelNumber)
{
    reloadRow(rowOf(panelNumber));
}

void Form1::reloadRow(Row& row)
{
    try {
        clComplexImage& engine = row.engine;
        // A row that has no file yet has an empty name, so reloading it does nothing and shows no
        // message.
        if (!paintIntoRow(row, QString::fromStdString(engine.FileName))) return;
        // The file holds the picture as it was saved, while the inversion is kept in the engine.
        // It has to be applied again before CalculateAll, or the results would belong to the
        // picture that is not inverted.
        if (engine.GetInvert(0)) {
            row.surface(Row::Source).invertColours();
            row.surface(Row::Source).refresh();
        }
        row.clearTags();
        QCoreApplication::processEvents();
        engine.CalculateAll();
    } catch (const std::exception&) {
    }
}

QString Form1::PasteFilePath()
{
    // The folder is made at the first paste and kept, so later pastes write to the same file name.
    if (!pasteFolder_) pasteFolder_ = std::make_unique<QTemporaryDir>();   // private (mode 0700), removed at exit
    if (!pasteFolder_->isValid()) return QString();
    return pasteFolder_->filePath(QStringLiteral("clipboard.bmp"));
}

bool Form1::IsPasteFile(const QString& path) const
{
    // Before the first paste there is no folder and the answer is false; asking does not create
    // one. Only files directly in the folder match, not those in a subfolder.
    return pasteFolder_ && pasteFolder_->isValid() && !path.isEmpty() &&
           QFileInfo(path).absolutePath() == QFileInfo(pasteFolder_->path()).absoluteFilePath();
}

void Form1::PastePanelImage(int panelNumber)
{
    // An empty clipboard and a picture that cannot be fetched both end as a null image and share
    // one message.
    const QImage picture = services.clipboard.hasPicture() ? services.clipboard.picture() : QImage();
    if (picture.isNull()) {
        services.prompts.messageBox(QStringLiteral("No Image Data on Clipboard"), AppTitle, PromptIcon::Exclamation);
        return;
    }
    // The picture goes through a file because loadIntoRow takes a path and keeps it as the row's
    // file name, which is what a later reload reads.
    const QString pasteFile = PasteFilePath();
    if (pasteFile.isEmpty() || !writeBitmap(picture, pasteFile)) {
        services.prompts.messageBox(QStringLiteral("Error: the pasted picture cannot be stored in ") +
                                        QDir::toNativeSeparators(QDir::tempPath()),
                                    AppTitle);
        return;
    }
    loadIntoRow(rowOf(panelNumber), pasteFile);
}

void Form1::CopyPanelImage(int panelNumber)
{
    // Clearing comes first, so a panel number outside 1 to 6 leaves the clipboard empty. The beep
    // sounds either way.
    services.clipboard.clear();
    if (panelNumber >= 1 && panelNumber <= 6) services.clipboard.setPicture(panel(panelNumber).image());
    services.prompts.beep();
}

void Form1::SavePanelImage(int panelNumber, QString path)
{
    try {
        if (!path.isEmpty() && path.right(4).toUpper() != QLatin1String(".BMP")) {
            const qsizetype nameStart = path.size() - FileNameOf(path).size();
            // A dot counts as an extension only inside the file name. "out/plot.png" becomes
            // "out/plot.bmp", while in "a.dir/plot" the dot at 1 lies before the name at 6, so the
            // path is kept and gives "a.dir/plot.bmp". With no dot the index is -1, which also
            // just appends.
            const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
            path = (dot < nameStart ? path : path.left(dot)) + QStringLiteral(".bmp");
        }
        if (path.isEmpty()) {
            path = services.dialogs.saveFileName(QStringLiteral("Save Image"), QStringLiteral("Windows Bitmap (*.bmp)"),
                                                 Paths.ImageFolder, QString());
            QCoreApplication::processEvents();
            if (path.isEmpty()) return;
            // A name typed with an extension is used as typed; one without
            // gets the bitmap's, so that the file shows as a picture.
            if (!FileNameOf(path).contains(QLatin1Char('.'))) path += QStringLiteral(".bmp");
        }
        if (panelNumber < 1 || panelNumber > 6) return;
        writeBitmap(panel(panelNumber).image(), path);
    } catch (const std::exception&) {
    }
}

void Form1::DropPanelFiles(int panelNumber, const QStringList& paths)
{
    // Of several files dropped together only the first is used.
    if (!paths.isEmpty()) dropIntoRow(rowOf(panelNumber), paths.first());
}

// Unlike a load, a drop keeps the row's custom masks.
void Form1::dropIntoRow(Row& row, const QString& name)
{
    // The step is opened before anything changes and lives to the end of the function, so it spans
    // the whole drop. Its caption comes from the name alone: a name that is neither a picture's
    // nor ends in .ftscr, in either case of letters, is called "Load Masks".
    const auto step = undo().record(isPictureFileName(name) ? QStringLiteral("Load Image")
                                    : name.right(6).toUpper() == QLatin1String(".FTSCR") ? QStringLiteral("Load Script")
                                                                                            : QStringLiteral("Load Masks"));
    try {
        if (isPictureFileName(name)) {
            if (!paintIntoRow(row, name)) return;
            row.engine.FileName = name.toStdString();
            row.clearTags();
            QCoreApplication::processEvents();
            row.engine.CalculateAll();
        }
        dropScriptOrMaskFile(row, name);
    } catch (const std::exception&) {
    }
}
