#pragma once
// The lines of a script or mask file, whatever editor wrote it: CR LF, LF,
// CR alone (old Mac editors), LF CR pairs and the Unicode line separators
// (NEL, U+2028, U+2029) all end a line. Text is read in the system's 8-bit
// encoding, or as Latin-1 when it is not valid there.

#include <QString>
#include <QStringList>

#include <stdexcept>

// Splits decoded text into lines; an end at the very end makes no empty line.
QStringList splitScriptLines(const QString& text);

class ScriptText {
public:
    // Throws std::runtime_error when the file cannot be read.
    explicit ScriptText(const QString& path);
    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line; throws past the end, and for a line that holds a zero
    // byte (not a text file).
    QString next();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};
