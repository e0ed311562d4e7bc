#pragma once
// Runs one of the build's programs as a user would, with the user's folders
// moved into a folder of the test.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

struct CliRun {
    int exitCode = -1;   // -1 when the program crashed or did not end
    QByteArray out, err;
};

// This process's environment with the user's data folder at home/data and
// the settings at home/config.
inline QProcessEnvironment userFoldersIn(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    return env;
}

// Runs orbisk-cli to its end (two minutes at most); prepare may set up the
// process further (output files, limits) before it starts.
inline CliRun runCli(const QStringList& arguments,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                     const std::function<void(QProcess&)>& prepare = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    if (prepare) prepare(process);
    process.start(QStringLiteral(ORBISK_CLI), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
