/*
 * Turns a spectrum into text, with the first index running down the lines and the second across
 * them. Each cell is formatted by the output kind and ends with a tab. It then either joins its
 * matrix line or gets a line of its own behind its two indices.
 */
#include "analysis/ExportText.h"

#include "engine/Angles.h"
#include "engine/clComplexImage.h"

#include <cmath>

namespace {

std::string cellText(const ComplexValue& c, const ExportOptions& options)
{
    const bool integers = options.IntegerOnly;
    switch (options.OutputKind) {
    case 0:
        return clComplexImage::FormatValue(c.Re, integers) + ", " + clComplexImage::FormatValue(c.Im, integers);
    case 1: return clComplexImage::FormatValue(std::sqrt(double(c.Re) * c.Re + double(c.Im) * c.Im), integers);
    case 2: return clComplexImage::FormatValue(PhaseDegrees(c.Re, c.Im), integers);
    case 3: return clComplexImage::FormatValue(c.Re, integers);
    case 4: return clComplexImage::FormatValue(c.Im, integers);
    // An unknown kind gives empty cells, but their tabs and line ends are still written.
    default: return std::string();
    }
}

// A 16-bit integer as the text-file print statement writes it: the place of
// the sign (a space when not negative), the digits, one trailing space.
std::string printedInteger(int n)
{
    return (n < 0 ? "" : " ") + std::to_string(n) + " ";
}

} // namespace

std::string BuildExportText(const clComplexImage& image, const ExportOptions& options)
{
    const int NX = image.DimX(), NY = image.DimY();
    const ComplexGrid& spectrum = image.spectrum();
    std::string text;
    for (int i = 0; i < NX; ++i) {
        std::string line;
        for (int j = 0; j < NY; ++j) {
            // With the shift and NX = 8, i = 0 reads u = 4 and i = 4 reads u = 0. The list still
            // prints i and j, not u and v.
            const int u = options.ShiftHalf ? (NX / 2 + i) % NX : i;
            const int v = options.ShiftHalf ? (NY / 2 + j) % NY : j;
            const std::string cell = cellText(spectrum.at(u, v), options) + "\t";
            if (options.ThreeColumns) text += printedInteger(i) + printedInteger(j) + cell + "\r\n";
            else line += cell;
        }
        if (!options.ThreeColumns) text += line + "\r\n";
    }
    return text;
}
