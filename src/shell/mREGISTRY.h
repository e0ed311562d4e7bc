#pragma once
// Text values in the settings store, with the store's failures kept out of
// sight: reads give empty text, writes that fail are dropped.

#include <QString>

class SettingsStore;

// The settings key of this program and the key of the companion program.
inline const QString OrbiskKey = QStringLiteral("Software\\Kestrami\\Orbisk");
inline const QString CompanionKey = QStringLiteral("Software\\Kestrami\\Bralon");

// Stores text as a string value, creating the key when it is missing.
void WriteSetting(SettingsStore& store, const QString& key, const QString& name, const QString& text);
// A string value as it is, a 32-bit number as decimal text; a missing value
// or any other type gives the empty text.
QString ReadSetting(const SettingsStore& store, const QString& key, const QString& name);
