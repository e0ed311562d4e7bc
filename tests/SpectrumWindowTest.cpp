// The windows of the forward pass against their formulas, and a constant
// picture windowed: the source panel unchanged, the spectrum and the
// reconstruction those of the windowed grey levels.
#include "engine/SpectrumWindow.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

TEST(SpectrumWindow, WeightsFollowTheirFormulasOverTheAxis)
{
    // Hann: 0.5 (1 - cos(2 pi k / 255)); Tukey (alpha 0.5): tapered over the
    // outer quarters, 1 in between; both symmetric, 0 at both ends.
    const struct {
        int k;
        double hann, tukey;
    } cases[] = {
        {0, 0.0, 0.0},
        {1, 0.5 * (1 - std::cos(2 * Pi / 255)), 0.5 * (1 + std::cos(Pi * (4.0 / 255 - 1)))},
        {40, 0.5 * (1 - std::cos(2 * Pi * 40 / 255)), 0.5 * (1 + std::cos(Pi * (4.0 * 40 / 255 - 1)))},
        {63, 0.5 * (1 - std::cos(2 * Pi * 63 / 255)), 0.5 * (1 + std::cos(Pi * (4.0 * 63 / 255 - 1)))},
        {64, 0.5 * (1 - std::cos(2 * Pi * 64 / 255)), 1.0},
        {128, 0.5 * (1 - std::cos(2 * Pi * 128 / 255)), 1.0},
        {191, 0.5 * (1 - std::cos(2 * Pi * 191 / 255)), 1.0},
        {200, 0.5 * (1 - std::cos(2 * Pi * 200 / 255)), 0.5 * (1 + std::cos(Pi * (4.0 * 200 / 255 - 4 + 1)))},
        {255, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_NEAR(windowWeight(SpectrumWindow::Hann, c.k, 256), c.hann, 1e-15);
        EXPECT_NEAR(windowWeight(SpectrumWindow::Tukey, c.k, 256), c.tukey, 1e-15);
        EXPECT_EQ(windowWeight(SpectrumWindow::None, c.k, 256), 1.0);
        EXPECT_DOUBLE_EQ(windowWeight(SpectrumWindow::Hann, c.k, 256), windowWeight(SpectrumWindow::Hann, 255 - c.k, 256));
        EXPECT_DOUBLE_EQ(windowWeight(SpectrumWindow::Tukey, c.k, 256), windowWeight(SpectrumWindow::Tukey, 255 - c.k, 256));
    }
}

class WindowedRow : public ::testing::TestWithParam<SpectrumWindow> {};

TEST_P(WindowedRow, ConstantPictureIsTransformedAsItsWindowedGreyLevels)
{
    const SpectrumWindow window = GetParam();
    constexpr int c = 100;
    TestRow row;
    row.paint([](int, int) { return c; });
    const QImage source = row.source.image().copy();
    row.engine.Window = window;
    row.engine.CalculateAll();

    double axisSum = 0;
    for (int k = 0; k < 256; ++k) axisSum += windowWeight(window, k, 256);
    // The zero frequency is the sum of the windowed grey levels.
    EXPECT_NEAR(row.engine.spectrum().at(0, 0).Re, c * axisSum * axisSum, 1e-5 * c * 65536);
    EXPECT_EQ(row.source.image(), source) << "the source panel keeps showing the picture";
    EXPECT_EQ(row.engine.sourceGrey()[128 * 256 + 7], float(c)) << "the measures compare with the picture";
    // The reconstruction gives the windowed picture back.
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 128}, {10, 30}, {128, 128}, {255, 200}}) {
        const double expected = c * windowWeight(window, x, 256) * windowWeight(window, y, 256);
        EXPECT_NEAR(row.engine.recon()(x, y).Re, expected, 1e-3) << x << "," << y;
    }
    if (window == SpectrumWindow::None) {
        EXPECT_FLOAT_EQ(row.engine.spectrum().at(0, 0).Re, c * 65536.0f);
        EXPECT_EQ(row.engine.spectrum().at(3, 0).Re, 0.0f) << "a constant picture has nothing but the zero frequency";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowedRow,
                         ::testing::Values(SpectrumWindow::None, SpectrumWindow::Hann, SpectrumWindow::Tukey));

} // namespace
