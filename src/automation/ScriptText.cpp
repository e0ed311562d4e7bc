/*
 * Reads a whole file into a list of lines when a ScriptText is built, then hands the lines out one
 * by one. The constructor collects the bytes, decodes them and splits them; next() moves an index
 * forward through the result. Failures arrive as std::runtime_error, so a caller tests atEnd()
 * before each next().
 */
#include "automation/ScriptText.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Scripts are a few kilobytes; anything far larger is not a script.
constexpr qint64 MaxScriptBytes = 16 * 1024 * 1024;

bool endsLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

QString decoded(const QByteArray& bytes)
{
    QStringDecoder system(QStringDecoder::System);
    // Naming the type QString makes the conversion run here; hasError() below tells nothing before
    // that.
    QString text = system(bytes);
    return system.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

QStringList splitScriptLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!endsLine(c)) continue;
        lines.append(text.mid(start, i - start));
        // Two different end characters in a row are one end, two equal ones are two: "a\r\nb"
        // gives a and b, "a\n\nb" gives a, an empty line and b.
        const bool pair = i + 1 < text.size() && ((c == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n')) ||
                                                   (c == QLatin1Char('\n') && text[i + 1] == QLatin1Char('\r')));
        if (pair) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

ScriptText::ScriptText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("File not found or not readable");
    // Read in pieces up to a limit: a device or a pipe has no size to check first.
    QByteArray bytes;
    while (bytes.size() <= MaxScriptBytes) {
        const QByteArray piece = file.read(64 * 1024);
        if (piece.isEmpty()) break;
        bytes += piece;
    }
    // The loop stops at the piece that passes the limit, so a file of exactly the limit is
    // accepted.
    if (bytes.size() > MaxScriptBytes) throw std::runtime_error("File too large for a script");
    lines_ = splitScriptLines(decoded(bytes));
}

QString ScriptText::next()
{
    if (atEnd()) throw std::runtime_error("Input past end of file");
    const QString& line = lines_[next_++];
    if (line.contains(QChar(0))) throw std::runtime_error("not a text file");
    return line;
}
