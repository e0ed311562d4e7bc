#pragma once
// Turns the current set-up of both rows into a script that replays it, and
// the Scripts menu commands that save and edit scripts.

#include <QDateTime>
#include <QString>

#include <functional>

class AutomationHost;

class ScriptRecorder {
public:
    explicit ScriptRecorder(AutomationHost& host, std::function<QDateTime()> clock = &QDateTime::currentDateTime)
        : host_(host), clock_(std::move(clock))
    {
    }

    // Writes the script; rows showing a computed picture that came from no
    // file, rows whose file is the private paste file, and rows whose file
    // name holds a line break or another control character, are first saved
    // as bitmaps into the image folder and named by them (an inverted source
    // as it was before its inversion). Control characters of the title become spaces. Throws
    // std::runtime_error when a bitmap or the script cannot be written.
    void WriteScript(const QString& path, const QString& title);
    // Scripts menu "Save as Script"; an empty path asks for it, and a name
    // without an extension gets ".ftscr". Failures end it silently.
    void SaveScript(const QString& path);
    // Scripts menu "Edit Script".
    void EditScript();

private:
    // A row's lines; a painted mask's picture is written beside the script.
    QString rowBlock(int sourcePanel, const QString& scriptPath) const;

    AutomationHost& host_;
    std::function<QDateTime()> clock_;
};
