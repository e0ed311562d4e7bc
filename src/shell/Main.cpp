/*
 * Starts the program: it builds the platform services, prepares the user's folders, creates and
 * starts the window, and then runs the event loop. Services holds only references, so the service
 * objects are declared before the form and outlive it.
 */
#include "shell/Main.h"

#include "mainwindow/Form1.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtPrompts.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtShellService.h"
#include "shell/AppInfo.h"
#include "shell/AppPaths.h"
#include "shell/StartupScreenshot.h"
#include "shell/UserFolders.h"
#include "shell/mREGISTRY.h"

#include <QApplication>

#include <exception>

int Main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrami"));

    QtPrompts prompts;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    QtShellService shell;
    QtSettingsStore settings;
    QtSettingsStore::removeLeftovers(OrbiskKey);
    const Services services{prompts, dialogs, clipboard, shell, settings};
    const std::unique_ptr<StartupScreenshot> screenshot = StartupScreenshot::fromEnvironment();

    // The application folder and file path can be asked for only once the QApplication exists.
    const AppPaths paths =
        MakePaths(UserBaseFolder(), QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath());
    SetupUserFolders(paths, prompts);

    QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program itself. The others are joined by single spaces, so the
    // arguments "a" and "b c" reach the form as "a b c".
    arguments.removeFirst();
    Form1 form(services, paths, arguments.join(QLatin1Char(' ')));
    if (screenshot) screenshot->watch(&form);
    try {
        form.startUp();
    } catch (const std::exception& e) {
        prompts.messageBox(QStringLiteral("Error: ") + QString::fromStdString(e.what()) +
                               QStringLiteral("\n\nScreen must be in 32-bit Color mode !"),
                           AppTitle);
        // An error with the window already showing is reported and the program runs on; without a
        // visible window it ends with exit code 1.
        if (!form.isVisible()) return 1;
    }
    if (screenshot) screenshot->startUpFinished();
    CheckCompanionProgram(settings, shell);
    return app.exec();
}
