#pragma once
// What the benchmarks of what a user waits for share: the application the
// window needs, and the measurement of one piece of work against the
// transform, taken in interleaved rounds.

#include "RandomSamples.h"
#include "engine/fft/Fourn.h"
#include "support/TemporaryHome.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

// The window classes need an application; the benchmarks run offscreen with
// their data, settings and runtime folders in a temporary folder.
inline void ensureApplication()
{
    if (QApplication::instance()) return;
    static const TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orbisk-bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: destroyed at exit, after Qt's own
    // globals, it would crash.
    new QApplication(argc, argv);
}

inline double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Pieces of work and transforms of the same 256 x 256 size taken in turns,
// sixteen of each, every one timed on its own, so that both see the machine
// in the same state however its speed drifts (and each run of sixteen its
// own data in the caches, as repeated moves or transforms have): the counter
// "ratio" is the median piece of work over the median transform, as the
// targets compare them. prepare, when given, runs untimed before each piece
// of work (to restore its input, say).
inline void measureAgainstFourn(benchmark::State& state, const std::function<void()>& work,
                                const std::function<void()>& prepare = {})
{
    const std::vector<float> input = randomSamples();
    std::vector<float> data(1 + input.size());
    const int32_t sizes[] = {0, kBenchSide, kBenchSide};
    std::vector<double> works, transforms;
    using Clock = std::chrono::steady_clock;
    const auto microseconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::micro>(to - from).count();
    };
    constexpr int kRun = 16;
    for (auto _ : state) {
        for (int k = 0; k < kRun; ++k) {
            if (prepare) prepare();
            const Clock::time_point start = Clock::now();
            work();
            works.push_back(microseconds(start, Clock::now()));
        }
        for (int k = 0; k < kRun; ++k) {
            std::memcpy(data.data() + 1, input.data(), input.size() * sizeof(float));
            const Clock::time_point start = Clock::now();
            fourn(data.data(), sizes, 2, 1);
            benchmark::DoNotOptimize(data.data());
            benchmark::ClobberMemory();
            transforms.push_back(microseconds(start, Clock::now()));
        }
    }
    const double median = medianOf(works), transform = medianOf(transforms);
    state.counters["work_us"] = median;
    state.counters["fourn_us"] = transform;
    state.counters["ratio"] = median / transform;
}
