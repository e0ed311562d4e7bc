#include "cli/WindowSession.h"

#include "app/MainWindow.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "shell/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

WindowSession::WindowSession()
{
    const AppPaths paths =
        MakePaths(UserBaseFolder(), QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath());
    form_ = CreateMainWindow(services_.services(), paths, QString());
    form_->automation().persistOnClose = false;
    form_->prepare();
    form_->SetFilterRadius(5);   // as the window's start-up does before a start script
}

QString WindowSession::savePanels(const QString& folder)
{
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create the folder ") + folder;
    for (int n = 1; n <= 6; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("pb%1.bmp").arg(n));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !form_->panel(n).shown().save(&file, "BMP") || !file.commit())
            return QStringLiteral("cannot write ") + path;
    }
    return QString();
}
