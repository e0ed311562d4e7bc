// Whole engine passes on in-memory panels: what a user waits for.
#include "support/TestRow.h"

#include <benchmark/benchmark.h>

namespace {

struct DemoRow : TestRow {
    DemoRow()
    {
        paint([](int x, int y) { return (x * x + 3 * y * y / 7 + x * y) % 256; });
        engine.CalculateAll();
    }
};

void BM_forward_pass(benchmark::State& state)
{
    DemoRow row;
    for (auto _ : state) row.engine.runFOURN(1, 0);   // forward, draw, inverse, draw
}
BENCHMARK(BM_forward_pass)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

void BM_inverse_pass_low_pass(benchmark::State& state)
{
    DemoRow row;
    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(20);
    for (auto _ : state) row.engine.runFOURN(0, 0);
}
BENCHMARK(BM_inverse_pass_low_pass)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

void BM_draw3DFT(benchmark::State& state)
{
    DemoRow row;
    for (auto _ : state) row.engine.draw3DFT();
}
BENCHMARK(BM_draw3DFT)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

} // namespace
