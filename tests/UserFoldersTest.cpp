// The user folders on first use, their repair, and the companion look-up.
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "shell/mREGISTRY.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened and an empty file both give an empty array. Comparing with
// non-empty text therefore also proves that the file is there.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The return type has to be void because ASSERT_TRUE leaves the function with a plain return. A
// failure marks the test as failed, but the caller carries on. WriteOnly cuts an existing file to
// nothing first, and the file is closed on return, so a later read sees all the bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class UserFoldersTest : public ::testing::Test {
protected:
    UserFoldersTest()
    {
        // QFile does not create parent folders, so both folders must exist before the demo files
        // are written.
        QDir(install.path()).mkpath(QStringLiteral("Images"));
        QDir(install.path()).mkpath(QStringLiteral("Scripts"));
        writeFile(install.filePath(QStringLiteral("Images/one.jpg")), "demo image one");
        writeFile(install.filePath(QStringLiteral("Images/two.bmp")), "demo image two");
        writeFile(install.filePath(QStringLiteral("Scripts/demo.ftscr")), "LOAD1 one.jpg");
        // The data folder does not exist yet, so each test begins as a first start unless it
        // creates the folder itself.
        paths = MakePaths(home.filePath(QStringLiteral("data")), install.path(), QString());
    }

    // Both folders are made before the constructor body uses them and are deleted with the
    // fixture. As every test gets a new fixture, no files carry over.
    QTemporaryDir install, home;
    AppPaths paths;
    FakePrompts prompts;
};

} // namespace

TEST_F(UserFoldersTest, FirstStartTellsTheUserAndCopiesTheDemonstrationFiles)
{
    SetupUserFolders(paths, prompts);
    // This has to be an ASSERT, since the next line takes the first message and would read past an
    // empty list.
    ASSERT_EQ(prompts.messages.size(), 1u);
    const FakePrompts::Message& m = prompts.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Folder Setup"));
    EXPECT_EQ(m.icon, PromptIcon::Information);
    EXPECT_EQ(m.text, QStringLiteral("The following user folder will be created:\n") + paths.UserFolder +
                          QStringLiteral("\n\nDemo Image Files will be copied to:\n") + paths.ImageFolder);
    EXPECT_EQ(paths.UserFolder, home.filePath(QStringLiteral("data/Orbisk/")));
    EXPECT_EQ(contents(paths.ImageFolder + "one.jpg"), "demo image one");
    EXPECT_EQ(contents(paths.ImageFolder + "two.bmp"), "demo image two");
    EXPECT_EQ(contents(paths.ScriptFolder + "demo.ftscr"), "LOAD1 one.jpg");

    SetupUserFolders(paths, prompts);   // a later start says nothing
    EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(UserFoldersTest, OnlyAMissingFolderIsRestoredAndWithoutAMessage)
{
    SetupUserFolders(paths, prompts);
    // The first set-up left its announcement here; without this the check below could not show
    // that the repair itself is silent.
    prompts.messages.clear();
    // The image folder stays in place with a changed file, while the script folder is removed. One
    // call must then restore the scripts and leave this file as it is.
    writeFile(paths.ImageFolder + "one.jpg", "the user's own");
    QDir(paths.ScriptFolder).removeRecursively();
    SetupUserFolders(paths, prompts);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(contents(paths.ScriptFolder + "demo.ftscr"), "LOAD1 one.jpg");
    EXPECT_EQ(contents(paths.ImageFolder + "one.jpg"), "the user's own");
}

TEST_F(UserFoldersTest, CopyingKeepsExistingFilesAndReplacesEmptyOnes)
{
    QDir().mkpath(paths.ImageFolder);
    writeFile(paths.ImageFolder + "one.jpg", "the user's own");
    // A file of zero bytes counts as missing: two.bmp gets the demo content, while one.jpg, which
    // has content, is kept.
    writeFile(paths.ImageFolder + "two.bmp", "");
    CopyMissingFiles(install.filePath(QStringLiteral("Images")), paths.ImageFolder);
    EXPECT_EQ(contents(paths.ImageFolder + "one.jpg"), "the user's own");
    EXPECT_EQ(contents(paths.ImageFolder + "two.bmp"), "demo image two");
}

TEST_F(UserFoldersTest, AFolderThatCannotBeCreatedIsReported)
{
    // The base folder is a file, so nothing can be created below it.
    writeFile(home.filePath(QStringLiteral("data")), "in the way");
    SetupUserFolders(paths, prompts);
    // The announcement comes before the attempt to create the folder, so a failure gives two
    // messages, the error second.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Folder Setup"));
    EXPECT_EQ(prompts.messages[1].title, QStringLiteral("Userfolder Error"));
    EXPECT_EQ(prompts.messages[1].icon, PromptIcon::Critical);
    EXPECT_TRUE(prompts.messages[1].text.startsWith(QStringLiteral("Error: cannot create the folder")));
    // Qt returns null here when no override cursor is active, so the failing path must also
    // restore any cursor it has set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CompanionProgram, PageOpensOnlyWhenTheProgramIsMissingAndAnAddressIsSet)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("bralon.exe")), empty = dir.filePath(QStringLiteral("e.exe"));
    writeFile(program, "MZ");
    writeFile(empty, "");
    const QString page = QStringLiteral("https://example.org/bralon");
    // An invalid QVariant means the setting is not stored at all. QString() makes a valid QVariant
    // with empty text, so that case stores an entry without a path. The zero-byte file checks that
    // an existing but empty program counts as missing too.
    const struct {
        QVariant exe;
        QString address;
        bool opens;
    } cases[] = {
        {program, page, false}, {QVariant(), page, true}, {QString(), page, true},
        {empty, page, true},    {dir.filePath("missing.exe"), page, true},
        {QVariant(), QString(), false},   // no address set: nothing opens
    };
    for (const auto& c : cases) {
        // New fakes for each case keep an opened page or a stored setting from reaching the next
        // one.
        FakeSettings settings;
        FakeShell shell;
        if (c.exe.isValid()) settings.values[{CompanionKey, QStringLiteral("EXE")}] = c.exe;
        if (!c.address.isEmpty()) settings.values[{OrbiskKey, QStringLiteral("CompanionPage")}] = c.address;
        CheckCompanionProgram(settings, shell);
        EXPECT_EQ(shell.opened, c.opens ? QStringList{page} : QStringList()) << c.exe.toString().toStdString();
    }
}
