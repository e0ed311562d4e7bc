#include "engine/shapes/AttenuationTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int N = AttenuationTable::Side;

typedef float Floats __attribute__((vector_size(16)));

// The attenuations of a column (each in 0 .. 1) summed in four vectors of
// four lanes of Single, so that the additions need not wait for each other,
// the lanes added in Double.
double columnSum(const float* column)
{
    static_assert(N % 16 == 0);
    Floats lanes[4] = {};
    for (int y = 0; y < N; y += 16)
        for (int k = 0; k < 4; ++k) {
            Floats w;
            std::memcpy(&w, column + y + 4 * k, sizeof w);
            lanes[k] += w;
        }
    double sum = 0;
    for (const Floats& l : lanes) sum += double(l[0]) + double(l[1]) + double(l[2]) + double(l[3]);
    return sum;
}

// Fills N entries in double precision: for centre 127.5, entry 0 is 16256.25 and entry 127 is
// 0.25.
void squaredDistances(float centre, double* d2)
{
    for (int i = 0; i < N; ++i) {
        const double d = i - double(centre);
        d2[i] = d * d;
    }
}

} // namespace

void AttenuationTable::update(const RadialFilter& filter)
{
    if (valid_ && filter == filter_) return;
    filter_ = filter;
    valid_ = true;
    rowsValid_ = false;
    values_.resize(static_cast<size_t>(N) * N);
    double dx2[N], dy2[N];
    squaredDistances(filter.centreX, dx2);
    squaredDistances(filter.centreY, dy2);
    // A column's attenuations depend on its distance across alone: a column
    // at the distance of the one mirrored about the middle (as every column
    // is for a centred filter) is that one, made once.
    for (int x = 0; x < N; ++x) {
        const int mirrored = N - 1 - x;
        const bool same = mirrored < x && dx2[mirrored] == dx2[x];
        columnAt_[static_cast<size_t>(x)] = static_cast<int16_t>(same ? columnAt_[static_cast<size_t>(mirrored)] : x);
    }
    if (filter.shape == FilterShape::Ideal) buildIdeal(dx2, dy2);
    else buildSmooth(dx2, dy2);
    zeroColumns_.resize(N);
    double sums[N];
    sum_ = 0;
    for (int x = 0; x < N; ++x) {
        const int made = columnAt_[static_cast<size_t>(x)];
        if (made == x) {
            const float* c = column(x);
            zeroColumns_[static_cast<size_t>(x)] = std::all_of(c, c + N, [](float a) { return a == 0.0f; });
            sums[x] = columnSum(c);
        } else {
            zeroColumns_[static_cast<size_t>(x)] = zeroColumns_[static_cast<size_t>(made)];
            sums[x] = sums[made];
        }
        sum_ += sums[x];
    }
}

// The ideal cuts, as the ideal filters compare: float(dx2 + dy2) against
// the squared radii as Singles.
void AttenuationTable::buildIdeal(const double* dx2, const double* dy2)
{
    const RadialFilter& f = filter_;
    const float r2 = f.radius * f.radius, i2 = f.inner * f.inner, o2 = f.outer * f.outer;
    for (int x = 0; x < N; ++x) {
        if (columnAt_[static_cast<size_t>(x)] != x) continue;
        float* out = values_.data() + static_cast<size_t>(x) * N;
        for (int y = 0; y < N; ++y) {
            const float d2 = static_cast<float>(dx2[x] + dy2[y]);
            const bool kept = f.pass == RadialPass::Low    ? d2 < r2
                              : f.pass == RadialPass::High ? d2 > r2
                                                           : i2 <= d2 && d2 <= o2;
            out[y] = kept ? 1.0f : 0.0f;
        }
    }
}

void AttenuationTable::buildSmooth(const double* dx2, const double* dy2)
{
    const RadialFilter& f = filter_;
    const SmoothLowPass low(f.shape, f.order, f.pass == RadialPass::Band ? f.outer : f.radius, dx2, dy2);
    const SmoothLowPass inner(f.shape, f.order, f.pass == RadialPass::Band ? f.inner : 0, dx2, dy2);
    float blocked[N];
    for (int x = 0; x < N; ++x) {
        if (columnAt_[static_cast<size_t>(x)] != x) continue;
        float* out = values_.data() + static_cast<size_t>(x) * N;
        low.column(x, dx2, dy2, out);
        switch (f.pass) {
        case RadialPass::Low: break;
        case RadialPass::High:
            for (int y = 0; y < N; ++y) out[y] = 1.0f - out[y];
            break;
        case RadialPass::Band:
            inner.column(x, dx2, dy2, blocked);
            for (int y = 0; y < N; ++y) out[y] = (1.0f - blocked[y]) * out[y];
            break;
        }
    }
}

AttenuationTable::SmoothLowPass::SmoothLowPass(FilterShape shape, int order, double r, const double* dx2,
                                               const double* dy2)
    : gaussian(shape == FilterShape::Gaussian), order(order), r2(r * r), point(!(r > 0) || !(r2 > 0))
{
    scale = point ? 0.0f : static_cast<float>(1.0 / r2);
    if (!gaussian || point) return;
    for (int y = 0; y < N; ++y) down[y] = static_cast<float>(std::exp(-dy2[y] / (2 * r2)));
    // A centre on the diagonal gives both axes the same distances, and so
    // the same factors.
    if (std::equal(dx2, dx2 + N, dy2)) std::copy(down, down + N, across);
    else
        for (int x = 0; x < N; ++x) across[x] = static_cast<float>(std::exp(-dx2[x] / (2 * r2)));
}

// The Gaussian is the product of one factor per axis, exp(-dx2 / (2 r^2))
// times exp(-dy2 / (2 r^2)); the Butterworth takes d2 / r^2 to the power n
// by n - 1 products. Each loop runs down a whole column, for vector code.
void AttenuationTable::SmoothLowPass::column(int x, const double* dx2, const double* dy2, float* out) const
{
    if (point) {
        for (int y = 0; y < N; ++y) out[y] = dx2[x] + dy2[y] == 0 ? 1.0f : 0.0f;
        return;
    }
    if (gaussian) {
        const float a = across[x];
        for (int y = 0; y < N; ++y) out[y] = a * down[y];
        return;
    }
    float q[N];
    for (int y = 0; y < N; ++y) q[y] = static_cast<float>(dx2[x] + dy2[y]) * scale;
    for (int y = 0; y < N; ++y) out[y] = q[y];
    for (int k = 1; k < order; ++k)
        for (int y = 0; y < N; ++y) out[y] *= q[y];
    for (int y = 0; y < N; ++y) out[y] = 1.0f / (1.0f + out[y]);
}

const float* AttenuationTable::row(int y) const
{
    // A filter with one centre on both axes is symmetric: row y is column y.
    if (filter_.centreX == filter_.centreY) return column(y);
    // update() clears rowsValid_, so the transposed copy is made at most once per filter.
    if (!rowsValid_) {
        rows_.resize(values_.size());
        for (int x = 0; x < N; ++x)
            for (int yy = 0; yy < N; ++yy) rows_[static_cast<size_t>(yy) * N + x] = at(x, yy);
        rowsValid_ = true;
    }
    return rows_.data() + static_cast<size_t>(y) * N;
}
