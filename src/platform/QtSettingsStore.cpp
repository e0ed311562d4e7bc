#include "platform/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

std::unique_ptr<QSettings> open(const QString& key)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QtSettingsStore::locationOf(key), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QtSettingsStore::locationOf(key), QSettings::IniFormat);
#endif
}

#ifndef Q_OS_WIN
// The previous contents keep a second name while QSettings rewrites the file.
const QString PreviousSuffix = QStringLiteral(".previous");

// A value name as the INI format writes it: letters, digits, '-', '_' and
// '.' as they are, anything else as %XX or %UXXXX.
QByteArray iniName(const QString& name)
{
    QByteArray escaped;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' ||
            u == '.')
            escaped += char(u);
        else if (u < 0x100)
            escaped += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            escaped += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return escaped;
}

// Whether the INI file QSettings has just written holds every value: a file
// cut short on a full disk is a prefix of the whole one, so it lacks either
// its last line end or at least one whole "name=" line.
bool holdsEveryValue(const QString& path, const QStringList& keys)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray ini = file.readAll();
    if (ini.isEmpty() || !ini.endsWith('\n')) return false;
    for (const QString& key : keys) {
        const QByteArray line = iniName(key.section(QLatin1Char('/'), -1)) + '=';
        if (!ini.startsWith(line) && !ini.contains('\n' + line)) return false;
    }
    return true;
}

// Writes the settings to their file, and puts the previous file back when
// the write failed or was cut short.
bool syncKeepingPrevious(QSettings& settings)
{
    const QString path = settings.fileName();
    const QByteArray native = QFile::encodeName(path);
    const QByteArray previous = QFile::encodeName(path + PreviousSuffix);
    ::unlink(previous.constData());
    const bool hadFile = ::link(native.constData(), previous.constData()) == 0;   // costs no disk space
    settings.sync();
    const bool whole = settings.status() == QSettings::NoError && holdsEveryValue(path, settings.allKeys());
    if (!whole) {
        if (hadFile) ::rename(previous.constData(), native.constData());
        else ::unlink(native.constData());
    }
    ::unlink(previous.constData());   // still there when the rename found both names on one file
    return whole;
}
#endif

} // namespace

QString QtSettingsStore::locationOf(const QString& key)
{
    QString path = key;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\") + path;
#else
    if (path.startsWith(QLatin1String("Software\\"), Qt::CaseInsensitive)) path.remove(0, 9);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + path +
           QStringLiteral(".ini");
#endif
}

QVariant QtSettingsStore::value(const QString& key, const QString& name) const
{
    return open(key)->value(name);
}

bool QtSettingsStore::setValue(const QString& key, const QString& name, const QString& text)
{
    const auto settings = open(key);
    settings->setValue(name, text);
#ifdef Q_OS_WIN
    settings->sync();
    return settings->status() == QSettings::NoError;
#else
    return syncKeepingPrevious(*settings);
#endif
}

void QtSettingsStore::removeLeftovers(const QString& key)
{
#ifndef Q_OS_WIN
    const QFileInfo ini(locationOf(key));
    // The lock of a process that no longer runs is stale and taken over; a
    // live program holding it is left alone with its files.
    QLockFile lock(ini.filePath() + QStringLiteral(".lock"));
    if (!lock.tryLock(0)) return;
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(ini.fileName()) + QStringLiteral("\\.([A-Za-z0-9]{6}|previous)")));
    QDir folder = ini.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (leftover.match(name).hasMatch()) folder.remove(name);
#else
    Q_UNUSED(key);
#endif
}
