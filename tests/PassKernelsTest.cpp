// The inverse pass's kernels on every code path this processor has: the
// vector paths bit for bit what the plain loops (the portable path) give, on
// fixtures with the awkward values (ties of the level rounding, NaN,
// infinities, signed zeros, denormals, samples on the filter circle, columns
// a filter clears wholly, partly or not at all, sizes that fill no vector),
// and the rules every path keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/ColourBytes.h"
#include "engine/fft/kernels/KernelPaths.h"

#include "support/InstructionPaths.h"

namespace {

using passkernels::GreyScale;
using passkernels::Kernels;
using kernelpaths::Path;
using passkernels::RadialClear;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Random floats of many sizes with a sprinkling of the special values.
std::vector<float> awkwardFloats(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-140, 40);
    const float specials[] = {0.0f, -0.0f, NaN, Inf, -Inf, 1e-45f, -1e-40f, 3e38f};
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = random() % 16 == 0 ? specials[random() % 8] : std::ldexp(mantissa(random), exponent(random));
    return values;
}

// Squared distances along a column, from the display position of each
// sample to a centre at cy, in the order of the samples (the centring shift).
std::vector<double> shownDy2(int n, double cy)
{
    std::vector<double> dy2(n);
    for (int v = 0; v < n; ++v) {
        const int shown = v <= n / 2 ? v + n / 2 - 1 : v - n / 2 - 1;
        dy2[v] = (shown - cy) * (shown - cy);
    }
    return dy2;
}

RadialClear radialClear(const std::vector<double>& dy2, double dx2, float r2, bool low, bool high)
{
    RadialClear clear{.dy2 = dy2.data(), .dx2 = dx2, .r2 = r2, .low = low, .high = high};
    double least = dy2[0], most = dy2[0];
    for (double d : dy2) {
        least = MinOf(least, d);
        most = MaxOf(most, d);
    }
    clear.nearest = static_cast<float>(dx2 + least);
    clear.farthest = static_cast<float>(dx2 + most);
    return clear;
}

class PassKernelsPath : public ::testing::TestWithParam<Path> {
protected:
    const Kernels& kernels() const { return kernelpaths::kernelsOn(GetParam()).pass; }
    const Kernels& portable() const { return passkernels::loopKernels; }
};

// The vector paths against the plain loops, which are the portable path.
class VectorPassKernels : public PassKernelsPath {};

std::vector<Path> vectorPaths()
{
    std::vector<Path> paths = availablePaths();
    std::erase(paths, Path::Portable);
    return paths;
}

TEST_P(VectorPassKernels, ScaleAndClearEqualsThePortableLoop)
{
    unsigned seed = 1;
    for (int n : {1, 3, 7, 8, 13, 64, 256}) {
        const std::vector<float> spectrum = awkwardFloats(2 * n, seed++);
        for (double cy : {127.5, 127.0, 3.25}) {
            const std::vector<double> dy2 = shownDy2(n, cy);
            // r2 equal to a sample's distance puts that sample on the circle.
            const float onCircle = static_cast<float>(100.0 + dy2[n / 2]);
            for (float r2 : {0.0f, 400.0f, onCircle, 1e30f, NaN})
                for (double dx2 : {0.0, 100.0, 1e6, double(NaN)})
                    for (auto [low, high] : {std::pair{true, false}, {false, true}, {true, true}, {false, false}}) {
                        const RadialClear clear = radialClear(dy2, dx2, r2, low, high);
                        std::vector<float> expected(2 * n), actual(2 * n, 7.0f), inPlace = spectrum;
                        portable().scaleAndClear(spectrum.data(), expected.data(), n, 1.0f / 65536, clear);
                        kernels().scaleAndClear(spectrum.data(), actual.data(), n, 1.0f / 65536, clear);
                        kernels().scaleAndClear(inPlace.data(), inPlace.data(), n, 1.0f / 65536, clear);
                        EXPECT_TRUE(sameBits(expected, actual) && sameBits(expected, inPlace))
                            << "n " << n << " cy " << cy << " r2 " << r2 << " dx2 " << dx2 << " low " << low
                            << " high " << high;
                    }
        }
        std::vector<float> expected(2 * n), actual(2 * n);
        portable().scaleAndClear(spectrum.data(), expected.data(), n, 1.0f / 65536, RadialClear{});
        kernels().scaleAndClear(spectrum.data(), actual.data(), n, 1.0f / 65536, RadialClear{});
        EXPECT_TRUE(sameBits(expected, actual)) << "unfiltered, n " << n;
    }
}

