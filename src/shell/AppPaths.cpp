/*
 * Works out the folder set by joining text; no folder is created or checked here. Each parent gets
 * its closing separator before a name is appended to it, so the order of the assignments in
 * MakePaths matters.
 */
#include "shell/AppPaths.h"

#include "shell/mFFTUTIL.h"

#include <QStandardPaths>

AppPaths MakePaths(const QString& baseFolder, const QString& installFolder, const QString& programPath)
{
    AppPaths paths;
    paths.BaseFolder = WithTrailingBackslash(baseFolder);
    paths.UserFolder = WithTrailingBackslash(paths.BaseFolder + QStringLiteral("Orbisk"));
    paths.ImageFolder = WithTrailingBackslash(paths.UserFolder + QStringLiteral("Images"));
    paths.ScriptFolder = WithTrailingBackslash(paths.UserFolder + QStringLiteral("Scripts"));
    paths.InstallFolder = WithTrailingBackslash(installFolder);
    paths.DocFolder = WithTrailingBackslash(paths.InstallFolder + QStringLiteral("Doc"));
    paths.LibFolder = WithTrailingBackslash(paths.InstallFolder + QStringLiteral("Lib"));
    paths.ProgramPath = programPath;
    return paths;
}

QString UserBaseFolder()
{
#ifdef Q_OS_WIN
    const QString appData = qEnvironmentVariable("APPDATA").trimmed();
    return WithTrailingBackslash(FolderOf(appData));
#else
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return WithTrailingBackslash(data);
#endif
}
