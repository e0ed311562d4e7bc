#pragma once
// The shell through QDesktopServices (and Notepad for editing on Windows).

#include "platform/ShellService.h"

class QtShellService : public ShellService {
public:
    void openAddress(const QString& address) override;
    void openFile(const QString& path) override;
    void openFolder(const QString& path) override;
    void editTextFile(const QString& path) override;
};
