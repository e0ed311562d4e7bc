/*
 * Turns raw script and mask-file text into words, numbers and paths. Callers first drop lines with
 * isSkipped, then pass the raw line to prepare or readMaskRecord, which do their own trimming and
 * replacing. Nothing here keeps state between lines.
 */
#include "automation/ScriptLine.h"

#include "engine/NumericRules.h"
#include "shell/mFFTUTIL.h"

#include <stdexcept>

QString trimSpaces(const QString& text)
{
    // Text of spaces only lets first reach last and gives an empty string.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

bool ScriptLine::isSkipped(const QString& rawLine)
{
    const QString line = trimSpaces(rawLine);
    return line.isEmpty() || line.startsWith(QLatin1Char('\''));
}

ScriptLine ScriptLine::prepare(const QString& rawLine)
{
    QString line = trimSpaces(rawLine);
    line.replace(QLatin1Char(','), QLatin1Char('.'));
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    ScriptLine prepared;
    prepared.words = SplitWords(line);
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    // "lowpass", a tab and "12,5" become keyword LOWPASS, argument "12.5" and number 12.5. A line
    // without a space is its own argument.
    prepared.argument = space < 0 ? line : trimSpaces(line.mid(space + 1));
    if (prepared.words.size() > 1)
        prepared.number = static_cast<float>(numeric::leadingNumber(prepared.words[1].toStdString()));
    prepared.keyword = prepared.words.value(0).toUpper();
    return prepared;
}

MaskCorners readMaskRecord(const QString& rawLine)
{
    QString line = trimSpaces(rawLine);
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    line.replace(QLatin1Char(','), QLatin1Char('.'));
    const QStringList words = SplitWords(line);
    // Checked before the words are indexed; words after the fourth are ignored.
    if (words.size() < 4) throw std::runtime_error("a mask record needs four numbers");
    int v[4];
    for (int i = 0; i < 4; ++i) v[i] = numeric::toInteger(numeric::leadingNumber(words[i].toStdString()));
    return {v[0], v[1], v[2], v[3]};
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // The Unicode line and paragraph separators have categories of their own, so testing for
        // control characters alone would miss them.
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

QString resolvedScriptPath(const QString& path, const QString& folder)
{
    // "sub/a.bmp" is therefore not looked for under the folder.
    if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char('/'))) return path;
    return folder + path;
}
