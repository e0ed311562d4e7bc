// The shading's pixels times their weights: every instruction-set path
// against the plain loop, and the plain loop against its rule.
#include "mainwindow/tools/PixelWeights.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

using pixelweights::Path;

namespace {

// Weights at 0, 1, ties of the rounding and random ones; pixels of every
// kind, an alpha byte that is not opaque among them.
struct Pixels {
    std::vector<uint32_t> from;
    std::vector<float> attenuation;
    explicit Pixels(int n)
    {
        std::mt19937 random(static_cast<unsigned>(n));
        const float special[] = {0.0f, 1.0f, 0.5f / 256, 1.5f / 256, 255.5f / 256, 1e-20f, 0.999999f};
        for (int x = 0; x < n; ++x) {
            from.push_back(x % 7 == 0 ? 0xFFFFFFFFu : x % 7 == 1 ? 0x00000000u : static_cast<uint32_t>(random()));
            attenuation.push_back(x % 3 == 0 ? special[random() % 7] : static_cast<float>(random() % 100000) / 99999);
        }
    }
};

} // namespace

TEST(PixelWeights, EveryPathGivesThePlainLoopsPixels)
{
    for (Path path : {Path::Sse2, Path::Avx2, Path::Avx512}) {
        if (!pixelweights::available(path)) continue;
        for (int n : {1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 33, 256}) {
            const Pixels p(n);
            std::vector<uint32_t> expected(n), actual(n, 7);
            pixelweights::weigh(Path::Plain, p.from.data(), expected.data(), p.attenuation.data(), n);
            pixelweights::weigh(path, p.from.data(), actual.data(), p.attenuation.data(), n);
            EXPECT_EQ(actual, expected) << "path " << static_cast<int>(path) << " n " << n;
        }
    }
}

TEST(PixelWeights, EachChannelIsScaledByTheRoundedWeightAndThePixelMadeOpaque)
{
    const uint32_t from[] = {0x80FF8040u, 0x00FFFFFFu, 0xFF123456u, 0xFF010203u};
    const float attenuation[] = {0.5f, 1.0f, 0.0f, 255.5f / 256};   // weights 128, 256, 0, 256
    uint32_t to[4];
    pixelweights::weigh(Path::Plain, from, to, attenuation, 4);
    EXPECT_EQ(to[0], 0xFF7F4020u);
    EXPECT_EQ(to[1], 0xFFFFFFFFu);
    EXPECT_EQ(to[2], 0xFF000000u);
    EXPECT_EQ(to[3], 0xFF010203u);
}
