// Reading and writing settings: the type rules of ReadSetting and the INI
// file below $XDG_CONFIG_HOME that stands in for the registry.
#include "platform/QtSettingsStore.h"
#include "shell/mREGISTRY.h"
#include "support/FakeServices.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("list")), QString());
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("real")), QString());
    EXPECT_EQ(ReadSetting(store, key, QStringLiteral("missing")), QString());
    EXPECT_EQ(ReadSetting(store, QStringLiteral("Software\\Other"), QStringLiteral("text")), QString());
}

#ifndef Q_OS_WIN
TEST(QtSettingsStore, KeepsEachKeyInAnIniFileBelowTheConfigurationFolder)
{
    QTemporaryDir config;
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
    EXPECT_TRUE(ini.contains("PATH=/opt/orbisk/orbisk")) << ini.constData();
    EXPECT_TRUE(ini.contains("WNDO=1500 3000 12900 10500 0")) << ini.constData();
    // The companion's key is a file of its own.
    EXPECT_EQ(QtSettingsStore::locationOf(CompanionKey), config.filePath(QStringLiteral("Kestrami/Bralon.ini")));
    EXPECT_EQ(ReadSetting(store, CompanionKey, QStringLiteral("EXE")), QString());

    qputenv("XDG_CONFIG_HOME", previous);
}
#endif
