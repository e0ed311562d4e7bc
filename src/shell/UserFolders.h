#pragma once
// The user's own folders: created on first use and filled with copies of the
// demonstration images and scripts; and the look-up of the companion program.

#include <QString>

struct AppPaths;
class Prompts;
class SettingsStore;
class ShellService;

// Creates the user folder (telling the user on the very first start) and
// restores a missing image or script folder with the installation's files.
// Failures end the set-up with a "Userfolder Error" message.
void SetupUserFolders(const AppPaths& paths, Prompts& prompts);

// Copies every file of source into target that target lacks; a file of zero
// bytes counts as missing. Throws std::runtime_error when a copy fails.
void CopyMissingFiles(const QString& source, const QString& target);

// Opens the companion program's web page when the program is not installed
// and the page's address is set.
void CheckCompanionProgram(const SettingsStore& settings, ShellService& shell);