TEST_P(PassKernelsPath, ClearedSamplesArePositiveZeros)
{
    const int n = 40;
    const std::vector<float> spectrum(2 * n, -3.0f);
    const std::vector<double> dy2 = shownDy2(n, 19.0);
    std::vector<float> out(2 * n);
    kernels().scaleAndClear(spectrum.data(), out.data(), n, 0.5f, radialClear(dy2, 0.0, 25.0f, true, false));
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const bool outside = dy2[i] >= 25;
        kept += !outside;
        EXPECT_TRUE(sameBits(out[2 * i], outside ? 0.0f : -1.5f)) << i;
        EXPECT_TRUE(sameBits(out[2 * i + 1], outside ? 0.0f : -1.5f)) << i;
    }
    EXPECT_EQ(kept, 9);   // within 4 of the centre; those at 5 lie on the circle
}

// Weights 0, 1, tiny and in between; in place too, and from any start.
TEST_P(VectorPassKernels, WeighEqualsThePortableLoop)
{
    unsigned seed = 11;
    for (int n : {1, 3, 4, 7, 8, 13, 129, 256}) {
        const std::vector<float> spectrum = awkwardFloats(2 * n, seed++);
        std::vector<float> weights = awkwardFloats(n, seed++);
        for (int i = 0; i < n; ++i) {
            const float w = std::fabs(weights[i]);
            weights[i] = i % 5 == 0 ? 0.0f : i % 5 == 1 ? 1.0f : i % 5 == 2 ? 1e-30f : w / (1.0f + w);
        }
        for (float scale : {1.0f / 65536, 1.0f, 3.0f}) {
            std::vector<float> expected(2 * n), actual(2 * n, 7.0f), inPlace = spectrum;
            portable().weigh(spectrum.data(), expected.data(), n, scale, weights.data());
            kernels().weigh(spectrum.data(), actual.data(), n, scale, weights.data());
            kernels().weigh(inPlace.data(), inPlace.data(), n, scale, weights.data());
            EXPECT_TRUE(sameBits(expected, actual) && sameBits(expected, inPlace)) << "n " << n << " scale " << scale;
        }
    }
}

// A picture's real parts in columns with a float of padding each, values
// inside [low, high], a third of them on a tie of the level rounding or next
// to one.
struct RealPicture {
    int width, height;
    size_t columnFloats;
    std::vector<float> parts;
    float low = 0, high = 0;

    RealPicture(int w, int h, unsigned seed, float least = -40.0f, float most = 90.0f)
        : width(w), height(h), columnFloats(static_cast<size_t>(h) + 1)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> value(least, most);
        parts.assign(columnFloats * w, 5.0f);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) at(x, y) = value(random);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                low = MinOf(low, at(x, y));
                high = MaxOf(high, at(x, y));
            }
        const double range = double(high) - low;
        for (int x = 0; x < w; ++x)
            for (int y = (x % 3); y < h; y += 3) {
                float tie = static_cast<float>(low + range * (random() % 255 + 0.5) / 255);
                if (random() % 2) tie = std::nextafter(tie, random() % 2 ? high : low);
                at(x, y) = tie;
            }
    }
    float& at(int x, int y) { return parts[x * columnFloats + y]; }
    GreyScale scale(bool invert) const { return {low, double(high) - low, invert}; }
};

TEST_P(VectorPassKernels, GreyPixelsEqualThePortableLoop)
{
    unsigned seed = 200;
    for (auto [width, height] : {std::pair{256, 256}, {255, 254}, {3, 5}, {16, 4}, {17, 9}, {0, 0}})
        for (size_t extraPixels : {0, 3})
            for (bool invert : {false, true}) {
                const RealPicture picture(width, height, seed++);
                const size_t rowPixels = width + extraPixels;
                std::vector<uint32_t> expected(rowPixels * height, 1), actual(rowPixels * height, 1);
                EXPECT_TRUE(portable().greyPixels(picture.parts.data(), picture.columnFloats, width, height,
                                                  picture.scale(invert), expected.data(), rowPixels));
                EXPECT_TRUE(kernels().greyPixels(picture.parts.data(), picture.columnFloats, width, height,
                                                 picture.scale(invert), actual.data(), rowPixels));
                EXPECT_EQ(expected, actual) << width << "x" << height << " invert " << invert;
            }
}

