#pragma once
// A small reader of "command ARGUMENT --option value --flag" lines. Wrong
// use raises UsageError, which the program answers with the usage text and
// exit code 2.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// The finite numbers of a text of one or more separated by commas ("5",
// "10,30"), spaces around each allowed; nothing when any is not one.
std::optional<QList<double>> finiteNumbersIn(const QString& text);

class CommandLine {
public:
    explicit CommandLine(QStringList arguments) : arguments_(std::move(arguments)) {}

    // The next word that is not an option; UsageError when there is none.
    QString positional(const char* name);
    // Takes "--name" off the line; true when it was there.
    bool flag(const char* name);
    // Takes "--name VALUE" off the line; fallback when absent.
    QString value(const char* name, const QString& fallback = QString());
    bool has(const char* name) const;
    // Numbers with range checks; the option must be followed by a number.
    int integer(const char* name, int fallback, int low, int high);
    double real(const char* name, double fallback, double low);
    // Everything must have been taken: a word left over is an unknown option.
    void finish() const;

private:
    QStringList arguments_;
};
