#pragma once
// The real main window on the offscreen platform, with services that never
// block, for running scripts and batches from the command line. Closing it
// writes neither settings nor an exit script.

#include "cli/HeadlessServices.h"
#include "mainwindow/Form1.h"

#include <QString>

#include <memory>

class WindowSession {
public:
    WindowSession();
    Form1& form() { return *form_; }
    // Writes the six panels as pb1.bmp ... pb6.bmp into folder (created if
    // missing); the paths written. A folder that cannot be created gives an
    // error text; a panel that cannot be written is left to the lost writes.
    QStringList savePanels(const QString& folder, QString& error);

private:
    HeadlessServices services_;
    std::unique_ptr<Form1> form_;
};
