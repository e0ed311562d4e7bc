/*
 * Builds the window before its settings object, which needs the window's settingsHost(), then
 * gives the window ownership of it.
 */
#include "app/MainWindow.h"

#include "app/AppSettings.h"
#include "platform/SettingsStore.h"

std::unique_ptr<Form1> CreateMainWindow(Services services, AppPaths paths, QString commandLine)
{
    auto form = std::make_unique<Form1>(services, paths, std::move(commandLine));
    form->setSettings(std::make_unique<AppSettings>(form->settingsHost(), services.settings, std::move(paths)));
    return form;
}
