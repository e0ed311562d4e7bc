/*
 * Turns a picture file, or its bytes, into an RGB32 image or an error text. A path first passes
 * the file checks and a complete read, then its bytes go through format, pixel count, the BMP or
 * GIF structure check, decoding, the decoder's warnings and the JPEG check. The first failure
 * returns at once, with the picture still null. Warnings reach the reading thread's own list
 * through one process-wide message handler, which overlapping reads share and count under a mutex.
 * The other functions match file names and scale pictures.
 */
#include "platform/PictureFile.h"

#include "platform/PictureDamage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <atomic>
#include <mutex>

namespace {

// Decoder warnings during one read, kept per thread: a JPEG cut short
// decodes "successfully" with grey filling, and only its warning tells that
// the data ended early. Reads may run on several threads at once (the
// batch reads ahead): the handler stays installed while any of them runs,
// takes the warnings of the threads that read and passes on everything else.
thread_local QStringList* capturedWarnings = nullptr;
std::mutex handlerMutex;
int readsRunning = 0;
// Atomic because captureWarning reads it without taking handlerMutex, perhaps while another thread
// starts or ends a capture.
std::atomic<QtMessageHandler> previousHandler{nullptr};

void captureWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (capturedWarnings && type == QtWarningMsg) {
        capturedWarnings->append(message);
        return;
    }
    if (const QtMessageHandler previous = previousHandler.load()) previous(type, context, message);
}

// The warnings of this thread go to `into` while it lives.
class WarningCapture {
public:
    explicit WarningCapture(QStringList& into)
    {
        capturedWarnings = &into;
        const std::lock_guard<std::mutex> lock(handlerMutex);
        // Only the first of overlapping captures installs the handler. A second installation would
        // store captureWarning as its own previous handler, and passing a message on would then
        // recurse without end.
        if (readsRunning++ == 0) previousHandler = qInstallMessageHandler(captureWarning);
    }
    ~WarningCapture()
    {
        {
            const std::lock_guard<std::mutex> lock(handlerMutex);
            if (--readsRunning == 0) qInstallMessageHandler(previousHandler.load());
        }
        // This goes back to null, not to an earlier list, so a thread can hold only one capture at
        // a time.
        capturedWarnings = nullptr;
    }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
};

bool isDamageWarning(const QString& warning)
{
    // Matching is case-sensitive, hence the two spellings. The space in "bad " keeps words such as
    // "badly" from matching.
    static const char* const signs[] = {"Premature end", "Corrupt", "corrupt", "truncated",
                                        "Truncated", "invalid", "Invalid", "bad ", "Bad ",
                                        "Not enough", "not enough"};
    for (const char* sign : signs)
        if (warning.contains(QLatin1String(sign))) return true;
    return false;
}

} // namespace

PictureFileResult readPictureFile(const QString& path)
{
    PictureFileResult result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        result.error = QStringLiteral("file not found");
        return result;
    }
    if (!info.isFile() || !info.isReadable()) {
        result.error = QStringLiteral("file cannot be read");
        return result;
    }
    if (info.size() > MaxPictureFileBytes) {
        result.error = QStringLiteral("picture file too large (%1 bytes)").arg(info.size());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("file cannot be read");
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll gives no separate sign of a read that failed partway, so the length is compared with
    // the size found before.
    if (bytes.size() != info.size()) {
        result.error = QStringLiteral("file cannot be read");
        return result;
    }
    return readPictureData(bytes);
}

PictureFileResult readPictureData(const QByteArray& bytes)
{
    PictureFileResult result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "gif" && format != "jpeg" && format != "jpg" && format != "png") {
        result.error = QStringLiteral("not a BMP, GIF, JPEG or PNG picture");
        return result;
    }
    const QSize size = reader.size();
    // The 64-bit product cannot overflow as an int product could. 8192 x 4096 is exactly the limit
    // and passes; 8192 x 4097 is refused. A format that does not tell its size beforehand skips
    // this check.
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels) {
        result.error = QStringLiteral("picture too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
        return result;
    }
    result.error = format == "bmp" ? bitmapDamage(bytes) : format == "gif" ? gifDamage(bytes) : QString();
    if (!result.error.isEmpty()) return result;

    QStringList warnings;
    QImage picture;
    {
        const WarningCapture capture(warnings);
        picture = reader.read();
    }

    if (picture.isNull()) {
        result.error = reader.errorString();
        if (result.error.isEmpty() || result.error == QLatin1String("Unknown error"))
            result.error = QStringLiteral("the picture data is damaged");
        return result;
    }
    // Captured warnings without a damage sign are dropped here and not passed on to the previous
    // handler.
    for (const QString& w : warnings)
        if (isDamageWarning(w)) {
            result.error = QStringLiteral("the picture is truncated or damaged");
            return result;
        }
    if (format == "jpeg" || format == "jpg") {
        result.error = jpegDamage(bytes);
        if (!result.error.isEmpty()) return result;
    }
    result.picture = picture.convertToFormat(QImage::Format_RGB32);
    return result;
}

const QStringList& pictureFilePatterns()
{
    static const QStringList patterns = {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
                                         QStringLiteral("*.jpeg"), QStringLiteral("*.png")};
    return patterns;
}

QString pictureFileFilter()
{
    return pictureFilePatterns().join(QLatin1Char(' '));
}

bool isPictureFileName(const QString& name)
{
    // mid(1) drops the star, so "*.jpg" is compared as ".jpg" and "Photo.JPG" matches.
    for (const QString& pattern : pictureFilePatterns())
        if (name.endsWith(pattern.mid(1), Qt::CaseInsensitive)) return true;
    return false;
}

QImage squeezePicture(const QImage& picture, int width, int height)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.width() == width && rgb.height() == height) return rgb;
    // The second conversion keeps the result RGB32 whatever format the scaling returns.
    return rgb.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}
