// orbisk-cli: the program without a display, for exports, renders, scripts, batches and patterns.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/LostOutputs.h"
#include "platform/SafeFile.h"

#include <QApplication>

#include <cstdio>

namespace {

// Printed to standard output when help is asked for, and to standard error after a usage error.
const char* const Usage =
    "usage:\n"
    "  orbisk-cli export IMAGE [--kind complex|magnitude|phase|real|imaginary]\n"
    "                    [--integer|--decimals] [--shift|--no-shift] [--three-columns]\n"
    "  orbisk-cli render IMAGE --out DIR [--view 0-4] [--scale sqrt|linear] [--factor F]\n"
    "                    [--lut 0-6] [--lowpass R | --highpass R | --bandpass R1,R2]\n"
    "                    [--shape ideal|gauss|butter [--order 1-8]] [--invert 0,1,2]\n"
    "                    [--window none|hann|tukey] [--surface] [--format bmp|png|jpg]\n"
    "  orbisk-cli measure IMAGE [--lowpass R | --highpass R | --bandpass R1,R2]\n"
    "                    [--shape ideal|gauss|butter [--order 1-8]] [--window none|hann|tukey]\n"
    "  orbisk-cli script FILE --out DIR\n"
    "  orbisk-cli batch FOLDER [--pattern PATTERN]\n"
    "  orbisk-cli readout IMAGE X Y [--view 0-4] [--panel spectrum|source|reconstruction]\n"
    "  orbisk-cli profile IMAGE Y [--out FILE.bmp]\n"
    "  orbisk-cli pattern grid CODE --out FILE.bmp\n"
    "  orbisk-cli pattern lattice X1,Y1 X2,Y2 X3,Y3 [--invert] --out FILE.bmp\n"
    "  orbisk-cli pdf PAGE.html --out FILE.pdf\n";

// Qt's start-up notes about the environment are not the user's business.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Warnings and worse still reach standard error, apart from those that begin with
    // "QStandardPaths:".
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith(QLatin1String("QStandardPaths:"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int runCommand(QStringList arguments)
{
    if (arguments.isEmpty()) throw UsageError(QStringLiteral("missing command"));
    const QString command = arguments.takeFirst();
    CommandLine line(arguments);
    if (command == QLatin1String("export")) return runExport(line);
    if (command == QLatin1String("render")) return runRender(line);
    if (command == QLatin1String("script")) return runScript(line);
    if (command == QLatin1String("batch")) return runBatch(line);
    if (command == QLatin1String("readout")) return runReadout(line);
    if (command == QLatin1String("profile")) return runProfile(line);
    if (command == QLatin1String("pattern")) return runPattern(line);
    if (command == QLatin1String("pdf")) return runPdf(line);
    if (command == QLatin1String("measure")) return runMeasure(line);
    if (command == QLatin1String("--help") || command == QLatin1String("help")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    throw UsageError(QStringLiteral("unknown command \"%1\"").arg(command));
}

} // namespace

int main(int argc, char** argv)
{
    // No display is needed: pictures are drawn in memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication is constructed, so that messages from its start-up pass
    // through the filter too.
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    // The first element is the program's name; it is dropped below so that the command comes
    // first.
    QStringList arguments = app.arguments();
    arguments.removeFirst();

    // Created before the command runs and still alive after it, so that files lost during the run
    // can count towards the exit code.
    LostWrites lost;
    int code = 0;
    try {
        code = runCommand(arguments);
    } catch (const UsageError& e) {
        // The message comes first, then the whole usage text. Code 2 keeps a wrong command line
        // apart from a run that failed with 1.
        std::fprintf(stderr, "orbisk-cli: %s\n%s", e.what(), Usage);
        code = 2;
    }
    // Even a command that returned 0 passes through here, since some handlers leave lost files to
    // be reported at the end.
    return checkedExitCode(code, lost);
}
