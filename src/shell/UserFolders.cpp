/*
 * Prepares the user's folders at start and looks for the companion program. SetupUserFolders
 * creates each missing folder and fills it through CopyMissingFiles; the helpers report failure by
 * throwing, and SetupUserFolders turns that into a message, so start-up goes on. An image or
 * script folder that already exists is left as it is, so files deleted from it do not come back.
 */
#include "shell/UserFolders.h"

#include "shell/AppPaths.h"
#include "shell/mFFTUTIL.h"
#include "shell/mREGISTRY.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>

#include <stdexcept>

namespace {

void createFolder(const QString& folder)
{
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the folder " + QDir::toNativeSeparators(folder).toStdString());
}

} // namespace

void CopyMissingFiles(const QString& source, const QString& target)
{
    const QDir from(source);
    // Only files directly in source are copied, not its subfolders. A missing source folder lists
    // no files, so nothing is copied and nothing is thrown.
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        const QString copy = QDir(target).filePath(name);
        if (FileExists(copy)) continue;
        // QFile::copy does not overwrite, so a zero-byte file must go first; when there is no
        // file, the failed removal does no harm.
        QFile::remove(copy);
        if (!QFile::copy(from.filePath(name), copy))
            throw std::runtime_error("cannot copy " + name.toStdString() + " to " +
                                     QDir::toNativeSeparators(target).toStdString());
    }
}

void SetupUserFolders(const AppPaths& paths, Prompts& prompts)
{
    bool busy = false;
    try {
        if (!FolderExists(paths.UserFolder)) {
            prompts.messageBox(QStringLiteral("The following user folder will be created:\n") +
                                   QDir::toNativeSeparators(paths.UserFolder) +
                                   QStringLiteral("\n\nDemo Image Files will be copied to:\n") +
                                   QDir::toNativeSeparators(paths.ImageFolder),
                               QStringLiteral("Folder Setup"), PromptIcon::Information);
            createFolder(paths.UserFolder);
        }
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors form a stack. The flag makes the catch block pop only a cursor that was
        // really pushed, since createFolder above can throw before that.
        busy = true;
        if (!FolderExists(paths.ImageFolder)) {
            createFolder(paths.ImageFolder);
            CopyMissingFiles(paths.InstallFolder + QStringLiteral("Images"), paths.ImageFolder);
        }
        if (!FolderExists(paths.ScriptFolder)) {
            createFolder(paths.ScriptFolder);
            CopyMissingFiles(paths.InstallFolder + QStringLiteral("Scripts"), paths.ScriptFolder);
        }
        QGuiApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        if (busy) QGuiApplication::restoreOverrideCursor();
        prompts.messageBox(QStringLiteral("Error: ") + QString::fromStdString(e.what()),
                           QStringLiteral("Userfolder Error"), PromptIcon::Critical);
    }
}

void CheckCompanionProgram(const SettingsStore& settings, ShellService& shell)
{
    // An unset EXE value reads as empty text, which FileExists rejects, so the page is tried next;
    // OpenURL ignores an empty address.
    if (FileExists(ReadSetting(settings, CompanionKey, QStringLiteral("EXE")))) return;
    OpenURL(shell, ReadSetting(settings, OrbiskKey, QStringLiteral("CompanionPage")));
}
