#pragma once
// One line of a script or mask file, prepared for reading: trimmed, decimal
// commas made points, tabs made spaces, split into words.

#include <QString>
#include <QStringList>

struct ScriptLine {
    QStringList words;
    QString keyword;       // the first word in upper case
    QString argument;      // the text after the first space, trimmed
    float number = 0;      // leading number of the second word, 0 without one

    // Empty lines and comments (starting with ') give nothing to perform.
    static bool isSkipped(const QString& rawLine);
    static ScriptLine prepare(const QString& rawLine);
};

// Spaces (not tabs) removed from both ends, as the script reader trims.
QString trimSpaces(const QString& text);

// The four corner numbers of a mask record, each rounded to a 16-bit
// integer; throws std::runtime_error when the record has fewer than four words.
struct MaskCorners {
    int x1, y1, x2, y2;
};
MaskCorners readMaskRecord(const QString& rawLine);

// A line break or any other control character inside a value would end its
// script line early, and whatever followed would be read as commands of
// its own.
bool hasControlCharacter(const QString& text);

// A path of a script line: with a separator (\ or /) anywhere it is used as
// written, a bare file name is taken from the folder (which ends with a
// separator).
QString resolvedScriptPath(const QString& path, const QString& folder);
