/*
 * Puts a text-only face on the settings store: the type inside the returned QVariant picks the
 * conversion, and an invalid one takes the default branch.
 */
#include "shell/mREGISTRY.h"

#include "platform/SettingsStore.h"

void WriteSetting(SettingsStore& store, const QString& key, const QString& name, const QString& text)
{
    store.setValue(key, name, text);
}

QString ReadSetting(const SettingsStore& store, const QString& key, const QString& name)
{
    const QVariant value = store.value(key, name);
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Int:
    case QMetaType::UInt: return QString::number(value.toInt());
    default: return QString();
    }
}
