// The magnitudes' levels computed in float with the exact rule where the
// float value is too near a step, against the exact rule sample by sample:
// levels on and around every tie of both scales, around the square-root
// scale's cut at 1, over a wide range of sizes and parts, and leftovers
// that fill no vector; and the largest squared magnitude.
#include "engine/MagnitudeLevels.h"

#include <gtest/gtest.h>

#include "support/InstructionPaths.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using spectrumkernels::LevelScale;

// Samples whose exact levels fall on ties (k + 0.5) and their float
// neighbours, under vMax 255 and factor 1: magnitudes k + 0.5 for the linear
// scale, (k + 0.5)^2 for the square-root one, and 1 (the cut); both as a
// real part alone and split over both parts.
std::vector<ComplexValue> tiesAndNeighbours()
{
    std::vector<ComplexValue> samples;
    const auto around = [&](float m) {
        for (float v : {std::nextafter(m, 0.0f), m, std::nextafter(m, 1e30f)}) {
            samples.push_back({v, 0.0f});
            samples.push_back({-0.6f * v, 0.8f * v});
        }
    };
    for (int k = 0; k < 256; ++k) {
        around(k + 0.5f);
        around((k + 0.5f) * (k + 0.5f));
    }
    around(1.0f);
    return samples;
}

// Parts over sizes from below the normal floats to far above the largest
// value, with zeros.
std::vector<ComplexValue> wideSamples(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-140, 60);
    std::vector<ComplexValue> samples(count);
    for (ComplexValue& a : samples) {
        a.Re = random() % 9 == 0 ? 0.0f : std::ldexp(mantissa(random), exponent(random));
        a.Im = random() % 5 == 0 ? 0.0f : a.Re * mantissa(random) * 3;
    }
    return samples;
}

void expectExactLevels(const std::vector<ComplexValue>& samples, const char* what)
{
    for (double vMax : {255.0, 1.0, 3.7e-5, 2896.3, 1e30, 1e-40})
        for (double factor : {1.0, 2.5, 0.01, 100.0, double(1.11f * 1.11f), 1e-30})
            for (bool squareRoot : {false, true})
                for (bool invert : {false, true}) {
                    const LevelScale scale{vMax, factor, squareRoot, invert};
                    const int n = static_cast<int>(samples.size());
                    std::vector<int32_t> expected(n), actual(n, -7);
                    std::vector<uint32_t> grey(n, 7), expectedGrey(n);
                    ASSERT_TRUE(magnitudelevels::exactLevels(samples.data(), n, scale, expected.data()));
                    for (int k = 0; k < n; ++k) expectedGrey[k] = static_cast<uint32_t>(expected[k]) * 0x010101u;
                    for (kernelpaths::Path path : availablePaths()) {
                        ASSERT_TRUE(magnitudelevels::levelsOn(path, samples.data(), n, scale, actual.data(), grey.data()));
                        EXPECT_EQ(expected, actual) << what << " on " << pathName(path) << ": vMax " << vMax
                                                    << " factor " << factor << " sqrt " << squareRoot << " invert "
                                                    << invert;
                        EXPECT_EQ(expectedGrey, grey) << what << " on " << pathName(path);
                    }
                }
}

} // namespace

TEST(MagnitudeLevels, LevelsOnAndAroundEveryTieAreTheExactRules)
{
    expectExactLevels(tiesAndNeighbours(), "ties");
}

TEST(MagnitudeLevels, LevelsOverEverySizeOfPartAreTheExactRules)
{
    unsigned seed = 1;
    for (size_t n : {1, 7, 8, 9, 15, 256, 4099}) expectExactLevels(wideSamples(n, seed++), "wide");
}

TEST(MagnitudeLevels, TheExactRuleIsThatOfTheMagnitudes)
{
    const std::vector<ComplexValue> samples = wideSamples(300, 77);
    // The magnitude rule: the parts squared and summed in doubles, the root
    // rounded to float.
    std::vector<float> magnitudes;
    for (const ComplexValue& a : samples)
        magnitudes.push_back(static_cast<float>(std::sqrt(double(a.Re) * a.Re + double(a.Im) * a.Im)));
    const LevelScale scale{3.7e-5, 2.5, true, true};
    std::vector<int32_t> fromMagnitudes(300), fromSamples(300);
    ASSERT_TRUE(spectrumkernels::loopKernels.levels(magnitudes.data(), 300, scale, fromMagnitudes.data()));
    ASSERT_TRUE(magnitudelevels::exactLevels(samples.data(), 300, scale, fromSamples.data()));
    EXPECT_EQ(fromMagnitudes, fromSamples);
    // A negative factor gives a negative level, which both report.
    for (kernelpaths::Path path : availablePaths())
        EXPECT_FALSE(magnitudelevels::levelsOn(path, samples.data(), 300, LevelScale{1, -1, false, false},
                                               fromSamples.data()))
            << pathName(path);
}

TEST(MagnitudeLevels, TheLargestSquareIsThatOfEverySample)
{
    for (size_t n : {1, 3, 4, 5, 257}) {
        const std::vector<ComplexValue> samples = wideSamples(n, static_cast<unsigned>(n));
        double expected = 0.5;
        for (const ComplexValue& a : samples) expected = std::max(expected, double(a.Re) * a.Re + double(a.Im) * a.Im);
        EXPECT_EQ(expected, magnitudelevels::largestSquare(samples.data(), static_cast<int>(n), 0.5)) << n;
        // Its magnitude is the largest of the magnitudes.
        float largest = 0;
        for (const ComplexValue& a : samples)
            largest = std::max(largest, static_cast<float>(std::sqrt(double(a.Re) * a.Re + double(a.Im) * a.Im)));
        EXPECT_EQ(largest, magnitudelevels::magnitudeOf(magnitudelevels::largestSquare(samples.data(), static_cast<int>(n), 0)));
    }
}
