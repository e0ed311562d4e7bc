/*
 * Free functions with no shared state. Paths are cut as text at the last separator of either kind,
 * while the existence tests and PathIgnoringCase ask the disk. AngleBetween normalises both
 * vectors and hands their dot product to ArcCos.
 */
#include "shell/mFFTUTIL.h"

#include "engine/NumericRules.h"
#include "platform/ShellService.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

qsizetype lastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isSeparator(path[i])) return i;
    return -1;
}

} // namespace

bool FileExists(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

bool FolderExists(const QString& path)
{
    // At least one character is kept, so that the root folder "/" is not trimmed away to nothing.
    QString trimmed = path;
    while (trimmed.size() > 1 && isSeparator(trimmed.back())) trimmed.chop(1);
    if (trimmed.isEmpty()) return false;
    return QFileInfo::exists(trimmed);
}

// A path that ends in a separator has an empty file name: "a/b/" is cut at index 3, with nothing
// after it.
QString FileNameOf(const QString& path)
{
    const qsizetype cut = lastSeparator(path);
    return cut < 0 ? path : path.mid(cut + 1);
}

QString FolderOf(const QString& path)
{
    const qsizetype cut = lastSeparator(path);
    return cut < 0 ? path : path.left(cut + 1);
}

QString WithTrailingBackslash(const QString& path)
{
    if (!path.isEmpty() && isSeparator(path.back())) return path;
    return path + QDir::separator();
}

QStringList SplitWords(const QString& line)
{
    if (line.size() > 32767) throw numeric::OverflowError();
    // Only spaces are trimmed and separate words; tabs belong to words.
    qsizetype first = 0, last = line.size();
    while (first < last && line[first] == QLatin1Char(' ')) ++first;
    while (last > first && line[last - 1] == QLatin1Char(' ')) --last;
    const QString text = line.mid(first, last - first);
    QStringList words;
    qsizetype position = 0;
    for (;;) {
        const qsizetype space = text.indexOf(QLatin1Char(' '), position);
        if (space < 0) break;
        // Adjacent spaces add no word: in "a  b" the space at 1 yields "a", the one at 2 yields
        // nothing, and the tail after the loop yields "b".
        if (space > position) words.append(text.mid(position, space - position));
        position = space + 1;
    }
    if (position < text.size()) words.append(text.mid(position));
    if (words.isEmpty()) words.append(QString());
    return words;
}

void OpenURL(ShellService& shell, const QString& address)
{
    if (address.trimmed().isEmpty()) return;
    shell.openAddress(address.trimmed());
}

void NormalizeVector(float v[3], float length)
{
    float m = static_cast<float>(std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]));
    // m becomes the divisor for the requested length: (3, 4, 0) scaled to 10 has m = 5 / 10 = 0.5
    // and becomes (6, 8, 0).
    if (length != 0) m = m / length;
    for (int i = 0; i < 3; ++i) v[i] = m == 0 ? 0.0f : v[i] / m;
}

float AngleBetween(float a[3], float b[3])
{
    // Length 0 asks for unit vectors. A zero vector stays zero, so the dot product is 0 and the
    // angle comes out as a right angle.
    NormalizeVector(a, 0);
    NormalizeVector(b, 0);
    const double d = double(a[0]) * b[0] + double(a[1]) * b[1] + double(a[2]) * b[2];
    return static_cast<float>(ArcCos(d));
}

double ArcCos(double x)
{
    // Rounding can push the dot product of two unit vectors slightly past 1. These two cases also
    // keep the division below away from a zero or negative root.
    if (x >= 1) return 0;
    if (x <= -1) return 3.14159265358979;
    // The first term is minus the arcsine and the second is pi/2: x = 0.5 gives -pi/6 + pi/2 =
    // pi/3.
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

QString PathIgnoringCase(const QString& base, const QString& relative)
{
    QString path = base;
    while (path.size() > 1 && isSeparator(path.back())) path.chop(1);
    const QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(
        QLatin1Char('/'), Qt::SkipEmptyParts);
    // Each part is looked up in the folder found so far. An exact name wins over one that differs
    // in case; a part without a match is joined as given, and the walk continues from there.
    for (const QString& part : parts) {
        const QDir folder(path);
        QString match = part;
        if (!folder.exists(part))
            for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    match = entry;
                    break;
                }
        path = folder.filePath(match);
    }
    return path;
}
