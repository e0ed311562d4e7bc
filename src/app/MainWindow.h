#pragma once
// The main window with the settings object bound to it: what the program,
// orbisk-cli and the window tests start from.

#include "mainwindow/Form1.h"

#include <memory>

// commandLine: the program's arguments joined by spaces.
std::unique_ptr<Form1> CreateMainWindow(Services services, AppPaths paths, QString commandLine);
