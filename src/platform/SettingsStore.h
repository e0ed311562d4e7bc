#pragma once
// Named values below a key of the current user's settings, such as
// "Software\Kestrami\Orbisk". Reads of a missing key or value give an invalid
// QVariant; a string value reads as a QString, a 32-bit number as an int.

#include <QString>
#include <QVariant>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QVariant value(const QString& key, const QString& name) const = 0;
    // Stores text as a string value, creating the key; false when it failed.
    virtual bool setValue(const QString& key, const QString& name, const QString& text) = 0;
};
