#include "platform/QtShellService.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

void QtShellService::openAddress(const QString& address)
{
    const QUrl url = QUrl::fromUserInput(address);
    if (url.isValid()) QDesktopServices::openUrl(url);
}

void QtShellService::openFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtShellService::openFolder(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtShellService::editTextFile(const QString& path)
{
#ifdef Q_OS_WIN
    QProcess::startDetached(QStringLiteral("notepad.exe"), {path});
#else
    // The desktop's handler for text files is the user's editor.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}
