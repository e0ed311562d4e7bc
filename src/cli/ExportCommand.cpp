// orbisk-cli export: the text that "Export Data" puts on the clipboard.
#include "analysis/ExportText.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/HeadlessRow.h"

#include <cstdio>

// Options are read and checked before the picture is loaded, so wrong use throws before anything
// is computed or written.
int runExport(CommandLine& line)
{
    const QString image = line.positional("IMAGE");
    ExportOptions options;
    const QString kind = line.value("--kind", QStringLiteral("magnitude"));
    const QStringList kinds = {"complex", "magnitude", "phase", "real", "imaginary"};
    // The position in the list is the kind's number, so the order matters: "magnitude" gives 1,
    // and an unknown word gives -1, refused below.
    options.OutputKind = int(kinds.indexOf(kind));
    if (options.OutputKind < 0) throw UsageError(QStringLiteral("unknown --kind \"%1\"").arg(kind));
    const bool integers = line.flag("--integer"), decimals = line.flag("--decimals");
    if (integers && decimals) throw UsageError(QStringLiteral("--integer and --decimals exclude each other"));
    // Whole numbers are the default; --integer only states it and serves to detect the conflict
    // with --decimals. --shift relates to --no-shift in the same way.
    options.IntegerOnly = !decimals;
    const bool shift = line.flag("--shift"), noShift = line.flag("--no-shift");
    if (shift && noShift) throw UsageError(QStringLiteral("--shift and --no-shift exclude each other"));
    options.ShiftHalf = !noShift;
    options.ThreeColumns = line.flag("--three-columns");
    line.finish();

    HeadlessRow row;
    const QString error = row.load(image);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orbisk-cli: %s\n", qPrintable(error));
        return 1;
    }
    const std::string text = BuildExportText(row.engine, options);
    // Written by length, with no line end added after the text.
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;   // the output is checked on the way out
}
