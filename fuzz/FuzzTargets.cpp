#include "FuzzTargets.h"

#include "automation/ScriptInterpreter.h"
#include "automation/ScriptLine.h"
#include "automation/ScriptText.h"
#include "platform/PictureFile.h"
#include "support/FakeAutomationHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <exception>
#include <memory>

namespace fuzz {

namespace {

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of the process for the files the readers take by name: an image
// folder with one picture, demo.bmp, that scripts can load, and an empty
// script folder.
bool prepare(const QTemporaryDir& folder)
{
    QImage demo(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) demo.setPixel(x, y, qRgb(8 * x, 8 * y, 4 * (x + y)));
    return QDir().mkpath(folder.filePath(QStringLiteral("Scripts"))) &&
           QDir().mkpath(folder.filePath(QStringLiteral("Images"))) &&
           demo.save(folder.filePath(QStringLiteral("Images/demo.bmp")), "BMP");
}

const QTemporaryDir& workFolder()
{
    static const QTemporaryDir folder;
    static const bool prepared = prepare(folder);
    Q_UNUSED(prepared);
    return folder;
}

QString writeInput(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = workFolder().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytesOf(data, size));
    return path;
}

std::unique_ptr<FakeAutomationHost> recordingHost()
{
    return std::make_unique<FakeAutomationHost>(workFolder().filePath(QStringLiteral("Images/")),
                                                workFolder().filePath(QStringLiteral("Scripts/")));
}

} // namespace

void ensureApplication()
{
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orbisk-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

void scriptLine(const uint8_t* data, size_t size)
{
    for (const QString& line : splitScriptLines(QString::fromUtf8(bytesOf(data, size)))) {
        if (ScriptLine::isSkipped(line)) continue;
        const ScriptLine prepared = ScriptLine::prepare(line);
        (void)prepared;
        try {
            (void)readMaskRecord(line);
        } catch (const std::exception&) {
            // a record of fewer than four numbers, or one out of range
        }
    }
}

void scriptReader(const uint8_t* data, size_t size)
{
    ensureApplication();
    const auto host = recordingHost();
    ScriptInterpreter(*host).ReadScript(writeInput(QStringLiteral("input.ftscr"), data, size));
}

void maskFile(const uint8_t* data, size_t size)
{
    ensureApplication();
    // A mask file only adds rectangles to a row: one host serves every input.
    static const auto host = recordingHost();
    host->engines[0].MaskCount = 0;
    try {
        ScriptInterpreter(*host).ReadMaskFile(1, writeInput(QStringLiteral("input.FTMSK"), data, size));
    } catch (const std::exception&) {
        // faults of a mask file go to the caller, which shows them
    }
}

void pictureFile(const uint8_t* data, size_t size)
{
    ensureApplication();
    const PictureFileResult picture = readPictureData(bytesOf(data, size));
    if (picture.ok()) (void)squeezePicture(picture.picture, 256, 256);
}

} // namespace fuzz
