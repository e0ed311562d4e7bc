// The spectrum drawing's kernels on every vector path this processor has,
// bit for bit what the plain loops (the portable path) give: the levels with
// their ties, NaN and infinite values, values below 1 under the square root,
// and sizes that fill no vector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/fft/kernels/KernelPaths.h"

#include "support/InstructionPaths.h"

namespace {

using kernelpaths::Path;
using spectrumkernels::LevelScale;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Spectrum-like floats over a wide range of sizes, with the special values
// and, for the levels, values whose levels fall on ties (k + 0.5).
std::vector<float> awkwardFloats(size_t count, unsigned seed, bool negatives)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> mantissa(negatives ? -1.0f : 0.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-140, 40);
    const float specials[] = {0.0f, -0.0f, NaN, Inf, 1e-45f, 3e38f, 2.5f, 3.5f, 6.25f, 0.999f, 1.0f, 255.0f};
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i) {
        if (random() % 6 == 0) values[i] = specials[random() % 12];
        else if (random() % 3 == 0) values[i] = static_cast<float>(random() % 512) / 2;   // ties at a unit scale
        else values[i] = std::ldexp(mantissa(random), exponent(random) / 4);
    }
    return values;
}

class VectorSpectrumKernels : public ::testing::TestWithParam<Path> {
protected:
    const spectrumkernels::Kernels& kernels() const { return kernelpaths::kernelsOn(GetParam()).spectrum; }
    const spectrumkernels::Kernels& loops() const { return spectrumkernels::loopKernels; }
};

std::vector<Path> vectorPaths()
{
    std::vector<Path> paths = availablePaths();
    std::erase(paths, Path::Portable);
    return paths;
}

} // namespace

TEST_P(VectorSpectrumKernels, LevelsEqualThePlainLoop)
{
    unsigned seed = 100;
    for (int n : {1, 3, 4, 5, 8, 13, 256}) {
        for (bool negatives : {false, true}) {
            const std::vector<float> values = awkwardFloats(n, seed++, negatives);
            for (double vMax : {255.0, 1.0, 3.7e-5, 1e30, double(Inf)})
                for (double factor : {1.0, 2.5, 0.01, 100.0, double(float(1.11f * 1.11f))})
                    for (bool squareRoot : {false, true})
                        for (bool invert : {false, true}) {
                            const LevelScale scale{vMax, factor, squareRoot, invert};
                            std::vector<int32_t> expected(n), actual(n, -7);
                            const bool expectedInRange = loops().levels(values.data(), n, scale, expected.data());
                            const bool actualInRange = kernels().levels(values.data(), n, scale, actual.data());
                            ASSERT_EQ(expectedInRange, actualInRange)
                                << "n " << n << " vMax " << vMax << " factor " << factor << " sqrt " << squareRoot;
                            if (expectedInRange) {
                                EXPECT_EQ(expected, actual) << "n " << n << " vMax " << vMax << " factor " << factor
                                                            << " sqrt " << squareRoot << " invert " << invert;
                            }
                        }
        }
    }
}

// Only negative values (or factors) make a negative level, which every
// path reports instead of giving a level.
TEST(SpectrumKernels, EveryPathReportsNegativeLevelsAndOnlyThose)
{
    const std::vector<float> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (Path path : availablePaths()) {
        const spectrumkernels::Kernels& kernels = kernelpaths::kernelsOn(path).spectrum;
        std::vector<int32_t> levels(values.size());
        EXPECT_TRUE(kernels.levels(values.data(), 12, LevelScale{11, 1, false, false}, levels.data()));
        EXPECT_EQ(levels[11], 255) << pathName(path);
        EXPECT_EQ(levels[1], 23) << pathName(path);   // 23.18 rounded
        std::vector<float> withNegative = values;
        withNegative[6] = -3;
        EXPECT_FALSE(kernels.levels(withNegative.data(), 12, LevelScale{11, 1, false, false}, levels.data()))
            << pathName(path);
        EXPECT_FALSE(kernels.levels(values.data(), 12, LevelScale{11, -1, false, true}, levels.data())) << pathName(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, VectorSpectrumKernels, ::testing::ValuesIn(vectorPaths()),
                         [](const ::testing::TestParamInfo<Path>& info) { return pathName(info.param); });
