/*
 * Asks for a path in a modal dialog and hands back the user's choice, empty when cancelled.
 */
#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// A folder alone only sets where the dialog opens; with a file name joined on, that name is
// proposed too.
QString startPath(const QString& folder, const QString& fileName)
{
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

} // namespace

QString QtFileDialogs::openFileName(const QString& title, const QString& filter, const QString& folder,
                                    const QString& fileName, int* chosenFilter)
{
    QString selected;
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), title,
                                                      startPath(folder, fileName), filter, &selected);
    // A filter not found has index -1 and so reports 0; with "A;;B", choosing B reports 2.
    if (chosenFilter) *chosenFilter = int(filter.split(QStringLiteral(";;")).indexOf(selected)) + 1;
    return path;
}

QString QtFileDialogs::saveFileName(const QString& title, const QString& filter, const QString& folder,
                                    const QString& fileName)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, startPath(folder, fileName), filter);
}
