// Reading and writing settings: the type rules of ReadSetting and the INI
// file below $XDG_CONFIG_HOME that stands in for the registry.
#include "platform/QtSettingsStore.h"
#include "shell/mREGISTRY.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

// Checks ReadSetting on values held in a FakeSettings map, then QtSettingsStore on real INI files.
// The file tests point XDG_CONFIG_HOME at a temporary folder before they use the store, because
// locationOf follows that variable. Values are often read back through a new store object, so they
// have to come from the file. Failing writes are provoked with a file size limit, and an abandoned
// lock with a forked child.
TEST(ReadSetting, GivesStringsAndNumbersAsTextAndAnythingElseAsEmpty)
{
    FakeSettings store;
    const QString key = QStringLiteral("Software\\Test");
    store.values[{key, QStringLiteral("text")}] = QStringLiteral("12 34");
    store.values[{key, QStringLiteral("number")}] = 4096;
    store.values[{key, QStringLiteral("negative")}] = -7;
    store.values[{key, QStringLiteral("list")}] = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    store.values[{key, QStringLiteral("real")}] = 2.5;
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("text")), QStringLiteral("12 34"));
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("number")), QStringLiteral("4096"));
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("negative")), QStringLiteral("-7"));
    // A list and a real number do exist, yet give the same empty text as a missing name, so a
    // caller cannot tell these cases apart.
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("list")), QString());
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("real")), QString());
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("missing")), QString());
    // The key is part of the lookup: the name "text" exists, but only below the other key.
    EXPECT_EQ(ReadSetting(store, QStringLiteral("Software\\Other"), QStringLiteral("text")), QString());
}

