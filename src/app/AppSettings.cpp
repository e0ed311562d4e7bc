/*
 * Loads the stored settings into the window and stores them again as choices are made.
 * ReadRegistry passes the theme and the language through the same handlers as a new choice, so
 * reading them also writes the accepted value back. The zoom and the spectrum window are only
 * shown at that point and stay unwritten until chosen. A number that does not fit or names nothing
 * falls back to a default.
 */
#include "app/AppSettings.h"

#include "engine/NumericRules.h"
#include "engine/SpectrumWindow.h"
#include "mainwindow/options/SettingsHost.h"
#include "shell/Themes.h"
#include "shell/mFFTUTIL.h"
#include "shell/mREGISTRY.h"
#include "shell/menus/WindowMenuItems.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

constexpr float TwipsPerPixel = 15;
// Taken from the captions, so a caption added there also widens the range of stored zoom numbers
// that ReadRegistry accepts.
constexpr int ZoomChoiceCount = static_cast<int>(ZoomCaptions.size());

// The leading number of a stored text as a 16-bit integer; nothing when it
// does not fit.
std::optional<int16_t> integerOf(const QString& text)
{
    try {
        return numeric::toInteger(numeric::leadingNumber(text.toStdString()));
    } catch (const numeric::OverflowError&) {
        return std::nullopt;
    }
}

// A stored window number that names no window is None.
int windowOf(int index)
{
    return index >= 0 && index <= static_cast<int>(SpectrumWindow::Tukey) ? index : 0;
}

} // namespace

void AppSettings::writeSetting(const char* name, const QString& text)
{
    WriteSetting(store_, OrbiskKey, QString::fromLatin1(name), text);
}

QString AppSettings::readSetting(const char* name) const
{
    return ReadSetting(store_, OrbiskKey, QString::fromLatin1(name));
}

void AppSettings::WriteDefaultSettings()
{
    // PATH doubles as the mark of a finished first start: while it reads empty, ReadRegistry
    // writes these defaults again.
    writeSetting("PATH", QDir::toNativeSeparators(paths_.ProgramPath));
    writeSetting("GUIC", QStringLiteral("2"));
    writeSetting("FR", QStringLiteral("0"));
    writeSetting("LUT", QStringLiteral("0"));
    window_.markFirstUse();
}

void AppSettings::ReadRegistry()
{
    // The defaults are written before the reads further down, so the first start takes the same
    // path through theme, language and colour scheme as later ones. Only the placement is skipped.
    if (readSetting("PATH").isEmpty()) {
        WriteDefaultSettings();
    } else {
        // Placement: left, top, width, height in twips and the window state;
        // only the position and the state are applied.
        const QStringList words = SplitWords(readSetting("WNDO"));
        // Anything but five words with a last one that fits 16 bits is no placement, and the
        // window is then left as it is.
        const std::optional<int16_t> state = words.size() == 5 ? integerOf(words[4]) : std::nullopt;
        if (state) {
            // The inverse of the conversion in SaveRegistry: 100 pixels are stored as 1500 twips,
            // and 1500 / 15 gives 100 again.
            const double left = numeric::leadingNumber(words[0].toStdString()) / TwipsPerPixel;
            const double top = numeric::leadingNumber(words[1].toStdString()) / TwipsPerPixel;
            try {
                // A position that overflows is dropped, but the window state below is still
                // applied.
                window_.moveWindow(numeric::toLong(left), numeric::toLong(top));
            } catch (const numeric::OverflowError&) {
            }
            window_.setWindowState(*state == 2 ? Qt::WindowMaximized
                                 : *state == 1 ? Qt::WindowMinimized
                                               : Qt::WindowNoState);
        }
    }
    // A theme number that names no theme gives the default theme, which is
    // then stored in its place.
    const std::optional<int16_t> theme = integerOf(readSetting("GUIC"));
    ThemeIndex = theme && *theme >= 0 && *theme < ThemeCount ? *theme : DefaultTheme;
    itmOpt0_Click(ThemeIndex);
    itmOpt1_Click(integerOf(readSetting("FR")).value_or(0));
    window_.ApplyStoredLut(integerOf(readSetting("LUT")).value_or(0));
    const std::optional<int16_t> zoom = integerOf(readSetting("ZOOM"));
    window_.showZoom(zoom && *zoom >= 0 && *zoom < ZoomChoiceCount ? *zoom : 0);
    // Stored only once chosen: without the value the window is None.
    window_.showSpectrumWindow(windowOf(integerOf(readSetting("WINDOW")).value_or(0)));
}

void AppSettings::SaveRegistry()
{
    const QRect frame = window_.frameGeometry();
    const Qt::WindowStates shown = window_.windowState();
    // Minimized is tested first, so a window that is both minimized and maximized is stored as 1
    // and comes back minimized.
    const int state = shown & Qt::WindowMinimized ? 1 : shown & Qt::WindowMaximized ? 2 : 0;
    const auto twips = [](int pixels) { return numeric::shortestText(pixels * TwipsPerPixel); };
    writeSetting("WNDO", QString::fromStdString(twips(frame.x()) + " " + twips(frame.y()) + " " +
                                                twips(frame.width()) + " " + twips(frame.height()) + " " +
                                                std::to_string(state)));
    writeSetting("PATH", QDir::toNativeSeparators(paths_.ProgramPath));
}

void AppSettings::itmOpt0_Click(int index)
{
    const Theme theme = ThemeAt(index);
    ThemeIndex = static_cast<int16_t>(index);
    window_.showTheme(index, theme);
    writeSetting("GUIC", QString::number(index));
}

void AppSettings::zoomChosen(int index)
{
    window_.showZoom(index);
    writeSetting("ZOOM", QString::number(index));
}

void AppSettings::itmOptWindow_Click(int index)
{
    // Mapped before it is shown and stored, so a number that names no window is kept as 0.
    const int window = windowOf(index);
    window_.showSpectrumWindow(window);
    writeSetting("WINDOW", QString::number(window));
}

void AppSettings::itmOpt1_Click(int index)
{
    // Any number other than 1 means English, so a stored 7 is written back as 0.
    const int language = index == 1 ? 1 : 0;
    window_.checkLanguage(language);
    writeSetting("FR", QString::number(language));
    French = language == 1;
    const QString page = PathIgnoringCase(paths_.InstallFolder, French ? QStringLiteral("doc/fr/sommaire.htm")
                                                                             : QStringLiteral("doc/en/summary.htm"));
    // Without the page on disk the window gets an empty path, while the language choice itself
    // stays stored.
    window_.showStartPage(QFileInfo(page).isFile() ? page : QString());
}
