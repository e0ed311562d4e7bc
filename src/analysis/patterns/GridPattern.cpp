#include "analysis/patterns/GridPattern.h"

#include "engine/NumericRules.h"
#include "platform/PictureSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr int32_t White = 0xFFFFFF;

// Removes the first character when it is the letter, in either case.
bool removeLeading(QString& text, QChar letter)
{
    if (text.isEmpty() || text.front().toUpper() != letter) return false;
    text.remove(0, 1);
    return true;
}

// Only spaces count, as the code's own trimming has it.
QString trimSpaces(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

double valueOf(const QString& field)
{
    return numeric::leadingNumber(field.toStdString());
}

// A bar width in single precision; beyond its range an overflow, as the
// conversion of the number to a Single raises.
float widthOf(const QString& field)
{
    const double value = valueOf(field);
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw numeric::OverflowError();
    return std::max(static_cast<float>(value), 1.0f);
}

} // namespace

GridCode ParseGridCode(const QString& code)
{
    QString text = code;
    removeLeading(text, QLatin1Char('G'));
    GridCode grid;
    grid.barsSuppressed = removeLeading(text, QLatin1Char('P'));
    text = trimSpaces(text);
    for (const char separator : {'.', '-', ','}) text.replace(QLatin1Char(separator), QLatin1Char(' '));
    // One pass: three spaces in a row leave two, and so an empty field.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    const QStringList fields = text.split(QLatin1Char(' '));
    if (fields.size() < 2) throw std::out_of_range("Subscript out of range");
    grid.black = widthOf(fields[0]);
    grid.white = widthOf(fields[1]);
    grid.exclusiveOr = fields.size() > 2 && valueOf(fields[2]) != 0;
    grid.invert = fields.size() > 3 && valueOf(fields[3]) != 0;
    return grid;
}

void DrawGridPattern(PictureSurface& surface, const GridCode& code)
{
    const float period = code.black + code.white;
    const float W = static_cast<float>(surface.width()), H = static_cast<float>(surface.height());
    surface.setPersistentDrawing(true);
    surface.setRasterMode(code.exclusiveOr ? RasterMode::Xor : RasterMode::Copy);
    surface.removePicture();
    surface.setBackColor(0);
    if (!code.barsSuppressed) {
        const int n = numeric::toInteger(double(W / period) + 0.5);
        for (int k = 0; k <= n; ++k) {
            const float x0 = static_cast<float>(k) * period, x1 = x0 + code.white - 1;
            surface.fillBox(x0, 0, x1, H, White);   // a vertical bar, w pixels wide
            surface.fillBox(0, x0, W, x1, White);   // a horizontal bar
        }
    }
    if (code.invert) surface.invertColours();
    surface.refresh();
    surface.setRasterMode(RasterMode::Copy);
}
