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
    // missing); an error text, empty on success.
    QString savePanels(const QString& folder);

private:
    HeadlessServices services_;
    std::unique_ptr<Form1> form_;
};
