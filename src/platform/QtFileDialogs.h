/*
 * Both calls block until the dialog closes, and a cancel returns an empty path.
 */
#pragma once
// File dialogs through QFileDialog, over the active window.

#include "platform/FileDialogs.h"

class QtFileDialogs : public FileDialogs {
public:
    // chosenFilter may be null; otherwise it receives a position counted from 1.
    QString openFileName(const QString& title, const QString& filter, const QString& folder,
                         const QString& fileName, int* chosenFilter = nullptr) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& folder,
                         const QString& fileName) override;
};
