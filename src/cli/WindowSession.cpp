/*
 * Sets up the main window on headless services and saves its panels as pictures. The constructor
 * leaves the window prepared, so callers can use form() at once, and savePanels() takes the panels
 * as they stand when it is called.
 */
#include "cli/WindowSession.h"

#include "app/MainWindow.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "platform/SafeFile.h"
#include "shell/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

WindowSession::WindowSession()
{
    const AppPaths paths =
        MakePaths(UserBaseFolder(), QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath());
    form_ = CreateMainWindow(services_.services(), paths, QString());
    form_->automation().persistOnClose = false;
    form_->prepare();
    form_->SetFilterRadius(5);   // as the window's start-up does before a start script
}

QStringList WindowSession::savePanels(const QString& folder, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the folder ") + folder;
        return {};
    }
    QStringList written;
    for (int n = 1; n <= 6; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("pb%1.bmp").arg(n));
        // A failed panel is skipped without setting error, so the list can hold fewer than six
        // paths.
        if (writePictureSafely(form_->panel(n).image(), path, "BMP")) written.append(path);
    }
    return written;
}
