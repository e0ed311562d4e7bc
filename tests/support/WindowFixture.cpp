/*
 * Builds the main window on the fixture's fake services and paths, in two stages, so that a test
 * can stop after create or let start also prepare the folders and run startUp.
 */
#include "support/WindowFixture.h"

#include "app/AppSettings.h"
#include "app/MainWindow.h"
#include "shell/UserFolders.h"
#include "support/FakePageView.h"

Form1& WindowFixture::create(const QString& commandLine)
{
    form = CreateMainWindow(fakes.services(), paths, commandLine);
    form->setPageViewFactory(FakePageView::factory(&browsersMade));
    return *form;
}

Form1& WindowFixture::start(bool setUpFolders, const QString& commandLine)
{
    if (setUpFolders) SetupUserFolders(paths, fakes.prompts);
    create(commandLine).startUp();
    return *form;
}

AppSettings& WindowFixture::appSettings()
{
    return static_cast<AppSettings&>(form->settings());
}
