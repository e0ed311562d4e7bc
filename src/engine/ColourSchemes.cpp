/*
 * Builds the colour tables once and hands out references to them. The first call of ColourScheme()
 * fills a static array through buildScheme(), which blends between anchor colours; the array lives
 * until the program ends, so the references stay valid.
 */
#include "engine/ColourSchemes.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"

namespace {

struct Rgb {
    int r, g, b;
};

constexpr int AnchorCount = 9;
// The last step is 31 wide, not 32, so that the final anchor falls on index 255.
constexpr int AnchorX[AnchorCount] = {0, 32, 64, 96, 128, 160, 192, 224, 255};

// Anchor colours of schemes 1 to 6 (scheme 0 is computed exactly).
constexpr Rgb Anchors[ColourSchemeCount - 1][AnchorCount] = {
    {{7, 3, 40}, {27, 2, 126}, {114, 0, 154}, {187, 4, 146}, {222, 56, 54},
     {240, 108, 0}, {252, 166, 0}, {254, 218, 14}, {255, 248, 204}},
    {{0, 2, 0}, {0, 0, 216}, {179, 1, 250}, {246, 1, 230}, {250, 1, 107},
     {249, 60, 0}, {250, 124, 0}, {250, 187, 0}, {249, 249, 0}},
    {{23, 0, 26}, {135, 0, 253}, {0, 29, 255}, {0, 194, 253}, {0, 255, 147},
     {9, 253, 0}, {173, 255, 0}, {253, 168, 0}, {243, 4, 0}},
    {{10, 6, 43}, {239, 0, 234}, {43, 0, 192}, {0, 186, 234}, {2, 161, 89},
     {119, 177, 0}, {239, 174, 2}, {209, 39, 41}, {249, 210, 211}},
    {{1, 0, 0}, {61, 32, 1}, {120, 61, 0}, {138, 93, 0}, {156, 125, 0},
     {172, 153, 0}, {189, 184, 0}, {214, 215, 93}, {244, 245, 214}},
    {{3, 0, 0}, {82, 1, 1}, {164, 0, 0}, {250, 1, 0}, {255, 71, 0},
     {255, 156, 0}, {254, 237, 0}, {253, 255, 88}, {254, 255, 212}},
};

// f = 0 gives a and f = 1 gives b; halves go to the even number, so 2.5 becomes 2.
int blend(int a, int b, double f)
{
    return static_cast<int>(numeric::roundEven(a + (b - a) * f));
}

ColourTable buildScheme(int k)
{
    ColourTable table{};
    if (k == 0) {
        for (int x = 0; x < 256; ++x) table[x] = static_cast<int32_t>(GreyPixel(x));
        return table;
    }
    // Scheme 0 has no anchors, so scheme 1 uses row 0.
    const Rgb* anchors = Anchors[k - 1];
    for (int x = 0; x < 256; ++x) {
        // An x on an anchor stays in the segment ending there: 32 gives segment 0 with f = 1, 33
        // gives segment 1 with f = 1/32. In scheme 1, x = 16 gives f = 0.5 and red 17, green 2,
        // blue 83.
        int segment = 0;
        while (segment < AnchorCount - 2 && x > AnchorX[segment + 1]) ++segment;
        const double f = double(x - AnchorX[segment]) / (AnchorX[segment + 1] - AnchorX[segment]);
        const Rgb& a = anchors[segment];
        const Rgb& b = anchors[segment + 1];
        table[x] = blend(a.b, b.b, f) + 256 * blend(a.g, b.g, f) + 65536 * blend(a.r, b.r, f);
    }
    return table;
}

} // namespace

const ColourTable& ColourScheme(int k)
{
    static const std::array<ColourTable, ColourSchemeCount> schemes = [] {
        std::array<ColourTable, ColourSchemeCount> all;
        for (int i = 0; i < ColourSchemeCount; ++i) all[i] = buildScheme(i);
        return all;
    }();
    return (k >= 0 && k < ColourSchemeCount) ? schemes[k] : schemes[0];
}
