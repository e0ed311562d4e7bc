/*
 * Replaces the program's dialogs, clipboard, shell and settings with objects in memory that a test
 * can fill and inspect. The prompts, file dialogs and export dialog take their answers from the
 * front of a queue, which the test must load before the code runs. When a queue is empty they act
 * as if the user had cancelled, except that a box with only an OK button is answered with OK. The
 * clipboard and settings keep what was last stored, and one struct bundles all the fakes for code
 * that expects the full set.
 */
#pragma once
// Services for tests: each records its calls and returns scripted answers,
// so that no test blocks on a dialog, opens a browser or touches the real
// clipboard or settings.

#include "platform/Clipboard.h"
#include "platform/ExportDialog.h"
#include "platform/FileDialogs.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/ShellService.h"

#include <QImage>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class FakePrompts : public Prompts {
public:
    struct Message {
        QString text, title;
        PromptIcon icon;
        PromptButtons buttons;
    };
    struct Input {
        QString prompt, title, defaultText;
    };
    PromptAnswer messageBox(const QString& text, const QString& title, PromptIcon icon,
                            PromptButtons buttons) override
    {
        messages.push_back({text, title, icon, buttons});
        // A queued answer is used for every kind of box, even a plain OK message. A test that
        // scripts a later question must therefore also queue an answer for each message shown
        // before it.
        if (answers.empty()) return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        inputs.push_back({prompt, title, defaultText});
        // An empty queue means cancelled. That differs from a queued empty text, which stands for
        // a user who confirmed an empty box.
        if (typed.empty()) return std::nullopt;
        const std::optional<QString> answer = typed.front();
        typed.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }

    QStringList texts() const
    {
        QStringList list;
        for (const Message& m : messages) list.append(m.text);
        return list;
    }

    // Each box is stored before its answer is chosen, so it is listed even when nothing was
    // scripted.
    std::vector<Message> messages;
    std::deque<PromptAnswer> answers;
    std::vector<Input> inputs;
    std::deque<std::optional<QString>> typed;   // input-box answers; nullopt = cancelled
    int beeps = 0;
};

class FakeDialogs : public FileDialogs {
public:
    struct Call {
        // Tells the two kinds of dialog apart, as both are stored in one list.
        bool save;
        QString title, filter, folder, fileName;
    };
    QString openFileName(const QString& title, const QString& filter, const QString& folder,
                         const QString& fileName, int* chosenFilter = nullptr) override
    {
        // The caller may pass null when it does not need the filter. Otherwise the value is
        // written even if the dialog is then cancelled.
        if (chosenFilter) *chosenFilter = filterChosen;
        return answer({false, title, filter, folder, fileName});
    }
    QString saveFileName(const QString& title, const QString& filter, const QString& folder,
                         const QString& fileName) override
    {
        // Open and save dialogs share one queue, so answers must be loaded in the order in which
        // the dialogs appear.
        return answer({true, title, filter, folder, fileName});
    }

    std::vector<Call> calls;
    std::deque<QString> chosen;   // answers; empty text = cancelled
    int filterChosen = 1;         // the filter entry an open dialog reports

private:
    QString answer(const Call& call)
    {
        calls.push_back(call);
        if (chosen.empty()) return QString();
        const QString path = chosen.front();
        chosen.pop_front();
        return path;
    }
};

class FakeClipboard : public Clipboard {
public:
    bool hasPicture() const override { return !picture_.isNull(); }
    QImage picture() const override { return picture_; }
    void setPicture(const QImage& picture) override { picture_ = picture; }
    void setText(const QString& text) override
    {
        // New text replaces the picture, so hasPicture() turns false, as when another program
        // copies text.
        picture_ = QImage();
        text_ = text;
    }
    void clear() override
    {
        picture_ = QImage();
        text_.clear();
        // Counts calls of clear() alone; the picture dropped by setText() does not add to it.
        ++clears;
    }
    QString text() const { return text_; }
    int clears = 0;

private:
    QImage picture_;
    QString text_;
};

// All four routines write to the same list. A test sees what was opened and in which order, but
// not by which routine.
class FakeShell : public ShellService {
public:
    void openAddress(const QString& address) override { opened.append(address); }
    void openFile(const QString& path) override { opened.append(path); }
    void openFolder(const QString& path) override { opened.append(path); }
    void editTextFile(const QString& path) override { opened.append(path); }
    QStringList opened;
};

class FakeSettings : public SettingsStore {
public:
    // An unknown entry gives an invalid QVariant, which callers can tell from a stored empty text.
    QVariant value(const QString& key, const QString& name) const override { return values.value({key, name}); }
    bool setValue(const QString& key, const QString& name, const QString& text) override
    {
        // A second write replaces the value but adds another line to the writes, so repeated
        // saving can be detected. The line leaves out the key.
        values[{key, name}] = text;
        writes.append(name + QLatin1Char('=') + text);
        return true;
    }
    // A test may fill this directly to prepare stored settings; such entries do not appear among
    // the writes.
    QMap<QPair<QString, QString>, QVariant> values;
    QStringList writes;   // "NAME=text" in the order written
};

// The export dialog: records the colours it was shown in and answers with
// the scripted choices (nothing = cancelled).
class FakeExportDialog : public ExportDialog {
public:
    std::optional<ExportOptions> ShowExportDialog(int32_t background, int32_t text) override
    {
        shownIn.push_back({background, text});
        // Both an empty queue and a queued nullopt mean cancelled; the colours are recorded in
        // either case.
        if (answers.empty()) return std::nullopt;
        const std::optional<ExportOptions> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::pair<int32_t, int32_t>> shownIn;
    std::deque<std::optional<ExportOptions>> answers;
};

struct FakeServices {
    FakePrompts prompts;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FakeShell shell;
    FakeSettings settings;
    FakeExportDialog exportDialog;
    // The order in the braces must be the one in which Services takes them.
    Services services() { return {prompts, dialogs, clipboard, shell, settings, exportDialog}; }
};
