// fourn against the plain textbook loop, bit for bit, on every code path this
// processor has; and what the transform means on inputs whose transform is
// known.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/fft/Fourn.h"
#include "engine/fft/FournPaths.h"
#include "support/PlainFourn.h"

#include "support/InstructionPaths.h"

namespace {

using fournkernels::Path;

// A 1-based transform input: sizes[1..] and 1 + 2*samples floats.
struct Signal {
    std::vector<int32_t> sizes;  // sizes[0] unused
    std::vector<float> data;     // data[0] unused

    explicit Signal(std::vector<int32_t> dims) : sizes{0}
    {
        int64_t samples = 1;
        for (int32_t n : dims) {
            sizes.push_back(n);
            samples *= n;
        }
        data.assign(1 + 2 * samples, 0.0f);
    }
    int dimCount() const { return static_cast<int>(sizes.size()) - 1; }
    int64_t samples() const { return static_cast<int64_t>(data.size() - 1) / 2; }
    float& re(int64_t m) { return data[2 * m + 1]; }
    float& im(int64_t m) { return data[2 * m + 2]; }
};

Signal randomSignal(const std::vector<int32_t>& dims, unsigned seed)
{
    Signal s(dims);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> part(-1.0f, 1.0f);
    for (size_t i = 1; i < s.data.size(); ++i)
        s.data[i] = part(random);
    s.data[0] = 12345.0f;  // must survive untouched
    return s;
}

std::string shapeName(const std::vector<int32_t>& dims)
{
    std::string name;
    for (int32_t n : dims) {
        if (!name.empty())
            name += 'x';
        name += std::to_string(n);
    }
    return name;
}

// The shapes checked bit for bit: every 1-D length from 1 to 1024, and 2-D
// and 3-D shapes with square and lopsided sides, sides of 1, strides shorter
// than a block and fewer lines than a block.
std::vector<std::vector<int32_t>> identityShapes()
{
    std::vector<std::vector<int32_t>> shapes;
    for (int32_t n = 1; n <= 1024; n *= 2)
        shapes.push_back({n});
    const std::vector<std::vector<int32_t>> more = {
        {256, 256}, {4, 1024}, {16, 1024}, {1024, 2}, {1, 8}, {8, 1}, {2, 2}, {16, 32}, {512, 8},
        {2, 4, 8}, {16, 1, 4}, {8, 8, 8}, {1, 1, 16}, {32, 2, 16}, {4, 64, 2}, {2, 2, 1024},
    };
    shapes.insert(shapes.end(), more.begin(), more.end());
    return shapes;
}

class FournPath : public ::testing::TestWithParam<Path> {};

// fourn on the path gives the plain loop's bits for input.
void expectPlainLoopsBits(Path path, const Signal& input, int sign, const std::vector<int32_t>& dims)
{
    Signal expected = input;
    Signal actual = input;
    plainFourn(expected.data.data(), expected.sizes.data(), expected.dimCount(), sign);
    fournkernels::fournOnPath(path, actual.data.data(), actual.sizes.data(), actual.dimCount(), sign);
    EXPECT_EQ(0, std::memcmp(expected.data.data(), actual.data.data(), expected.data.size() * sizeof(float)))
        << shapeName(dims) << " sign " << sign;
}

TEST_P(FournPath, EqualsThePlainLoopBitForBit)
{
    unsigned seed = 1;
    for (const std::vector<int32_t>& dims : identityShapes())
        for (int sign : {1, -1}) expectPlainLoopsBits(GetParam(), randomSignal(dims, seed++), sign, dims);
}

// A low-pass filtered spectrum: most lines of dimension 1 are +0, which the
// transform may pass over; lines of -0, and lines with a single sample set,
// next to them must still come out as the plain loop's.
TEST_P(FournPath, LinesOfZerosGiveThePlainLoopsBits)
{
    for (const std::vector<int32_t>& dims : std::vector<std::vector<int32_t>>{{256, 256}, {64, 16, 4}}) {
        for (int sign : {1, -1}) {
            Signal input = randomSignal(dims, 99);
            const int64_t n = dims[0], lines = input.samples() / n;
            for (int64_t line = lines / 8; line < lines - lines / 8; ++line)
                for (int64_t k = 0; k < n; ++k)
                    input.re(line * n + k) = input.im(line * n + k) = 0.0f;
            for (int64_t k = 0; k < n; ++k)
                input.re(lines / 4 * n + k) = input.im(lines / 4 * n + k) = -0.0f;
            input.re((lines / 2 + 3) * n + 5) = 1.5f;
            expectPlainLoopsBits(GetParam(), input, sign, dims);
        }
    }
}

// The inverse pass's transform: the real parts of fourn's result, bit for
// bit, when the lines said to be +0 hold anything at all and the lines said
// to be transformed hold their transform along dimension 1, with their range;
// nothing else of the output columns is written, and where the sizes allow
// it every line not said to be +0 is left holding its transform along
// dimension 1.
TEST_P(FournPath, ToRealGivesTheRealPartsOfThePlainLoop)
{
    unsigned seed = 500;
    for (const std::vector<int32_t>& dims :
         std::vector<std::vector<int32_t>>{
             {256, 256}, {16, 32}, {32, 8}, {8, 4}, {1, 8}, {4, 1}, {16, 2}, {32, 4}, {16, 128}, {64, 16}}) {
        for (bool someTransformed : {false, true}) {
            const int32_t n1 = dims[0], n2 = dims[1];
            const bool linesKept = n1 >= 2 && n2 >= 8;
            const Signal input = randomSignal(dims, seed++);
            std::vector<uint8_t> states(n2, kLineGiven);
            for (int32_t line = 0; line < n2; ++line) {
                if (line % 3 == 1 || (line >= 8 && line < 16))   // a whole block of lines too
                    states[line] = kLineZero;
                else if (someTransformed && linesKept && (line % 5 == 2 || (line >= 24 && line < 32)))
                    states[line] = kLineTransformed;
            }
            Signal expected = input, given = input, alongLines = input;
            for (int32_t line = 0; line < n2; ++line) {
                const int32_t lineSizes[] = {0, n1};
                plainFourn(alongLines.data.data() + 2 * line * n1, lineSizes, 1, -1);
                for (int32_t k = 0; k < n1; ++k) {
                    if (states[line] == kLineZero) {
                        expected.re(line * n1 + k) = expected.im(line * n1 + k) = 0.0f;
                        given.re(line * n1 + k) = std::nanf("");
                    } else if (states[line] == kLineTransformed) {
                        given.re(line * n1 + k) = alongLines.re(line * n1 + k);
                        given.im(line * n1 + k) = alongLines.im(line * n1 + k);
                    }
                }
            }
            plainFourn(expected.data.data(), expected.sizes.data(), 2, -1);

            const size_t columnFloats = n1 + 1;
            std::vector<float> columns(columnFloats * n2, 9.0f);
            RealOut out{columns.data(), columnFloats};
            fournkernels::fournToRealOnPath(GetParam(), given.data.data(), n1, n2, -1, states.data(), out);

            const std::string where = shapeName(dims) + (someTransformed ? " with lines transformed" : "");
            float low = 0, high = 0;
            bool same = true, kept = true;
            for (int32_t x = 0; x < n2; ++x) {
                for (int32_t y = 0; y < n1; ++y) {
                    const float re = expected.re(x * n1 + y);
                    same = same && std::memcmp(&re, &columns[x * columnFloats + y], sizeof re) == 0;
                    low = re < low ? re : low;
                    high = re > high ? re : high;
                    if (linesKept && states[x] != kLineZero)
                        kept = kept && std::memcmp(&alongLines.data[1 + 2 * (x * n1 + y)],
                                                   &given.data[1 + 2 * (x * n1 + y)], 2 * sizeof(float)) == 0;
                }
                same = same && columns[x * columnFloats + n1] == 9.0f;
            }
            EXPECT_TRUE(same) << where;
            EXPECT_TRUE(kept) << where;
            EXPECT_EQ(out.low, low) << where;
            EXPECT_EQ(out.high, high) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FournOnEveryPath, FournPath,
                         ::testing::ValuesIn(availablePaths()),
                         [](const auto& info) { return pathName(info.param); });

// Tables and scratch are kept per thread: threads transforming different
// shapes at once must each get the plain loop's result.
TEST(Fourn, ThreadsTransformingAtOnceDoNotDisturbEachOther)
{
    const std::vector<std::vector<int32_t>> shapes = {{256, 256}, {64, 512}, {1024, 2}, {8, 8, 8}};
    std::vector<Signal> inputs;
    std::vector<Signal> expected;
    for (size_t i = 0; i < shapes.size(); ++i) {
        inputs.push_back(randomSignal(shapes[i], 100 + static_cast<unsigned>(i)));
        expected.push_back(inputs.back());
        plainFourn(expected.back().data.data(), expected.back().sizes.data(), expected.back().dimCount(), 1);
    }
    std::vector<int> mismatches(shapes.size(), 0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < shapes.size(); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round) {
                Signal s = inputs[i];
                fourn(s.data.data(), s.sizes.data(), s.dimCount(), 1);
                if (s.data != expected[i].data)
                    ++mismatches[i];
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(0, mismatches[i]) << shapeName(shapes[i]);
}

TEST(Fourn, NoDimensionsLeavesDataUnchanged)
{
    Signal s = randomSignal({16}, 5);
    const std::vector<float> before = s.data;
    for (int dimCount : {0, -1}) {
        fourn(s.data.data(), s.sizes.data(), dimCount, 1);
        EXPECT_EQ(before, s.data) << "dimCount " << dimCount;
    }
}

TEST(Fourn, ImpulseAtOriginBecomesAllOnes)
{
    for (const std::vector<int32_t>& dims : {std::vector<int32_t>{64}, {32, 16}, {4, 8, 2}}) {
        for (int sign : {1, -1}) {
            Signal s(dims);
            s.re(0) = 1.0f;
            fourn(s.data.data(), s.sizes.data(), s.dimCount(), sign);
            for (int64_t m = 0; m < s.samples(); ++m) {
                ASSERT_EQ(1.0f, s.re(m)) << shapeName(dims) << " sample " << m;
                ASSERT_EQ(0.0f, s.im(m)) << shapeName(dims) << " sample " << m;
            }
        }
    }
}

TEST(Fourn, ConstantBecomesSpikeAtOrigin)
{
    const float c = 0.75f;
    const float spike = c * 65536.0f;
    const float tolerance = 1e-6f * spike;
    Signal s({256, 256});
    for (int64_t m = 0; m < s.samples(); ++m)
        s.re(m) = c;
    fourn(s.data.data(), s.sizes.data(), 2, 1);
    EXPECT_NEAR(spike, s.re(0), tolerance);
    EXPECT_NEAR(0.0f, s.im(0), tolerance);
    for (int64_t m = 1; m < s.samples(); ++m) {
        ASSERT_NEAR(0.0f, s.re(m), tolerance) << "sample " << m;
        ASSERT_NEAR(0.0f, s.im(m), tolerance) << "sample " << m;
    }
}

TEST(Fourn, InverseUndoesForwardUpToScale)
{
    const Signal input = randomSignal({256, 256}, 9);
    Signal s = input;
    fourn(s.data.data(), s.sizes.data(), 2, 1);
    fourn(s.data.data(), s.sizes.data(), 2, -1);
    EXPECT_EQ(input.data[0], s.data[0]);
    for (size_t i = 1; i < s.data.size(); ++i)
        ASSERT_NEAR(input.data[i], s.data[i] / 65536.0f, 1e-5f) << "float " << i;
}

// sin(2*pi*q*j/n) = (e^(i*a) - e^(-i*a)) / 2i with a = 2*pi*q*j/n. With sign
// +1 the second term sums to +i*n/2 at k = q and the first to -i*n/2 at
// k = n - q; sign -1 exchanges them. Equal rows add up along dimension 2.
TEST(Fourn, SineAlongDimensionOneGivesTwoImaginarySpikes)
{
    struct Case {
        int32_t n;
        int32_t rows;  // extent of dimension 2; every row carries the same sine
        int q;
        float amplitude;
    };
    const Case cases[] = {{256, 1, 1, 1.0f}, {256, 4, 5, 2.0f}, {64, 8, 31, 0.5f}, {1024, 2, 100, 1.0f}};
    for (const Case& c : cases) {
        for (int sign : {1, -1}) {
            Signal s({c.n, c.rows});
            for (int y = 0; y < c.rows; ++y)
                for (int j = 0; j < c.n; ++j)
                    s.re(y * c.n + j) = c.amplitude *
                        static_cast<float>(std::sin(2.0 * std::numbers::pi * c.q * j / c.n));
            fourn(s.data.data(), s.sizes.data(), 2, sign);

            const float spike = sign * c.amplitude * c.n * c.rows / 2.0f;
            const float tolerance = 1e-5f * std::fabs(spike);
            const std::string where = "n " + std::to_string(c.n) + " q " + std::to_string(c.q) +
                                      " sign " + std::to_string(sign);
            for (int64_t m = 0; m < s.samples(); ++m) {
                const float expectedIm = m == c.q ? spike : m == c.n - c.q ? -spike : 0.0f;
                ASSERT_NEAR(0.0f, s.re(m), tolerance) << where << " sample " << m;
                ASSERT_NEAR(expectedIm, s.im(m), tolerance) << where << " sample " << m;
            }
        }
    }
}

}  // namespace
