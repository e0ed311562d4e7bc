// orbisk-cli batch: the window's batch run over a folder, without the question.
#include "automation/BatchRun.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/WindowSession.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "platform/PictureFile.h"
#include "platform/TerminationSignals.h"

#include <QFileInfo>

#include <cstdio>

int runBatch(CommandLine& line)
{
    const QString folder = line.positional("FOLDER");
    const QString pattern = line.value("--pattern", pictureFilePatterns().join(QLatin1Char(';')));
    line.finish();
    if (!QFileInfo(folder).isDir()) {
        std::fprintf(stderr, "orbisk-cli: %s: folder not found\n", qPrintable(folder));
        return 1;
    }

    WindowSession session;
    BatchRun& batch = session.form().batch();
    batch.pattern = pattern;
    batch.progress = [](int number, int count, const QString& path) {
        std::printf("Image %d of %d: %s\n", number, count, qPrintable(path));
        std::fflush(stdout);
    };
    batch.unreadable = [](const QString& path, const QString& why) {
        std::fprintf(stderr, "orbisk-cli: %s: %s (its outputs show empty panels)\n", qPrintable(path), qPrintable(why));
    };
    // SIGTERM and SIGINT end the run after the current image, as Esc does in
    // the window, so that no output is left half-made.
    const TerminationSignals termination([&session](int) { session.form().automation().StopRequested = true; });
    const int processed = batch.RunBatch(folder, false);
    std::printf("%d images processed.\n", processed);
    if (termination.received()) {
        std::fprintf(stderr, "orbisk-cli: stopped by signal %d after %d of %lld images\n", termination.received(),
                     processed, qlonglong(batch.matchingFiles(folder).size()));
        return 128 + termination.received();
    }
    return 0;   // outputs that could not be written are counted on the way out
}
