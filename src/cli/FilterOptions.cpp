#include "cli/FilterOptions.h"

#include "cli/CommandLine.h"
#include "cli/HeadlessRow.h"

FilterOptions FilterOptions::read(CommandLine& line)
{
    FilterOptions options;
    options.lowPass = line.has("--lowpass");
    options.highPass = line.has("--highpass");
    if (options.lowPass && options.highPass)
        throw UsageError(QStringLiteral("--lowpass and --highpass exclude each other"));
    options.radius = options.lowPass ? line.real("--lowpass", 0, 0) : line.real("--highpass", 0, 0);
    const QString window = line.value("--window", QStringLiteral("none"));
    const char* const names[] = {"none", "hann", "tukey"};
    bool known = false;
    for (int k = 0; k < 3; ++k)
        if (window == QLatin1String(names[k])) {
            options.window = static_cast<SpectrumWindow>(k);
            known = true;
        }
    if (!known) throw UsageError(QStringLiteral("--window is none, hann or tukey, not \"%1\"").arg(window));
    return options;
}

void FilterOptions::applyTo(HeadlessRow& row) const
{
    row.engine.Window = window;
    if (lowPass || highPass) {
        row.engine.SetFilterFT(lowPass ? 2 : 3);
        row.engine.SetFilterRad(static_cast<float>(radius));
    }
}
