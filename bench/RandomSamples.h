#pragma once
// The transform input of the benchmarks: 256 x 256 complex samples,
// interleaved, with parts in [-1, 1), the same on every run.

#include <random>
#include <vector>

constexpr int kBenchSide = 256;
constexpr int kBenchSamples = kBenchSide * kBenchSide;

inline std::vector<float> randomSamples()
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> part(-1.0f, 1.0f);
    std::vector<float> samples(2 * kBenchSamples);
    for (float& x : samples)
        x = part(random);
    return samples;
}
