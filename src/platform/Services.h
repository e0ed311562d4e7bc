#pragma once
// Everything modal or outside the process that the window asks for, handed
// to it at construction: Qt implementations in the program, fakes in tests.

class Prompts;
class FileDialogs;
class Clipboard;
class ShellService;
class SettingsStore;
class ExportDialog;

struct Services {
    Prompts& prompts;
    FileDialogs& dialogs;
    Clipboard& clipboard;
    ShellService& shell;
    SettingsStore& settings;
    ExportDialog& exportDialog;
};
