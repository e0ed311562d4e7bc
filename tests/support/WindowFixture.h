#pragma once
// A main window on the offscreen platform with fake services, a temporary
// user folder and the source tree's installation files.

#include "mainwindow/Form1.h"
#include "mainwindow/statusline/StatusLine.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "shell/mREGISTRY.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AppSettings;

class WindowFixture : public ::testing::Test {
protected:
    WindowFixture()
        : paths(MakePaths(home.filePath(QStringLiteral("data")), QStringLiteral(ORBISK_SOURCE_DIR "/data"),
                          QStringLiteral("/opt/orbisk/orbisk")))
    {
    }

    // The settings of an earlier start.
    void storeSetting(const QString& name, const QString& text)
    {
        fakes.settings.values[{OrbiskKey, name}] = text;
    }
    QString storedSetting(const QString& name) const
    {
        return fakes.settings.values.value({OrbiskKey, name}).toString();
    }

    // A file of the user's script folder, and a text file's contents.
    QString script(const QString& name) const { return paths.ScriptFolder + name; }
    static QString readText(const QString& path) { return QString::fromLocal8Bit(contentsOf(path)); }

    // Creates the window; with setUpFolders the user folders are prepared
    // first, as the program does before the window.
    Form1& start(bool setUpFolders = true, const QString& commandLine = QString());
    Form1& create(const QString& commandLine = QString());
    // The settings object the window was created with.
    AppSettings& appSettings();

    QTemporaryDir home;
    FakeServices fakes;
    AppPaths paths;
    std::unique_ptr<Form1> form;
    int browsersMade = 0;   // documentation browsers made by the window
};

// A window already started, with the messages and settings writes of its
// start-up forgotten.
class StartedWindowFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        start();
        fakes.prompts.messages.clear();
        fakes.settings.writes.clear();
    }
};
