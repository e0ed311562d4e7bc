// SIGTERM and SIGINT end the program through its closing path: the settings
// and the exit script are written, and a killed program's leftovers go at
// the next start.
#include "mainwindow/SignalClosing.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "platform/TerminationSignals.h"

#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

#ifndef Q_OS_WIN
namespace {

using TerminationSignalsWindow = WindowFixture;

// Runs the event loop as the program does, until a signal raised from inside
// it has been handled (or, should it never be, a generous deadline passes).
int runUntilHandled(int signal)
{
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
}

} // namespace

TEST(TerminationSignals, ASignalBecomesACallFromTheEventLoopOnce)
{
    struct sigaction before {};
    sigaction(SIGINT, nullptr, &before);
    {
        QList<int> calls;
        TerminationSignals termination([&calls](int signal) {
            calls.append(signal);
            QCoreApplication::exit(0);
        });
        EXPECT_EQ(termination.received(), 0);
        EXPECT_EQ(runUntilHandled(SIGINT), 0);
        EXPECT_EQ(calls, QList<int>{SIGINT});
        EXPECT_EQ(termination.received(), SIGINT);
    }
    struct sigaction after {};
    sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);   // the previous handler is back
}

TEST_F(TerminationSignalsWindow, SigtermClosesTheWindowThroughItsClosingPath)
{
    start();
    form->show();
    TerminationSignals termination([this](int) { CloseForSignal(form.get()); });
    EXPECT_EQ(runUntilHandled(SIGTERM), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->automation().StopRequested);   // a running batch ends after its current image
    EXPECT_FALSE(storedSetting(QStringLiteral("WNDO")).isEmpty());
    EXPECT_TRUE(contentsOf(paths.ScriptFolder + QStringLiteral("last.ftscr")).startsWith("TITLE\tLast Images\r\n"));
}

TEST(TerminationSignalsProgram, SigtermWritesTheSettingsAndTheExitScriptAndLeftoversGoAtTheStart)
{
    TempFolder home;
    const QString config = home.path("config/Kestrami/");
    QDir().mkpath(config);
    QDir().mkpath(home.path("data/Orbisk"));   // not a first start: no folder prompt
    // What a program killed while writing its settings leaves behind.
    QFile::copy(QStringLiteral(ORBISK_SOURCE_DIR "/README.md"), config + "Orbisk.ini.Zq81xT");
    QFile lock(config + "Orbisk.ini.lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483646\norbisk\n" + QSysInfo::machineHostName().toUtf8() + "\n");   // no such process
    lock.close();

    QProcess program;
    QProcessEnvironment env = userFoldersIn(home.dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORBISK_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    // The start writes the default settings, and the exit script's bitmaps
    // are not there yet; then the program waits in its event loop.
    for (int i = 0; i < 600 && !contentsOf(config + "Orbisk.ini").contains("LUT="); ++i) program.waitForFinished(50);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.terminate();   // SIGTERM
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 128 + SIGTERM);

    const QByteArray ini = contentsOf(config + "Orbisk.ini");
    EXPECT_TRUE(ini.contains("WNDO=")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("PATH=")) << ini.toStdString();
    EXPECT_TRUE(contentsOf(home.path("data/Orbisk/Scripts/last.ftscr")).startsWith("TITLE\tLast Images\r\n"));
    EXPECT_EQ(QDir(config).entryList(QDir::Files | QDir::Hidden), QStringList{"Orbisk.ini"});
}
#endif
