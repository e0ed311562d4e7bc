/*
 * Carries a row's painted mask between the engine and a picture file beside the script. For
 * recording, the mask becomes a grey picture, is written as a PNG and is named in the returned
 * script line. For running that line, the file is found, read, checked and thresholded back into a
 * mask, and only then does the row change. Both directions take the folder from the script's path,
 * so the bare name in the line leads back to the same file.
 */
#include "automation/MaskImageScript.h"

#include "automation/AutomationHost.h"
#include "automation/ScriptLine.h"
#include "engine/clComplexImage.h"
#include "platform/PictureFile.h"
#include "platform/Prompts.h"
#include "platform/SafeFile.h"
#include "shell/mFFTUTIL.h"

#include <stdexcept>

namespace {

constexpr int Side = PaintedMask::Side;

// The folder of a script path, ending with its separator; empty (the
// working folder) for a bare file name.
QString folderOfScript(const QString& scriptPath)
{
    const QString folder = FolderOf(scriptPath);
    return folder == scriptPath ? QString() : folder;
}

// The name of a row's mask picture: the script's name without its
// extension, with only letters, digits, '-' and '_' kept (so that the name
// reads back from a script line as it was written), then "_mask" and the row.
QString maskPictureName(const QString& scriptPath, int row)
{
    // For row 1, "my scan,2.ftscr" gives "my_scan_2_mask1.png". ScriptLine::prepare turns commas
    // into points, so a comma kept in the name would lead to a different file when the line is
    // read.
    QString base = FileNameOf(scriptPath);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) base.truncate(dot);
    for (QChar& c : base) {
        const bool kept = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
                          c == QLatin1Char('_');
        if (!kept) c = QLatin1Char('_');
    }
    if (base.isEmpty()) base = QStringLiteral("script");
    return base + QStringLiteral("_mask%1.png").arg(row);
}

bool scriptProblem(AutomationHost& host, const QString& text)
{
    host.prompts().messageBox(text, QStringLiteral("Script Error"), PromptIcon::Exclamation);
    return false;
}

} // namespace

QImage maskPictureOf(const PaintedMask& mask)
{
    QImage picture(Side, Side, QImage::Format_Grayscale8);
    for (int y = 0; y < Side; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < Side; ++x) line[x] = mask.erased(x, y) ? 0 : 255;
    }
    return picture;
}

std::optional<PaintedMask> paintedMaskOf(const QImage& picture, QString& reason)
{
    if (picture.width() != Side || picture.height() != Side) {
        reason = QStringLiteral("a mask picture is %1 x %1 pixels, this one %2 x %3").arg(Side)
                     .arg(picture.width()).arg(picture.height());
        return std::nullopt;
    }
    // Whatever format the file had, this gives one pixel layout whose lowest byte can be tested
    // directly: 127 is erased, 128 is kept.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    PaintedMask mask;
    for (int y = 0; y < Side; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < Side; ++x)
            if ((line[x] & 0xFF) < 128) mask.set(x, y, true);
    }
    return mask;
}

bool runMaskImageLine(AutomationHost& host, int sourcePanel, const QString& argument, const QString& scriptPath)
{
    if (hasControlCharacter(argument))
        return scriptProblem(host, QStringLiteral("The name of a mask picture cannot hold control characters."));
    const QString path = resolvedScriptPath(argument, folderOfScript(scriptPath));
    if (!FileExists(path)) return scriptProblem(host, QStringLiteral("File not found:\r\n") + path);
    const PictureFileResult file = readPictureFile(path);
    // Starts as the reader's error; paintedMaskOf replaces it only when the file was read but has
    // the wrong size.
    QString reason = file.error;
    std::optional<PaintedMask> mask;
    if (file.ok()) mask = paintedMaskOf(file.picture, reason);
    if (!mask)
        return scriptProblem(host, QStringLiteral("Not a mask picture:\r\n") + path + QStringLiteral("\r\n") + reason);
    // Only now that the picture is good does the row change.
    host.runTransformMenuItem(sourcePanel, SpectrumItem::PaintMask);
    // Set after the Paint Mask command, so that the painting from the file stands whatever the
    // command did to the mask.
    host.engineOfPanel(sourcePanel).paintedMask = *mask;
    return true;
}

QString recordMaskImage(const clComplexImage& engine, const QString& scriptPath, int row)
{
    if (!engine.FilterPainted || engine.paintedMask.empty()) return QString();
    const QString name = maskPictureName(scriptPath, row);
    const QString path = folderOfScript(scriptPath) + name;
    // Written before the line is returned: a failure throws, so no line names a picture that could
    // not be written.
    if (!writePictureSafely(maskPictureOf(engine.paintedMask), path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    // The name goes in without its folder, so the script and its picture can be moved together.
    return QStringLiteral("MASKIMAGE\t") + name + QStringLiteral("\r\n");
}
