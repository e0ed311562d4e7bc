#pragma once
// What the desktop opens for us: web addresses, files and folders with their
// registered programs, and text files in an editor. Implementations never
// build a command line from text: programs get their arguments as a list.

#include <QString>

class ShellService {
public:
    virtual ~ShellService() = default;
    virtual void openAddress(const QString& address) = 0;
    virtual void openFile(const QString& path) = 0;
    virtual void openFolder(const QString& path) = 0;
    virtual void editTextFile(const QString& path) = 0;
};
