// A script's EXIT ends the program after the normal closing path, whether
// the script is the start script, a script loaded while the program runs, or
// one run by orbisk-cli (see CliAutomationTest).
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs one script ending in EXIT in two ways: as the start script of a separate process, and
// loaded into a window of the test process while its event loop runs. Both tests then check what
// closing leaves behind, the stored WNDO setting and a last.ftscr that holds the low-pass line of
// the script.
const QByteArray ExitScript = "TITLE\tclosing\r\nLOAD1\tPellam-Image1.jpg\r\nLOWPASS\t10\r\nEXIT\r\n";

} // namespace

TEST(ScriptExitProgram, AStartScriptEndingInExitEndsTheProgramWithStatusZero)
{
    TempFolder home;
    QDir().mkpath(home.path("config"));
    QDir().mkpath(home.path("data/Orbisk"));   // not a first start: no folder prompt
    const QString script = home.write("demo.ftscr", ExitScript);

    QProcess program;
    QProcessEnvironment env = userFoldersIn(home.dir.path());
    // Qt's offscreen platform lets the child open its window on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORBISK_PROGRAM), {script});
    ASSERT_TRUE(program.waitForStarted());
    const bool ended = program.waitForFinished(60000);
    if (!ended) {
        // Killing only asks for the end; the second wait lets the process finish before the
        // assertion below leaves the test and destroys the QProcess.
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the program lingered after EXIT";
    // An exit code means something only after a normal exit, so the two are checked together.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QByteArray ini = contentsOf(home.path("config/Kestrami/Orbisk.ini"));
    EXPECT_TRUE(ini.contains("WNDO=")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("PATH=")) << ini.toStdString();
    const QByteArray last = contentsOf(home.path("data/Orbisk/Scripts/last.ftscr"));
    EXPECT_TRUE(last.startsWith("TITLE\tLast Images\r\nLOAD1\t")) << last.toStdString();
    EXPECT_TRUE(last.contains("\r\nLOWPASS\t10\r\n")) << last.toStdString();
}

using ScriptExitWindow = WindowFixture;

TEST_F(ScriptExitWindow, AScriptLoadedWhileTheProgramRunsEndsItsEventLoop)
{
    start();
    const QString script = paths.ScriptFolder + "closing.ftscr";
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ExitScript);
    file.close();

    // The zero timer fires once exec is running. Loaded before that, the script would ask a loop
    // to end that has not started, and exec would then go on waiting.
    QTimer::singleShot(0, form.get(), [this, script] { form->LoadScript(script); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(-1); });   // should the close never end the loop
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(storedSetting(QStringLiteral("WNDO")).isEmpty());
    EXPECT_TRUE(contentsOf(paths.ScriptFolder + "last.ftscr").contains("\r\nLOWPASS\t10\r\n"));
}
