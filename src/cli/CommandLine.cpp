/*
 * Works by removal: each reader takes what it recognises out of the argument list, and finish()
 * fails on whatever is left. It must therefore come after all the other readers. has() only looks,
 * so a command can test for an option before it takes it.
 */
#include "cli/CommandLine.h"

#include <cmath>

QString CommandLine::positional(const char* name)
{
    for (int i = 0; i < arguments_.size(); ++i)
        if (!arguments_[i].startsWith(QLatin1String("--"))) return arguments_.takeAt(i);
    throw UsageError(QStringLiteral("missing %1").arg(QLatin1String(name)));
}

bool CommandLine::flag(const char* name)
{
    // A repeated flag is taken off whole and counts once, unlike a repeated value, which is an
    // error.
    return arguments_.removeAll(QLatin1String(name)) > 0;
}

bool CommandLine::has(const char* name) const
{
    return arguments_.contains(QLatin1String(name));
}

QString CommandLine::value(const char* name, const QString& fallback)
{
    const int i = arguments_.indexOf(QLatin1String(name));
    if (i < 0) return fallback;
    if (i + 1 >= arguments_.size() || arguments_[i + 1].startsWith(QLatin1String("--")))
        throw UsageError(QStringLiteral("%1 needs a value").arg(QLatin1String(name)));
    const QString v = arguments_[i + 1];
    arguments_.remove(i, 2);
    // The first pair is already gone, so a name still found is a second one.
    if (arguments_.contains(QLatin1String(name)))
        throw UsageError(QStringLiteral("%1 given twice").arg(QLatin1String(name)));
    return v;
}

int CommandLine::integer(const char* name, int fallback, int low, int high)
{
    // An absent option returns the fallback as it is, without the range check.
    if (!has(name)) return fallback;
    const QString text = value(name);
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high)
        throw UsageError(QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"")
                             .arg(QLatin1String(name)).arg(low).arg(high).arg(text));
    return v;
}

std::optional<QList<double>> finiteNumbersIn(const QString& text)
{
    QList<double> numbers;
    // Empty parts are kept and fail the conversion, so "5," and an empty text both give nothing,
    // and a returned list has at least one number.
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        numbers << v;
    }
    return numbers;
}

double CommandLine::real(const char* name, double fallback, double low)
{
    if (!has(name)) return fallback;
    const QString text = value(name);
    const std::optional<QList<double>> v = finiteNumbersIn(text);
    // The optional is tested first, as the later tests read it; "10,30" is refused here for its
    // two numbers.
    if (!v || v->size() != 1 || !(v->front() >= low))
        throw UsageError(QStringLiteral("%1 must be a number of at least %2, not \"%3\"")
                             .arg(QLatin1String(name)).arg(low).arg(text));
    return v->front();
}

void CommandLine::finish() const
{
    if (!arguments_.isEmpty())
        throw UsageError(QStringLiteral("unknown option or extra argument \"%1\"").arg(arguments_.first()));
}
