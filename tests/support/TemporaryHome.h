#pragma once
// The user's data, settings, runtime and cache folders pointed into a
// temporary folder for as long as this lives, so that no test or benchmark
// touches the real home; the runtime folder made private, as Qt asks.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TemporaryHome {
public:
    TemporaryHome()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
            qputenv(variable, home_.filePath(QString::fromLatin1(variable)).toLocal8Bit());
        const QString runtime = home_.filePath(QStringLiteral("XDG_RUNTIME_DIR"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

private:
    QTemporaryDir home_;
};
