#include "support/WindowFixture.h"

#include "shell/UserFolders.h"

Form1& WindowFixture::create(const QString& commandLine)
{
    form = std::make_unique<Form1>(fakes.services(), paths, commandLine);
    return *form;
}

Form1& WindowFixture::start(bool setUpFolders, const QString& commandLine)
{
    if (setUpFolders) SetupUserFolders(paths, fakes.prompts);
    create(commandLine).startUp();
    return *form;
}
