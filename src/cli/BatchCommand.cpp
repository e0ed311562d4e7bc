// orbisk-cli batch: the window's batch run over a folder, without the question.
#include "automation/BatchRun.h"
#include "cli/BatchProgress.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/WindowSession.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "platform/PictureFile.h"
#include "platform/TerminationSignals.h"

#include <QFileInfo>

#include <unistd.h>

#include <chrono>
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
    batchprogress::Line progress(stderr, isatty(STDERR_FILENO) != 0);
    const auto start = std::chrono::steady_clock::now();
    batch.progress = [&](int number, int count, const QString& path) {
        progress.hide();
        std::printf("Image %d of %d: %s\n", number, count, qPrintable(path));
        std::fflush(stdout);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        progress.show(number, count, QFileInfo(path).fileName().toStdString(), elapsed.count());
    };
    batch.unreadable = [&](const QString& path, const QString& why) {
        progress.hide();
        std::fprintf(stderr, "orbisk-cli: %s: %s (its outputs show empty panels)\n", qPrintable(path), qPrintable(why));
        progress.restore();
    };
    // SIGTERM and SIGINT end the run after the current image, as Esc does in
    // the window, so that no output is left half-made.
    const TerminationSignals termination([&session](int) { session.form().automation().StopRequested = true; });
    const int processed = batch.RunBatch(folder, false);
    progress.finish();
    std::printf("%d images processed.\n", processed);
    if (termination.received()) {
        std::fprintf(stderr, "orbisk-cli: stopped by signal %d after %d of %lld images\n", termination.received(),
                     processed, qlonglong(batch.matchingFiles(folder).size()));
        return 128 + termination.received();
    }
    return 0;   // outputs that could not be written are counted on the way out
}
