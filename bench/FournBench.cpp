// The transform of a 256 x 256 picture: fourn, the plain loop it replaces,
// and FFTW's single-precision in-place transform as the yardstick.
// Each iteration restores the same random input outside the timed part, so
// every run transforms ordinary numbers rather than the growing (soon
// infinite) results of transforming its own output.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "RandomSamples.h"
#include "WindowBench.h"
#include "engine/fft/Fourn.h"
#include "support/PlainFourn.h"

namespace {

constexpr int kSide = kBenchSide;
constexpr int kSamples = kBenchSamples;

// Times transform() on a 1-based copy of the input, as fourn takes it.
template <class Transform>
void benchmarkOneBased(benchmark::State& state, Transform transform)
{
    const std::vector<float> input = randomSamples();
    std::vector<float> data(1 + input.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(data.data() + 1, input.data(), input.size() * sizeof(float));
        state.ResumeTiming();
        transform(data.data());
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
}

const int32_t kSizes[] = {0, kSide, kSide};

void BM_fourn_256x256(benchmark::State& state)
{
    benchmarkOneBased(state, [](float* data) { fourn(data, kSizes, 2, 1); });
}

void BM_plain_fourn_256x256(benchmark::State& state)
{
    benchmarkOneBased(state, [](float* data) { plainFourn(data, kSizes, 2, 1); });
}

void BM_fftw_256x256(benchmark::State& state)
{
    const std::vector<float> input = randomSamples();
    fftwf_complex* data = fftwf_alloc_complex(kSamples);
    // Planning with FFTW_MEASURE overwrites the array; the input is copied in after.
    fftwf_plan plan = fftwf_plan_dft_2d(kSide, kSide, data, data, FFTW_FORWARD, FFTW_MEASURE);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(data, input.data(), input.size() * sizeof(float));
        state.ResumeTiming();
        fftwf_execute(plan);
        benchmark::DoNotOptimize(data);
        benchmark::ClobberMemory();
    }
    fftwf_destroy_plan(plan);
    fftwf_free(data);
}

// FFTW planned with the given effort, taken in turns with fourn: the counter
// "ratio" is FFTW's median over fourn's. A plan is made once per effort
// (a patient one takes seconds) and kept to the end of the process.
void fftwAgainstFourn(benchmark::State& state, unsigned effort)
{
    struct Planned {
        fftwf_complex* data;
        fftwf_plan plan;
    };
    static std::map<unsigned, Planned> plans;
    auto planned = plans.find(effort);
    if (planned == plans.end()) {
        fftwf_complex* data = fftwf_alloc_complex(kSamples);
        planned = plans.emplace(effort, Planned{data, fftwf_plan_dft_2d(kSide, kSide, data, data, FFTW_FORWARD, effort)}).first;
        // What a patient planner learnt would make later measuring planners
        // (BM_fftw_256x256's) patient too.
        fftwf_forget_wisdom();
    }
    const Planned fftw = planned->second;
    const std::vector<float> input = randomSamples();
    measureAgainstFourn(
        state,
        [&] {
            fftwf_execute(fftw.plan);
            benchmark::ClobberMemory();
        },
        [&] { std::memcpy(fftw.data, input.data(), input.size() * sizeof(float)); });
}

void BM_fftw_measure_against_fourn(benchmark::State& state)
{
    fftwAgainstFourn(state, FFTW_MEASURE);
}

void BM_fftw_patient_against_fourn(benchmark::State& state)
{
    fftwAgainstFourn(state, FFTW_PATIENT);
}

}  // namespace

BENCHMARK(BM_fftw_measure_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_fftw_patient_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_fourn_256x256)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_plain_fourn_256x256)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_fftw_256x256)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
