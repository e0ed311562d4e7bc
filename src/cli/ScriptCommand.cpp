// orbisk-cli script: a script run through the window's interpreter, the six
// panels written afterwards; a script that reported an error fails the run.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/WindowSession.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

int runScript(CommandLine& line)
{
    const QString script = line.positional("FILE");
    const QString out = line.value("--out");
    if (out.isEmpty()) throw UsageError(QStringLiteral("script needs --out DIR"));
    line.finish();
    if (!QFileInfo(script).isFile()) {
        std::fprintf(stderr, "orbisk-cli: %s: file not found\n", qPrintable(script));
        return 1;
    }

    WindowSession session;
    // The script's own messages ("Error in Read Script: ...", "File not
    // found: ...") are on standard error already.
    const bool clean = session.form().ReadScript(script);
    QString error;
    const QStringList written = session.savePanels(out, error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orbisk-cli: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString& path : written) std::printf("%s\n", qPrintable(QDir::cleanPath(path)));
    if (!clean) {
        std::fprintf(stderr, "orbisk-cli: %s: the script reported an error; the panels show where it stopped\n",
                     qPrintable(script));
        return 1;
    }
    return 0;   // SAVE1-SAVE3 and panels that could not be written are named on the way out
}
