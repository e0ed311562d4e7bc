#pragma once
// The open-file and save-file dialogs. Filters use Qt's form,
// "Images (*.bmp *.gif *.jpg);;JPG Images (*.jpg)". An empty result means the
// dialog was cancelled; chosenFilter, when given, receives the number (from 1)
// of the filter entry the user picked.

#include <QString>

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(const QString& title, const QString& filter, const QString& folder,
                                 const QString& fileName, int* chosenFilter = nullptr) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& folder,
                                 const QString& fileName) = 0;
};
