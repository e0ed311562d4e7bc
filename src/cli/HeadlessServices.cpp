#include "cli/HeadlessServices.h"

#include <cstdio>

PromptAnswer StderrPrompts::messageBox(const QString& text, const QString& title, PromptIcon, PromptButtons buttons)
{
    ++messages;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "orbisk-cli: [%s] %s\n", qPrintable(title), qPrintable(shown));
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

std::optional<QString> StderrPrompts::inputBox(const QString& prompt, const QString& title, const QString&)
{
    std::fprintf(stderr, "orbisk-cli: [%s] %s (cancelled)\n", qPrintable(title), qPrintable(prompt));
    return std::nullopt;
}

DefaultSettings::DefaultSettings()
{
    // What a first start stores: the theme "White", English pages, grey scheme
    // (and a program path, so that this is not taken for a first start).
    values_.insert(QStringLiteral("PATH"), QStringLiteral("orbisk-cli"));
    values_.insert(QStringLiteral("GUIC"), QStringLiteral("2"));
    values_.insert(QStringLiteral("FR"), QStringLiteral("0"));
    values_.insert(QStringLiteral("LUT"), QStringLiteral("0"));
}

QVariant DefaultSettings::value(const QString& key, const QString& name) const
{
    if (!key.endsWith(QLatin1String("Orbisk")) || !values_.contains(name)) return QVariant();
    return values_.value(name);
}

bool DefaultSettings::setValue(const QString&, const QString&, const QString&)
{
    return true;   // nothing is stored
}
