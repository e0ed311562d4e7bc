// Whole engine passes on in-memory panels: what a user waits for, alone and
// taken in turns with the transform.
#include "support/TestRow.h"

#include <benchmark/benchmark.h>

#include "WindowBench.h"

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

// The relief of the spectrum against the transform.
void BM_relief_against_fourn(benchmark::State& state)
{
    DemoRow row;
    measureAgainstFourn(state, [&] { row.engine.draw3DFT(); });
}
BENCHMARK(BM_relief_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The forward pass alone (the transform, the spectrum drawn, the masks), as
// the batch runs it, against the transform.
void BM_forward_pass_against_fourn(benchmark::State& state)
{
    DemoRow row;
    row.engine.NoAutoInverse = true;
    measureAgainstFourn(state, [&] { row.engine.runFOURN(1, 0); });
}
BENCHMARK(BM_forward_pass_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
