/*
 * Carries out the settings object's requests on the real window by passing each to the part of the
 * form that owns it. Check marks are set with setChecked, which does not emit triggered, so
 * showing a stored choice does not start the menu handler that would choose it again.
 */
#include "mainwindow/options/Form1SettingsHost.h"

#include "mainwindow/Form1.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/help/HelpMenu.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/zoom/PanelZoom.h"

#include <QAction>

void Form1SettingsHost::markFirstUse() { form_.FirstUse = true; }
void Form1SettingsHost::moveWindow(int x, int y) { form_.move(x, y); }
void Form1SettingsHost::setWindowState(Qt::WindowState state) { form_.setWindowState(state); }
QRect Form1SettingsHost::frameGeometry() const { return form_.frameGeometry(); }
Qt::WindowStates Form1SettingsHost::windowState() const { return form_.windowState(); }
void Form1SettingsHost::ApplyStoredLut(int k) { form_.selector().ApplyStoredLut(k); }
// The number is cast without a range check, so the caller must pass a valid ZoomChoice.
void Form1SettingsHost::showZoom(int index) { form_.zoom().show(static_cast<ZoomChoice>(index)); }

void Form1SettingsHost::showTheme(int index, const Theme& theme)
{
    // The marks are cleared before one is set; at() throws for an index outside the array.
    for (QAction* item : form_.options().itmOpt0) item->setChecked(false);
    form_.options().itmOpt0.at(index)->setChecked(true);
    const auto& c = theme.colours;
    form_.ApplyGuiColors(c[0], c[1], c[2], c[3], c[4]);
    form_.SetFrameBorders(theme.frameBorders);
}

void Form1SettingsHost::showSpectrumWindow(int window)
{
    const auto chosen = static_cast<SpectrumWindow>(window);
    form_.options().checkWindow(chosen);
    form_.cImg1().Window = chosen;
    form_.cImg2().Window = chosen;
}

void Form1SettingsHost::checkLanguage(int language)
{
    // With two languages, 1 - language is the other one: 0 clears mark 1 and 1 clears mark 0. No
    // other value is valid, as the index is not checked.
    form_.options().itmOpt1[1 - language]->setChecked(false);
    form_.options().itmOpt1[language]->setChecked(true);
}

void Form1SettingsHost::showStartPage(const QString& file)
{
    // The HTML help opened by "Contents" follows the documentation language.
    form_.help().HelpFile = file;
    form_.views().documentation().setStartPage(file);
}
