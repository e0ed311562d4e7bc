/*
 * Supplies the window's colour themes: fixed tables, except for one theme that is computed from
 * the application's palette. Palette colours pass through colourValue, so both kinds end up in the
 * same packed form.
 */
#include "shell/Themes.h"

#include <QApplication>
#include <QPalette>

#include <stdexcept>

namespace {

constexpr int32_t rgb(int r, int g, int b)
{
    // Each part must lie in 0..255, as nothing is masked: rgb(48, 108, 160) gives 48 + 108 * 256 +
    // 160 * 65536 = 10513456.
    return r | (g << 8) | (b << 16);
}

int32_t colourValue(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace

Theme ThemeAt(int index)
{
    const int32_t text = rgb(33, 33, 33), grey = rgb(93, 93, 93);
    switch (index) {
    case 0: return {QStringLiteral("Blue"), {rgb(151, 190, 223), rgb(48, 108, 160), rgb(48, 108, 160), text, grey}, true};
    case 1: return {QStringLiteral("Violet"), {rgb(192, 192, 255), rgb(128, 128, 255), rgb(0, 0, 64), text, grey}, true};
    case 2: return {QStringLiteral("White"), {rgb(255, 255, 255), rgb(80, 140, 192), rgb(48, 108, 160), text, grey}, true};
    case 3: {
        // The palette is read on every call, so a Theme obtained earlier keeps its old colours
        // when the palette changes.
        const QPalette palette = QApplication::palette();
        const int32_t face = colourValue(palette.color(QPalette::Button));
        const int32_t shadow = colourValue(palette.color(QPalette::Dark));
        return {QStringLiteral("Light Grey"), {face, shadow, shadow, text, grey}, true};
    }
    case 4: return {QStringLiteral("Dark Grey"), {rgb(33, 33, 33), grey, rgb(48, 108, 160), text, grey}, false};
    default: throw std::out_of_range("Subscript out of range");
    }
}
