// The transform's input gathered in blocks against pixel by pixel: every
// grey level (the lowest byte only) in its sample, zero imaginary parts, the
// levels as bytes, and whether any level is not 0.
#include "engine/SourceSamples.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(SourceSamples, BlocksGatherWhatThePlainLoopGathers)
{
    std::mt19937 random(5);
    for (int n : {8, 24, 256}) {
        const size_t rowPixels = static_cast<size_t>(n) + 3;   // rows with a gap after them
        std::vector<uint32_t> pixels(rowPixels * n);
        for (uint32_t& p : pixels) p = static_cast<uint32_t>(random());
        std::vector<float> expected(2 * static_cast<size_t>(n) * n), actual(expected.size(), -1.0f);
        std::vector<uint8_t> expectedGrey(static_cast<size_t>(n) * n), grey(expectedGrey.size(), 7);
        EXPECT_TRUE(sourcesamples::gatherPlain(pixels.data(), rowPixels, n, expected.data(), expectedGrey.data()));
        EXPECT_TRUE(sourcesamples::gather(pixels.data(), rowPixels, n, actual.data(), grey.data()));
        EXPECT_EQ(expected, actual) << n;
        EXPECT_EQ(expectedGrey, grey) << n;
        for (size_t m = 0; m < grey.size(); ++m) ASSERT_EQ(float(grey[m]), actual[2 * m]) << n << ": " << m;
        // Only the lowest byte counts: a picture without blue is all zero.
        for (uint32_t& p : pixels) p &= 0xFFFFFF00u;
        EXPECT_FALSE(sourcesamples::gather(pixels.data(), rowPixels, n, actual.data(), grey.data())) << n;
        pixels[rowPixels * (n - 1) + n - 1] |= 1;   // the last pixel alone
        EXPECT_TRUE(sourcesamples::gather(pixels.data(), rowPixels, n, actual.data(), grey.data())) << n;
    }
}
