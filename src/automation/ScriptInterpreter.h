#pragma once
// Runs .ftscr scripts: resets the display, reads the file line by line,
// performs each command at once or records it as pending, then computes the
// rows and applies the pending operations in a fixed order.

#include "automation/WindowMixScript.h"

#include <QString>

#include <array>
#include <optional>

class AutomationHost;
class ScriptText;
struct ScriptLine;

class ScriptInterpreter {
public:
    explicit ScriptInterpreter(AutomationHost& host) : host_(host) {}

    // Runs the script; false when it reported an error (a script error or a
    // missing file), true otherwise. The last TITLE stays in the status line
    // after the rows have been computed, so that its instructions are read.
    bool ReadScript(const QString& path);
    void ResetOperations();
    void ApplyScriptFilter(int panel, int mode, float radius);
    void InvertPanel(int panel, int k);
    // Adds the rectangles of a mask file to the row of the panel. A missing
    // file gets its message; other faults throw to the caller.
    void ReadMaskFile(int panel, const QString& path);
    // The same for a file dropped on a source panel: faults get the script
    // error message under the keyword MASK.
    void ReadDroppedMaskFile(int panel, const QString& path);
    // Scripts menu "Load Script"; an empty path asks for the file.
    void LoadScript(const QString& path);

private:
    enum Pending { Exit, RandomPhases, RandomMagnitudes, Convolve1, Convolve2, Deconvolve1, Deconvolve2, PendingCount };

    // The operation a keyword leaves for the end of the script, if any.
    static std::optional<Pending> pendingOf(const QString& keyword);
    QString resolved(const QString& path, const QString& folder) const;
    void maskLine(int source, const ScriptLine& line, ScriptText& lines);
    void showScriptError(const QString& keyword, const char* description);
    void showFileNotFound(const QString& path, bool critical);
    void finalStage(const std::array<std::array<bool, 4>, 2>& inversions, const std::array<bool, PendingCount>& pending,
                    const std::optional<QString>& title);
    // Every row with a file computed from its source, then inverted as asked.
    void computeRows(const std::array<std::array<bool, 4>, 2>& inversions);

    AutomationHost& host_;
    WindowMixScript windowMix_{host_};
    bool errorReported_ = false;   // by the run under way
};
