#pragma once
// The reconstruction's squared error against the source, sum of
// (round(r) - g)^2 over a whole picture, and the copy of the forward pass's
// grey levels it is measured against, one byte each.

#include <cstddef>
#include <cstdint>
#include <vector>

// Sum over n columns of n samples of (round(r) - g)^2, round to the nearest
// whole level (ties to even): column x of the reconstruction starts at
// x * stride, that of the grey levels at x * n (n at most 256). low and
// high are the reconstruction's smallest and largest value. While they keep
// every difference within 511 levels, each square is a whole number below
// 2^18 and the lanes of a column (at most 64 squares each) sum below 2^24,
// so the sum is exact in Single and does not depend on the order of its
// terms; otherwise the columns are summed by squaredErrorSum.
struct LevelRange {
    float low;
    float high;
};
double squaredError(const float* reconstruction, size_t stride, const uint8_t* grey, int n, LevelRange range);

// The vector ways of the exact sum (n a multiple of 32, at most 256, and the
// range bounded as above) that this processor has, fastest last; each gives
// the same sum, squaredError takes the fastest.
enum class ExactSumWay { Sse2, Avx, Avx2, Avx512 };
std::vector<ExactSumWay> exactSumWays();
double exactSquaredError(ExactSumWay way, const float* reconstruction, size_t stride, const uint8_t* grey, int n);
