// The inverse pass's pieces on their own, 256 x 256: the grey pixels of a
// reconstruction, fournToReal of a spectrum with most lines cleared, as a
// low-pass radius drag gives them, and of one with every line given, beside
// the half-cost transform the smooth shapes and the painted mask take.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "RandomSamples.h"
#include "engine/fft/FournToReal.h"
#include "engine/fft/HermitianToReal.h"
#include "engine/fft/kernels/KernelPaths.h"

namespace {

constexpr int kSide = kBenchSide;

void BM_grey_pixels_256x256(benchmark::State& state)
{
    const std::vector<float> samples = randomSamples();
    const size_t columnFloats = kSide + 1;
    std::vector<float> re(columnFloats * kSide);
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) re[x * columnFloats + y] = samples[2 * (x * kSide + y)];
    std::vector<uint32_t> pixels(kSide * kSide);
    const passkernels::GreyScale scale{-1.0, 2.0, false};
    for (auto _ : state) {
        kernelpaths::fastestKernels().pass.greyPixels(re.data(), columnFloats, kSide, kSide, scale, pixels.data(), kSide);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_grey_pixels_256x256)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

enum class Inverse { Whole, ByHalves };

// The inverse transform of random samples, with lines 48 .. 215 cleared (two
// in three, in whole blocks, as a low-pass drag gives them) or every line given.
template <Inverse transform, bool lowPass>
void BM_inverse_transform_256x256(benchmark::State& state)
{
    const std::vector<float> input = randomSamples();
    std::vector<float> data(1 + input.size());
    std::vector<uint8_t> lineStates(kSide, kLineGiven);
    if (lowPass)
        for (int line = 48; line < kSide - 40; ++line) lineStates[line] = kLineZero;
    std::vector<float> columns((kSide + 1) * kSide);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(data.data() + 1, input.data(), input.size() * sizeof(float));
        state.ResumeTiming();
        RealOut out{columns.data(), kSide + 1};
        if (transform == Inverse::ByHalves) hermitianToReal(data.data(), kSide, -1, lineStates.data(), out);
        else fournToReal(data.data(), kSide, kSide, -1, lineStates.data(), out);
        benchmark::DoNotOptimize(columns.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_inverse_transform_256x256<Inverse::Whole, true>)
    ->Name("BM_fourn_to_real_low_pass_256x256")->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_inverse_transform_256x256<Inverse::Whole, false>)
    ->Name("BM_fourn_to_real_every_line_256x256")->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_inverse_transform_256x256<Inverse::ByHalves, false>)
    ->Name("BM_hermitian_to_real_256x256")->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace
