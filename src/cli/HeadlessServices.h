#pragma once
// Services for the window on the command line: nothing blocks and nothing
// outside the process changes. A message that would appear is written to
// standard error and answered OK (or Cancel when it asks a question); dialogs
// are cancelled; the clipboard lives in memory; the shell opens nothing; the
// settings are the program's defaults and are never stored.

#include "platform/Clipboard.h"
#include "platform/ExportDialog.h"
#include "platform/FileDialogs.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/ShellService.h"

#include <QMap>

class StderrPrompts : public Prompts {
public:
    PromptAnswer messageBox(const QString& text, const QString& title, PromptIcon icon, PromptButtons buttons) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void beep() override {}
    int messages = 0;
};

class CancelledDialogs : public FileDialogs {
public:
    QString openFileName(const QString&, const QString&, const QString&, const QString&, int* = nullptr) override
    {
        return QString();
    }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return QString(); }
};

class MemoryClipboard : public Clipboard {
public:
    bool hasPicture() const override { return !picture_.isNull(); }
    QImage picture() const override { return picture_; }
    void setPicture(const QImage& picture) override { picture_ = picture; }
    void setText(const QString&) override { picture_ = QImage(); }
    void clear() override { picture_ = QImage(); }

private:
    QImage picture_;
};

class InertShell : public ShellService {
public:
    void openAddress(const QString&) override {}
    void openFile(const QString&) override {}
    void openFolder(const QString&) override {}
    void editTextFile(const QString&) override {}
};

// The export dialog, cancelled: orbisk-cli export writes the text itself.
class CancelledExportDialog : public ExportDialog {
public:
    std::optional<ExportOptions> ShowExportDialog(int32_t, int32_t) override { return std::nullopt; }
};

// The stored settings of a first start, kept in memory only.
class DefaultSettings : public SettingsStore {
public:
    DefaultSettings();
    QVariant value(const QString& key, const QString& name) const override;
    bool setValue(const QString& key, const QString& name, const QString& text) override;

private:
    QMap<QString, QString> values_;
};

struct HeadlessServices {
    StderrPrompts prompts;
    CancelledDialogs dialogs;
    MemoryClipboard clipboard;
    InertShell shell;
    DefaultSettings settings;
    CancelledExportDialog exportDialog;
    Services services() { return Services{prompts, dialogs, clipboard, shell, settings, exportDialog}; }
};