#ifndef Q_OS_WIN
TEST(QtSettingsStore, KeepsEachKeyInAnIniFileBelowTheConfigurationFolder)
{
    QTemporaryDir config;
    // The variable belongs to the whole process, so its value is kept for the end of the test.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    QtSettingsStore store;
    EXPECT_EQ(QtSettingsStore::locationOf(OrbiskKey), config.filePath(QStringLiteral("Kestrami/Orbisk.ini")));
    EXPECT_EQ(ReadSetting(store, OrbiskKey, QStringLiteral("PATH")), QString());
    WriteSetting(store, OrbiskKey, QStringLiteral("PATH"), QStringLiteral("/opt/orbisk/orbisk"));
    WriteSetting(store, OrbiskKey, QStringLiteral("WNDO"), QStringLiteral("1500 3000 12900 10500 0"));
    EXPECT_EQ(ReadSetting(QtSettingsStore(), OrbiskKey, QStringLiteral("WNDO")),
              QStringLiteral("1500 3000 12900 10500 0"));

    QFile file(config.filePath(QStringLiteral("Kestrami/Orbisk.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // The raw bytes are checked too: slashes and spaces stand in the value without quotes or
    // escapes.
    EXPECT_TRUE(ini.contains("PATH=/opt/orbisk/orbisk")) << ini.constData();
    EXPECT_TRUE(ini.contains("WNDO=1500 3000 12900 10500 0")) << ini.constData();
    // The companion's key is a file of its own.
    EXPECT_EQ(QtSettingsStore::locationOf(CompanionKey), config.filePath(QStringLiteral("Kestrami/Bralon.ini")));
    EXPECT_EQ(ReadSetting(store, CompanionKey, QStringLiteral("EXE")), QString());

    qputenv("XDG_CONFIG_HOME", previous);
}
#endif

#ifndef Q_OS_WIN
namespace {

// The configuration folder of one test.
struct ConfigFolder {
    QTemporaryDir dir;
    // Member initialisers run before the constructor's body, so this still reads the value from
    // before the change.
    QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    ConfigFolder() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    ~ConfigFolder() { qputenv("XDG_CONFIG_HOME", previous); }
    QString ini() const { return QtSettingsStore::locationOf(OrbiskKey); }
    QByteArray bytes() const
    {
        QFile file(ini());
        // The marker keeps a missing file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden files are listed as well, so a leftover whose name starts with a dot would show up.
    QStringList files() const { return QDir(QFileInfo(ini()).path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST(QtSettingsStore, AWriteOnAFullDiskKeepsEverySetting)
{
    ConfigFolder config;
    QtSettingsStore store;
    {
        FileSizeLimit full(0);   // not even the first file
        EXPECT_FALSE(store.setValue(OrbiskKey, QStringLiteral("PATH"), QStringLiteral("/opt/orbisk/orbisk")));
    }
    EXPECT_TRUE(config.files().isEmpty());

    ASSERT_TRUE(store.setValue(OrbiskKey, QStringLiteral("PATH"), QStringLiteral("/opt/orbisk/orbisk")));
    ASSERT_TRUE(store.setValue(OrbiskKey, QStringLiteral("WNDO"), QStringLiteral("1500 3000 12900 10500 0")));
    // A space in the name and separators and quotes in the value need escaping in an INI file; the
    // last check reads them back unchanged.
    ASSERT_TRUE(store.setValue(OrbiskKey, QStringLiteral("odd name"), QStringLiteral("a, b; c = \"d\"")));
    const QByteArray before = config.bytes();
    // With no room the write fails at its first byte, with half the old size partway through.
    // Writing straight into the INI file would damage it in the second case.
    for (rlim_t room : {rlim_t(0), rlim_t(before.size() / 2)}) {
        FileSizeLimit full(room);
        EXPECT_FALSE(store.setValue(OrbiskKey, QStringLiteral("GUIC"), QStringLiteral("3"))) << room;
    }
    EXPECT_EQ(config.bytes(), before);
    EXPECT_EQ(config.files(), QStringList{"Orbisk.ini"});   // no temporary or lock file left
    EXPECT_EQ(ReadSetting(QtSettingsStore(), OrbiskKey, QStringLiteral("WNDO")), "1500 3000 12900 10500 0");
    EXPECT_EQ(ReadSetting(QtSettingsStore(), OrbiskKey, QStringLiteral("odd name")), "a, b; c = \"d\"");
}

TEST(QtSettingsStore, TheLeftoversOfAKilledProgramAreRemovedAtTheNextStart)
{
    ConfigFolder config;
    ASSERT_TRUE(QtSettingsStore().setValue(OrbiskKey, QStringLiteral("PATH"), QStringLiteral("/opt/orbisk/orbisk")));
    const QString ini = config.ini();
    // A program killed while it held the lock: its lock names a process that
    // no longer runs.
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(ini + QStringLiteral(".lock"));
        // _exit runs no destructors, so the QLockFile object does not remove its file and the lock
        // stays behind.
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Until it is waited for, an ended child keeps its process number, and a check for that number
    // would still find it.
    waitpid(child, &status, 0);
    ASSERT_TRUE(QFile::exists(ini + QStringLiteral(".lock")));
    // The first two names are leftovers to remove. The other two must survive: "notes" does not
    // have the six characters of a temporary ending, and the last belongs to another key's file.
    for (const char* name : {"Orbisk.ini.a1B2c3", "Orbisk.ini.previous", "Orbisk.ini.notes", "Bralon.ini.x1y2z3"})
        QFile(QFileInfo(ini).dir().filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);

    {
        // While a live program holds the lock nothing is touched.
        QLockFile live(ini + QStringLiteral(".lock"));
        // With 0 a lock never goes stale by age, so the dead process is the only ground for taking
        // it over.
        live.setStaleLockTime(0);
        ASSERT_TRUE(live.tryLock(0));   // takes the dead program's lock over
        QtSettingsStore::removeLeftovers(OrbiskKey);
        EXPECT_TRUE(QFile::exists(ini + QStringLiteral(".previous")));
    }
    // A dead program's lock again, then the cleaning of a start.
    QFile lockFile(ini + QStringLiteral(".lock"));
    ASSERT_TRUE(lockFile.open(QIODevice::WriteOnly));
    // QLockFile reads the process number, program name and host name in this order. The host has
    // to be this machine, since a process number can only be checked where it ran.
    lockFile.write(QByteArray::number(child) + "\norbisk-tests\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lockFile.close();
    QtSettingsStore::removeLeftovers(OrbiskKey);
    // entryList sorts by name, so the expected list is in that order. The lock file is gone as
    // well.
    EXPECT_EQ(config.files(), (QStringList{"Bralon.ini.x1y2z3", "Orbisk.ini", "Orbisk.ini.notes"}));
    EXPECT_EQ(ReadSetting(QtSettingsStore(), OrbiskKey, QStringLiteral("PATH")), "/opt/orbisk/orbisk");
}
#endif
