#include "automation/ScriptRecorder.h"

#include "automation/AutomationHost.h"
#include "automation/FilterShapeScript.h"
#include "automation/MaskImageScript.h"
#include "automation/ScriptLine.h"
#include "automation/WindowMixScript.h"
#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"
#include "platform/PictureSurface.h"
#include "platform/Prompts.h"
#include "shell/mFFTUTIL.h"

#include "platform/SafeFile.h"

#include <optional>
#include <stdexcept>

namespace {

const QString Tab = QStringLiteral("\t");
const QString LineEnd = QStringLiteral("\r\n");

void writeFile(const QString& path, const QByteArray& bytes)
{
    if (!writeFileSafely(path, bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeBitmap(const QImage& picture, const QString& path)
{
    if (!writePictureSafely(picture, path, "BMP"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The source picture as a LOAD1 line must bring it back: an inverted panel
// is saved as it was before the inversion, which the INVERT1 line repeats.
QImage sourcePicture(const PictureSurface& panel, bool inverted)
{
    QImage picture = panel.image().copy();
    if (inverted) picture.invertPixels(QImage::InvertRgb);
    return picture;
}

// A title as one line: control characters become spaces.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (hasControlCharacter(QString(c))) c = QLatin1Char(' ');
    return text;
}

} // namespace

QString ScriptRecorder::rowBlock(int source, const QString& scriptPath) const
{
    clComplexImage& e = host_.engineOfPanel(source);
    QString block = QStringLiteral("LOAD1") + Tab + QString::fromStdString(e.FileName) + LineEnd;
    if (e.GetInvert(0)) block += QStringLiteral("INVERT1") + LineEnd;
    block += filterShapeLines(e);
    if (e.FilterLowPass) block += QStringLiteral("LOWPASS") + Tab + recordedRadius(e) + LineEnd;
    if (e.FilterHighPass) block += QStringLiteral("HIGHPASS") + Tab + recordedRadius(e) + LineEnd;
    if (e.FilterCustom) {
        block += QStringLiteral("MASK") + Tab + QString::number(e.MaskCount) + LineEnd;
        for (int i = 0; i < e.MaskCount; ++i) {
            double rect[4];
            e.GetMask(i, rect);
            block += QStringLiteral("    ") + Tab + QStringLiteral("%1 %2 %3 %4")
                                                         .arg(qint64(rect[0])).arg(qint64(rect[1]))
                                                         .arg(qint64(rect[2])).arg(qint64(rect[3])) + LineEnd;
        }
    }
    block += recordMaskImage(e, scriptPath, source >= 4 ? 2 : 1);
    if (e.GetInvert(1)) block += QStringLiteral("INVERT2") + LineEnd;
    if (e.GetInvert(2)) block += QStringLiteral("INVERT3") + LineEnd;
    return block;
}

void ScriptRecorder::WriteScript(const QString& path, const QString& title)
{
    const QString stamp = clock_().toString(QStringLiteral("MMddyy_HHmm"));
    const bool exitScript = FileNameOf(path) == QLatin1String("last.ftscr");
    const struct {
        int source;
        const char* suffix;
        const char* exitName;
    } rows[] = {{1, "t.bmp", "last1.bmp"}, {4, "b.bmp", "last2.bmp"}};
    for (const auto& row : rows) {
        clComplexImage& e = host_.engineOfPanel(row.source);
        // A computed picture from no file, from a file whose name cannot
        // stand in a script line, or from the private paste file (gone when
        // the program ends), is saved as a bitmap and named by it.
        const QString fileName = QString::fromStdString(e.FileName);
        const bool unnamed = fileName.isEmpty() && !host_.panel(row.source).tag.empty();
        if (!unnamed && !hasControlCharacter(fileName) && !host_.isPrivateFile(fileName)) continue;
        const QString name = host_.imageFolder() + (exitScript ? QString(row.exitName) : stamp + row.suffix);
        if (hasControlCharacter(name)) throw std::runtime_error("the image folder's name cannot stand in a script");
        e.FileName = name.toStdString();
        writeBitmap(sourcePicture(host_.panel(row.source), e.GetInvert(0)), name);
    }

    const QString heading = oneLine(title.isEmpty() ? FileNameOf(path) : title);
    QString text;
    if (!host_.engineOfPanel(1).FileName.empty())
        text += QStringLiteral("TITLE") + Tab + heading + LineEnd + rowBlock(1, path);
    if (!host_.engineOfPanel(4).FileName.empty()) text += QStringLiteral("BOTTOM") + LineEnd + rowBlock(4, path);
    text += WindowMixScript::recorded(host_);
    writeFile(path, text.toLocal8Bit());
}

void ScriptRecorder::SaveScript(const QString& path)
{
    QString chosen = path.isEmpty() ? host_.chooseScriptFile(AutomationHost::ScriptDialog::Save) : path;
    if (chosen.isEmpty()) return;   // cancelled
    // A name without an extension gets the scripts' one, so that the Load
    // Script dialog lists it.
    if (!FileNameOf(chosen).contains(QLatin1Char('.'))) chosen += QStringLiteral(".ftscr");
    const std::optional<QString> title =
        host_.prompts().inputBox(QStringLiteral("Please enter title"), QStringLiteral("Script Description"));
    try {
        WriteScript(chosen, title.value_or(QString()));
    } catch (const std::exception&) {
        // Saving a script fails silently, leaving what was written.
    }
}

void ScriptRecorder::EditScript()
{
    const QString chosen = host_.chooseScriptFile(AutomationHost::ScriptDialog::Edit);
    if (!chosen.isEmpty()) host_.openInTextEditor(chosen);
}
