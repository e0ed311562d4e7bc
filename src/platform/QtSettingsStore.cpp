#include "platform/QtSettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

std::unique_ptr<QSettings> open(const QString& key)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QtSettingsStore::locationOf(key), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QtSettingsStore::locationOf(key), QSettings::IniFormat);
#endif
}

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
    settings->sync();
    return settings->status() == QSettings::NoError;
}
