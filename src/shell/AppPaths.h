#pragma once
// The program's folders, worked out once at start and read-only afterwards.
// Every folder path ends with a separator.

#include <QString>

struct AppPaths {
    QString BaseFolder;     // where the user folder lives
    QString UserFolder;     // BaseFolder + "Orbisk/"
    QString ImageFolder;    // UserFolder + "Images/"
    QString ScriptFolder;   // UserFolder + "Scripts/"
    QString DocFolder;      // InstallFolder + "Doc/"
    QString LibFolder;      // InstallFolder + "Lib/"
    QString InstallFolder;  // the folder of the program file
    QString ProgramPath;    // the program file itself
};

// The paths for a base folder and an installation folder.
AppPaths MakePaths(const QString& baseFolder, const QString& installFolder, const QString& programPath);

// The base folder of this user: on Windows the parent of the application-data
// folder; elsewhere the data folder itself ($XDG_DATA_HOME, ~/.local/share),
// so that the user folder is $XDG_DATA_HOME/Orbisk/.
QString UserBaseFolder();
