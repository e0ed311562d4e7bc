#include "platform/QtShellService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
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
    QProcess::startDetached(QStringLiteral("notepad.exe"), {path}, QFileInfo(path).absolutePath());
#else
    // The user's own editor settings first: $VISUAL, then $EDITOR in a
    // terminal if there is one, then the desktop's handler for text files.
    // The variables hold a program and its options, as the user set them;
    // the file is always a separate argument.
    const auto start = [&](const QString& setting, QStringList prefix) {
        QStringList words = QProcess::splitCommand(setting);
        if (words.isEmpty() || QStandardPaths::findExecutable(words.first()).isEmpty()) return false;
        words.append(path);
        prefix.append(words);
        const QString program = prefix.takeFirst();
        return QProcess::startDetached(program, prefix, QFileInfo(path).absolutePath());
    };
    if (start(qEnvironmentVariable("VISUAL"), {})) return;
    const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    if (!terminal.isEmpty() && start(qEnvironmentVariable("EDITOR"), {terminal, QStringLiteral("-e")})) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}
