// The whole-picture squared error against its definition, summed exactly in
// Double sample by sample, on reconstructions inside the range that its
// Single lanes sum exactly, and against the columns' sums outside it.
#include "engine/ReconstructionQuality.h"
#include "engine/SquaredError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int N = 256;
constexpr size_t Stride = N + 1;   // the reconstruction's columns, as the engine keeps them

double definition(const std::vector<float>& r, const std::vector<uint8_t>& g)
{
    double sum = 0;
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            const double e = std::nearbyint(double(r[x * Stride + y])) - g[x * N + y];
            sum += e * e;
        }
    return sum;
}

TEST(SquaredError, EqualsItsDefinitionOverTheWholePicture)
{
    const struct {
        float low, high;
        bool ties;   // values halfway between levels, which round to the even one
    } cases[] = {{0, 255, false}, {-256, 511, false}, {-40, 300, true}, {-900, 1400, false}, {-3000, 0, true}};
    std::mt19937 random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " .. " << c.high);
        std::uniform_real_distribution<float> level(c.low, c.high);
        std::uniform_int_distribution<int> grey(0, 255);
        std::vector<float> r(Stride * Stride, 12345.0f);
        std::vector<uint8_t> g(N * N);
        float low = c.high, high = c.low;
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) {
                float v = level(random);
                if (c.ties) v = std::floor(v) + 0.5f;
                r[x * Stride + y] = v;
                low = std::min(low, v);
                high = std::max(high, v);
                g[x * N + y] = static_cast<uint8_t>(grey(random));
            }
        const double sum = squaredError(r.data(), Stride, g.data(), N, {low, high});
        if (c.high <= 511 && c.low >= -256) {
            EXPECT_EQ(sum, definition(r, g));
            for (ExactSumWay way : exactSumWays())
                EXPECT_EQ(exactSquaredError(way, r.data(), Stride, g.data(), N), sum) << int(way);
        } else {
            // Beyond that range the columns' Single sums, as they always were.
            double columns = 0;
            for (int x = 0; x < N; ++x) {
                const std::vector<float> column(g.begin() + x * N, g.begin() + (x + 1) * N);
                columns += squaredErrorSum(r.data() + x * Stride, column.data(), N);
            }
            EXPECT_EQ(sum, columns);
            EXPECT_NEAR(sum, definition(r, g), 1e-6 * sum);
        }
    }
}

// A value that is not a number (which the range leaves out) makes the sum
// not a number, whichever way it is taken.
TEST(SquaredError, ANaNInTheReconstructionIsNoNumber)
{
    std::vector<float> r(Stride * Stride, 100.25f);
    std::vector<uint8_t> g(N * N, 90);
    EXPECT_EQ(squaredError(r.data(), Stride, g.data(), N, {100.25f, 100.25f}), 100.0 * N * N);
    r[200 * Stride + 17] = std::nanf("");
    EXPECT_TRUE(std::isnan(squaredError(r.data(), Stride, g.data(), N, {100.25f, 100.25f})));
    for (ExactSumWay way : exactSumWays())
        EXPECT_TRUE(std::isnan(exactSquaredError(way, r.data(), Stride, g.data(), N))) << int(way);
}

TEST(SquaredError, ExactReconstructionHasNoError)
{
    std::vector<float> r(Stride * Stride);
    std::vector<uint8_t> g(N * N);
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y) {
            g[x * N + y] = static_cast<uint8_t>((x * 7 + y) % 256);
            r[x * Stride + y] = g[x * N + y] + 0.49f;
        }
    EXPECT_EQ(squaredError(r.data(), Stride, g.data(), N, {0.49f, 255.49f}), 0.0);
}

}  // namespace
