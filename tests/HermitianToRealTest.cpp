// The half-cost inverse transform of the smooth filters and the painted
// mask: the real parts of the plain loop's inverse transform to rounding,
// for spectra that are the transform of a picture and for any others, with
// the lines said to be +0 taken as +0 whatever they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/fft/FournPaths.h"
#include "engine/fft/FournToReal.h"
#include "engine/fft/HermitianToReal.h"
#include "support/InstructionPaths.h"
#include "support/PlainFourn.h"

namespace {

enum class Spectrum { OfAPicture, AnyComplex };

struct Case {
    int32_t n;
    Spectrum spectrum;
    bool zeroLines;   // some lines, their partners and the self-paired lines marked +0
};

std::string nameOf(const Case& c)
{
    return std::to_string(c.n) + (c.spectrum == Spectrum::OfAPicture ? " picture" : " complex") +
           (c.zeroLines ? " with +0 lines" : "");
}

// 1 + 2 n^2 floats: a random picture's transform, or random complex samples.
std::vector<float> spectrumFor(const Case& c, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> data(1 + 2 * static_cast<size_t>(c.n) * c.n, 0.0f);
    for (size_t k = 1; k < data.size(); k += 2) {
        data[k] = c.spectrum == Spectrum::OfAPicture ? 128.0f + 127.0f * value(random) : value(random);
        data[k + 1] = c.spectrum == Spectrum::OfAPicture ? 0.0f : value(random);
    }
    if (c.spectrum == Spectrum::OfAPicture) {
        const int32_t sizes[] = {0, c.n, c.n};
        plainFourn(data.data(), sizes, 2, 1);
    }
    return data;
}

std::vector<uint8_t> statesFor(const Case& c)
{
    std::vector<uint8_t> states(c.n, kLineGiven);
    if (!c.zeroLines) return states;
    states[0] = states[c.n / 2] = kLineZero;
    for (int32_t x = 3; x < c.n; x += 5) states[x] = kLineZero;           // some with their partner given
    states[c.n - 7] = states[7] = kLineZero;                             // and a pair both +0
    return states;
}

// On every instruction-set path, and the same bits on each.
TEST(HermitianToReal, GivesThePlainLoopsRealPartsToRounding)
{
    const Case cases[] = {
        {256, Spectrum::OfAPicture, false}, {256, Spectrum::AnyComplex, false}, {256, Spectrum::OfAPicture, true},
        {64, Spectrum::AnyComplex, true},   {32, Spectrum::OfAPicture, false},  {16, Spectrum::AnyComplex, true},
    };
    unsigned seed = 40;
    for (const Case& c : cases) {
        const std::vector<float> spectrum = spectrumFor(c, seed++);
        const std::vector<uint8_t> states = statesFor(c);
        std::vector<float> expected = spectrum, given = spectrum;
        const size_t lineFloats = 2 * static_cast<size_t>(c.n);
        for (int32_t x = 0; x < c.n; ++x)
            if (states[x] == kLineZero) {
                std::fill_n(expected.begin() + 1 + x * lineFloats, lineFloats, 0.0f);
                std::fill_n(given.begin() + 1 + x * lineFloats, lineFloats, std::nanf(""));
            }
        const int32_t sizes[] = {0, c.n, c.n};
        plainFourn(expected.data(), sizes, 2, -1);
        double largest = 0;
        for (int32_t m = 0; m < c.n * c.n; ++m) largest = std::max(largest, std::fabs(double(expected[1 + 2 * m])));

        const size_t columnFloats = c.n + 1;
        std::vector<float> firstPaths;
        for (kernelpaths::Path path : availablePaths()) {
            std::vector<float> samples = given, columns(columnFloats * c.n, 9.0f);
            RealOut out{columns.data(), columnFloats};
            fournkernels::hermitianToRealOnPath(path, samples.data(), c.n, -1, states.data(), out);

            double worst = 0;
            float low = 0, high = 0;
            bool untouched = true;
            for (int32_t x = 0; x < c.n; ++x) {
                for (int32_t y = 0; y < c.n; ++y) {
                    const float re = columns[x * columnFloats + y];
                    worst = std::max(worst, std::fabs(double(re) - expected[1 + 2 * (x * c.n + y)]));
                    low = std::min(low, re);
                    high = std::max(high, re);
                }
                untouched = untouched && columns[x * columnFloats + c.n] == 9.0f;
            }
            const std::string where = nameOf(c) + " on " + pathName(path);
            EXPECT_LE(worst, 2e-6 * largest) << where;
            EXPECT_TRUE(untouched) << where;
            EXPECT_EQ(out.low, low) << where;
            EXPECT_EQ(out.high, high) << where;
            if (firstPaths.empty()) firstPaths = columns;
            else EXPECT_EQ(std::memcmp(firstPaths.data(), columns.data(), columns.size() * sizeof(float)), 0) << where;
        }
    }
}

// The delivered range starts from the one given, as fournToReal's does.
TEST(HermitianToReal, TheRangeIncludesTheOneGiven)
{
    const Case c{64, Spectrum::OfAPicture, false};
    std::vector<float> data = spectrumFor(c, 7);
    std::vector<uint8_t> states(c.n, kLineGiven);
    std::vector<float> columns(c.n * c.n);
    RealOut out{columns.data(), static_cast<size_t>(c.n), -1e9f, 1e9f};
    hermitianToReal(data.data(), c.n, -1, states.data(), out);
    EXPECT_EQ(out.low, -1e9f);
    EXPECT_EQ(out.high, 1e9f);
}

} // namespace
