#include "cli/WindowSession.h"

#include "platform/SafeFile.h"
#include "shell/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

WindowSession::WindowSession()
{
    const AppPaths paths =
        MakePaths(UserBaseFolder(), QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath());
    form_ = std::make_unique<Form1>(services_.services(), paths, QString());
    form_->persistOnClose = false;
    form_->prepare();
    form_->SetFilterRadius(5);   // as the window's start-up does before a start script
}

QString WindowSession::savePanels(const QString& folder)
{
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create the folder ") + folder;
    for (int n = 1; n <= 6; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("pb%1.bmp").arg(n));
        QString why;
        if (!writePictureSafely(form_->panel(n).shown(), path, "BMP", &why))
            return QStringLiteral("cannot write %1: %2").arg(path, why);
    }
    return QString();
}