// The vector paths compute most levels in floats and fall back on the
// quotient in doubles near ties and at scales where floats would not do:
// tiny, huge and lopsided ranges, and a low end that is no float.
TEST_P(VectorPassKernels, GreyPixelsEqualThePortableLoopAtEveryScale)
{
    struct Case {
        float least, most;
        double lowShift;   // added to the picture's low end
    };
    const Case cases[] = {{-1e-30f, 1e-30f, 0}, {-3e38f, 3e38f, 0},  {1e20f, 1.0001e20f, 0}, {-5.0f, 1e-3f, 0},
                          {0.0f, 1e-40f, 0},    {-2.0f, 2.0f, 1e-9}, {7.0f, 7.5f, 0}};
    unsigned seed = 900;
    for (const Case& c : cases)
        for (bool invert : {false, true}) {
            RealPicture picture(64, 12, seed++, c.least, c.most);
            GreyScale scale = picture.scale(invert);
            scale.low -= c.lowShift;
            scale.range += 2 * c.lowShift;
            std::vector<uint32_t> expected(64 * 12, 1), actual(64 * 12, 1);
            const bool expectedInRange = portable().greyPixels(picture.parts.data(), picture.columnFloats, 64, 12, scale,
                                                               expected.data(), 64);
            EXPECT_EQ(expectedInRange, kernels().greyPixels(picture.parts.data(), picture.columnFloats, 64, 12, scale,
                                                            actual.data(), 64))
                << c.least << " " << c.most;
            if (expectedInRange) {
                EXPECT_EQ(expected, actual) << c.least << " " << c.most << " invert " << invert;
            }
        }
}

TEST_P(PassKernelsPath, LevelsRoundHalfToEven)
{
    // Range 510: the level of re is re / 2, a tie for every odd re. Sixteen
    // columns fill the widest tile, the seventeenth lies beside it.
    const int width = 17, height = 8;
    std::vector<float> parts(width * height, 0.0f);
    const float values[] = {1, 3, 5, 7, 255, 257, 509, 510, 0, 2, 4.0000005f, 6, 8, 100, 101, 103};
    const uint32_t levels[] = {0, 2, 2, 4, 128, 128, 254, 255, 0, 1, 2, 3, 4, 50, 50, 52};
    for (int i = 0; i < width * height; ++i) parts[i] = values[i % 16];
    for (bool invert : {false, true}) {
        std::vector<uint32_t> pixels(width * height);
        ASSERT_TRUE(kernels().greyPixels(parts.data(), height, width, height, GreyScale{0, 510, invert},
                                         pixels.data(), width));
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                const uint32_t g = levels[(x * height + y) % 16];
                EXPECT_EQ(pixels[y * width + x], GreyPixel(invert ? 255 - g : g) | 0xFF000000u) << x << "," << y;
            }
    }
}

// Real parts whose level is a tie only in the quotient: multiplying by the
// reciprocal of the range would land just beside it and round the other way.
TEST_P(PassKernelsPath, LevelsComeFromTheQuotientNotTheReciprocal)
{
    struct Case {
        double range;
        float re;
        uint32_t level;
    };
    for (Case c : {Case{296.776611328125, 148.3883056640625f, 128}, Case{212.24449157714844, 41.200401306152344f, 50},
                   Case{981.1763305664062, 163.52938842773438f, 42}}) {
        const int side = 17;   // the widest tile and the rows and columns beside it
        const std::vector<float> parts(side * side, c.re);
        std::vector<uint32_t> pixels(side * side);
        ASSERT_TRUE(kernels().greyPixels(parts.data(), side, side, side, GreyScale{0, c.range, false},
                                         pixels.data(), side));
        for (uint32_t pixel : pixels) EXPECT_EQ(pixel, GreyPixel(c.level) | 0xFF000000u) << c.range;
    }
}

TEST_P(PassKernelsPath, AnyLevelOutsideTheRangeFails)
{
    for (auto [x, y] : {std::pair{0, 0}, {13, 6}, {5, 16}, {18, 8}})   // in a tile, below the tiles, beside
        for (float wrong : {NaN, Inf, -Inf, 90.5f, -40.5f}) {
            RealPicture picture(19, 17, 7);
            picture.low = -40;
            picture.high = 90;
            picture.at(x, y) = wrong;
            std::vector<uint32_t> pixels(19 * 17);
            EXPECT_FALSE(kernels().greyPixels(picture.parts.data(), picture.columnFloats, 19, 17, picture.scale(false),
                                              pixels.data(), 19))
                << x << "," << y << " " << wrong;
        }
}

INSTANTIATE_TEST_SUITE_P(PassKernelsOnVectorPaths, VectorPassKernels, ::testing::ValuesIn(vectorPaths()),
                         [](const auto& info) { return pathName(info.param); });
INSTANTIATE_TEST_SUITE_P(PassKernelsOnEveryPath, PassKernelsPath, ::testing::ValuesIn(availablePaths()),
                         [](const auto& info) { return pathName(info.param); });

}  // namespace
