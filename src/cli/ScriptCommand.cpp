// orbisk-cli script: a script run through the window's interpreter, the six
// panels written afterwards.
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
    session.form().ReadScript(script);
    const QString error = session.savePanels(out);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orbisk-cli: %s\n", qPrintable(error));
        return 1;
    }
    for (int n = 1; n <= 6; ++n) std::printf("%s/pb%d.bmp\n", qPrintable(QDir::cleanPath(out)), n);
    return 0;
}
