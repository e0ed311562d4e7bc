#pragma once
// Settings through QSettings: on Windows the registry key below
// HKEY_CURRENT_USER; elsewhere an INI file per key below the user's
// configuration folder ($XDG_CONFIG_HOME), "Software\Kestrami\Orbisk" being
// Kestrami/Orbisk.ini. A write that fails or is cut short (a full disk)
// leaves the previous file in place.

#include "platform/SettingsStore.h"

class QtSettingsStore : public SettingsStore {
public:
    QVariant value(const QString& key, const QString& name) const override;
    bool setValue(const QString& key, const QString& name, const QString& text) override;

    // Where the values of a key live (the INI file, or the registry path).
    static QString locationOf(const QString& key);
    // Removes what a killed program left of a key's INI file: a stale lock
    // and temporary files. Does nothing while another program holds the lock.
    static void removeLeftovers(const QString& key);
};
