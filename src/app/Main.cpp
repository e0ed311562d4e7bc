#include "app/Main.h"

#include "app/MainWindow.h"
#include "app/StartupScreenshot.h"
#include "mainwindow/SignalClosing.h"
#include "mainwindow/exportdialog/dlgARRAY.h"
#include "platform/QtClipboard.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtPrompts.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtShellService.h"
#include "platform/TerminationSignals.h"
#include "shell/AppInfo.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "shell/mREGISTRY.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

int Main(int argc, char** argv, PageViewFactory browser)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppTitle);
    QApplication::setOrganizationName(QStringLiteral("Kestrami"));

    QtPrompts prompts;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    QtShellService shell;
    QtSettingsStore settings;
    QtSettingsStore::removeLeftovers(OrbiskKey);
    dlgARRAY exportDialog;   // kept for the run: it offers the last choices again
    const Services services{prompts, dialogs, clipboard, shell, settings, exportDialog};
    Form1* running = nullptr;   // SIGTERM and SIGINT close it through its closing path
    const TerminationSignals termination([&running](int) { CloseForSignal(running); });
    const std::unique_ptr<StartupScreenshot> screenshot = StartupScreenshot::fromEnvironment();

    const AppPaths paths =
        MakePaths(UserBaseFolder(), QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath());
    SetupUserFolders(paths, prompts);
    if (termination.received()) return 128 + termination.received();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const std::unique_ptr<Form1> window = CreateMainWindow(services, paths, arguments.join(QLatin1Char(' ')));
    Form1& form = *window;
    form.setPageViewFactory(std::move(browser));
    if (screenshot) screenshot->watch(&form);
    try {
        form.startUp();
    } catch (const std::exception& e) {
        prompts.messageBox(QStringLiteral("Error: ") + QString::fromStdString(e.what()) +
                               QStringLiteral("\n\nScreen must be in 32-bit Color mode !"),
                           AppTitle);
        if (!form.isVisible()) return 1;
    }
    if (screenshot) screenshot->startUpFinished();
    // A start script's EXIT closed the window (settings and exit script
    // written) before there was an event loop for the close to end.
    if (!form.isVisible()) return termination.received() ? 128 + termination.received() : 0;
    if (termination.received()) {   // arrived during the start-up: close now that it is complete
        form.close();
        return 128 + termination.received();
    }
    // ORBISK_STARTUP_TIME: report how long it took until both rows were
    // shown, then leave (bench/startup-time reads it).
    if (qEnvironmentVariableIsSet("ORBISK_STARTUP_TIME")) {
        QCoreApplication::processEvents();
        std::printf("start-up to both rows shown: %.1f ms\n", sinceStart.nsecsElapsed() / 1e6);
        return 0;
    }
    running = &form;
    CheckCompanionProgram(settings, shell);
    const int code = app.exec();
    return termination.received() ? 128 + termination.received() : code;
}
