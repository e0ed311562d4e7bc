/*
 * Builds export texts from one small picture whose transform is known by hand, and compares lines
 * and cells with the expected numbers. ExportRow paints and calculates the picture,
 * BuildExportText writes its spectrum with the chosen options, and linesOf cuts the text for the
 * checks. The rounding test needs no picture and calls FormatValue directly.
 */
#include "analysis/ExportText.h"

#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

QStringList linesOf(const std::string& text)
{
    QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString());   // the text ends with a line break
    return lines;
}

struct ExportRow : TestRow {
    ExportRow()
    {
        // Grey 2 everywhere plus 248 at one point: the constant adds only to coefficient (0, 0),
        // the impulse gives every coefficient magnitude 248.
        paint([](int x, int y) { return x == 3 && y == 0 ? 250 : 2; });
        engine.CalculateAll();
    }
};

} // namespace

TEST(ExportText, InitialChoicesGiveAShiftedIntegerMatrix)
{
    ExportRow row;
    const QStringList lines = linesOf(BuildExportText(row.engine, ExportOptions{}));
    ASSERT_EQ(lines.size(), 256);
    for (const QString& line : lines) {
        ASSERT_TRUE(line.endsWith('\t'));
        // Each cell ends with a tab, so a split gives 257 pieces, the last one empty.
        ASSERT_EQ(line.count('\t'), 256);
    }
    const int dc = 2 * 65536 + 248;
    EXPECT_EQ(lines[128].split('\t')[128], QString::number(dc));
    EXPECT_EQ(lines[0].split('\t')[0], QString::number(248));   // the impulse's flat spectrum
}

TEST(ExportText, UnshiftedComplexDecimals)
{
    ExportRow row;
    ExportOptions options;
    options.OutputKind = 0;
    options.IntegerOnly = false;
    options.ShiftHalf = false;
    const QStringList lines = linesOf(BuildExportText(row.engine, options));
    EXPECT_EQ(lines[0].split('\t')[0], QStringLiteral("131320.0, 0.0"));
    // Coefficient (1, 0) of an impulse at x = 3: 248 * exp(2 pi i 3 / 256).
    const ComplexValue c = row.engine.spectrum()(1, 0);
    EXPECT_EQ(lines[1].split('\t')[0].toStdString(),
              clComplexImage::FormatValue(c.Re, false) + ", " + clComplexImage::FormatValue(c.Im, false));
}

TEST(ExportText, ThreeColumnsPrintTheLoopIndices)
{
    ExportRow row;
    ExportOptions options;
    options.ThreeColumns = true;
    // At (128, 128) the impulse contributes 248 * cos(2 pi * 3 * 128 / 256) = 248 * cos(3 pi) =
    // -248.
    options.OutputKind = 3;
    const std::string text = BuildExportText(row.engine, options);
    const QStringList lines = linesOf(text);
    ASSERT_EQ(lines.size(), 65536);
    // Shifted: loop position (0, 0) reads coefficient (128, 128), real part -248.
    EXPECT_EQ(lines[0], QStringLiteral(" 0  0 -248\t"));
    EXPECT_TRUE(lines[3 * 256 + 12].startsWith(QStringLiteral(" 3  12 ")));
    EXPECT_TRUE(lines[128 * 256 + 128].startsWith(QStringLiteral(" 128  128 131320\t")));
}

TEST(ExportText, IntegerValuesRoundHalvesToEven)
{
    const struct { double value; const char* text; } cases[] = {
        {2.5, "2"}, {3.5, "4"}, {-0.4, "0"}, {-2.6, "-3"}, {16711680.49, "16711680"},
    };
    for (const auto& c : cases) EXPECT_EQ(clComplexImage::FormatValue(c.value, true), c.text) << c.value;
    EXPECT_EQ(clComplexImage::FormatValue(12.0, false), "12.0");
    EXPECT_EQ(clComplexImage::FormatValue(-3.25f, false), "-3.25");
}

TEST(ExportText, PhasesAreDegrees)
{
    ExportRow row;
    ExportOptions options;
    options.OutputKind = 2;
    options.ShiftHalf = false;
    const QStringList lines = linesOf(BuildExportText(row.engine, options));
    // Phase of coefficient (1, 0): 3/256 of a turn, 4.21875 degrees.
    EXPECT_EQ(lines[1].split('\t')[0], QStringLiteral("4"));
    // The sum of the grey levels is real and positive, hence angle zero.
    EXPECT_EQ(lines[0].split('\t')[0], QStringLiteral("0"));
}
