#pragma once
// The work on one scratch block (see FournKernels.h), written once over a
// small set of vector operations. Each instruction set's source file includes
// this before its target options and instantiates it with its operations
// (see VectorOps.h), so everything here has internal linkage.

#include "engine/fft/kernels/FournKernels.h"

namespace fournkernels {
namespace {

// Ops supplies:
// - V, a vector of Ops::kFloats floats (whole complex samples), with aligned
//   load and store, add, sub, mul, swapPairs (exchanges the real and
//   imaginary part of every sample), broadcastRe (a twiddle's real part in
//   every float) and broadcastImPair (its (-wi, wi) pair in every sample);
// - pairs of neighbouring samples of the Ops::kFloats / 2 lines of a vector,
//   one line every lineFloats floats from `line`: gatherPairs(line,
//   lineFloats, first, second) takes the first samples to the lanes of
//   first and the second ones to second, scatterPairs(first, second, line,
//   lineFloats) stores them back;
// - RealRange, a running smallest and largest real part, with
//   realRange(low, high) to start one, storeRealParts(to, a, range) to store
//   the real parts of a's samples one after the other from `to` and take them
//   into the range, and narrowest(range, low, high) to fold it into low and
//   high;
// - entry<f>, the function through which the kernel f is called.
template <class Ops>
struct Block {
    using V = typename Ops::V;

    // t = w*b: (wr*b.re - wi*b.im, wr*b.im + wi*b.re) with every product and
    // sum rounded to float. The pair (-wi, wi) turns the subtraction into an
    // addition of the exactly negated product, which rounds identically.
    static V times(V b, V wr, V wiPairs)
    {
        return Ops::add(Ops::mul(b, wr), Ops::mul(Ops::swapPairs(b), wiPairs));
    }

    static void butterfly(V& a, V& b, V wr, V wiPairs)
    {
        const V t = times(b, wr, wiPairs);
        b = Ops::sub(a, t);
        a = Ops::add(a, t);
    }

    // How a level puts the vector a of the row `to` at float o of the row.
    struct StoreRow {
        void operator()(float* to, int o, V a) const { Ops::store(to + o, a); }
    };

    // The level of span s on its own: row r is read from from(r) and written
    // to to(r), each a row of Lanes lanes.
    template <int Lanes, class From, class To, class Put = StoreRow>
    static void radix2(From from, To to, int n, int s, const float* twRe, const float* twIm,
                       const int32_t* groupOrder = nullptr, Put put = {})
    {
        for (int g = 0; g < n / (2 * s); ++g) {
            const int group = groupOrder ? groupOrder[g] : g * 2 * s;
            for (int k = 0; k < s; ++k) {
                const int e = s - 1 + k;
                const V wr = Ops::broadcastRe(twRe + e);
                const V wi = Ops::broadcastImPair(twIm + 2 * e);
                const float* in0 = from(group + k);
                const float* in1 = from(group + k + s);
                float* out0 = to(group + k);
                float* out1 = to(group + k + s);
                for (int o = 0; o < 2 * Lanes; o += Ops::kFloats) {
                    V a = Ops::load(in0 + o);
                    V b = Ops::load(in1 + o);
                    butterfly(a, b, wr, wi);
                    put(out0, o, a);
                    put(out1, o, b);
                }
            }
        }
    }

    // The levels of spans s and 2s in one sweep: rows k, k+s, k+2s and k+3s
    // of each group of 4s meet in two butterflies of each level, so they are
    // loaded and stored once for both.
    template <int Lanes, class From, class To, class Put = StoreRow>
    static void radix4(From from, To to, int n, int s, const float* twRe, const float* twIm,
                       const int32_t* groupOrder = nullptr, Put put = {})
    {
        for (int g = 0; g < n / (4 * s); ++g) {
            const int group = groupOrder ? groupOrder[g] : g * 4 * s;
            for (int k = 0; k < s; ++k) {
                const int e1 = s - 1 + k;      // span s, position k
                const int e2 = 2 * s - 1 + k;  // span 2s, position k
                const int e3 = e2 + s;         // span 2s, position k+s
                const V wr1 = Ops::broadcastRe(twRe + e1);
                const V wi1 = Ops::broadcastImPair(twIm + 2 * e1);
                const V wr2 = Ops::broadcastRe(twRe + e2);
                const V wi2 = Ops::broadcastImPair(twIm + 2 * e2);
                const V wr3 = Ops::broadcastRe(twRe + e3);
                const V wi3 = Ops::broadcastImPair(twIm + 2 * e3);
                const int r = group + k;
                const float* in0 = from(r);
                const float* in1 = from(r + s);
                const float* in2 = from(r + 2 * s);
                const float* in3 = from(r + 3 * s);
                float* out0 = to(r);
                float* out1 = to(r + s);
                float* out2 = to(r + 2 * s);
                float* out3 = to(r + 3 * s);
                for (int o = 0; o < 2 * Lanes; o += Ops::kFloats) {
                    V x0 = Ops::load(in0 + o);
                    V x1 = Ops::load(in1 + o);
                    V x2 = Ops::load(in2 + o);
                    V x3 = Ops::load(in3 + o);
                    butterfly(x0, x1, wr1, wi1);
                    butterfly(x2, x3, wr1, wi1);
                    butterfly(x0, x2, wr2, wi2);
                    butterfly(x1, x3, wr3, wi3);
                    put(out0, o, x0);
                    put(out1, o, x1);
                    put(out2, o, x2);
                    put(out3, o, x3);
                }
            }
        }
    }

    // Every level but the last (n >= 8), the first reading row r from
    // from(r), the others working on the scratch rows. groupOrder, when
    // given, is the order of the first level's groups (see runSweeps). The
    // last level is then the radix-4 sweep of span n / 4.
    template <int Lanes, class From>
    static void levelsBeforeLast(float* rows, From from, int n, const float* twRe, const float* twIm,
                                 const int32_t* groupOrder)
    {
        const auto scratch = [rows](int r) { return rows + r * (2 * Lanes); };
        int s = 1;
        if (__builtin_ctz(static_cast<unsigned>(n)) % 2 != 0) {
            radix2<Lanes>(from, scratch, n, 1, twRe, twIm, groupOrder);
            s = 2;
        } else {
            radix4<Lanes>(from, scratch, n, 1, twRe, twIm, groupOrder);
            s = 4;
        }
        for (; 4 * s < n; s *= 4)
            radix4<Lanes>(scratch, scratch, n, s, twRe, twIm);
    }

    // Every level, the first reading row r from from(r), the last putting
    // it to to(r) with put, those between working on the scratch rows.
    template <int Lanes, class From, class To, class Put = StoreRow>
    static void sweeps(float* rows, From from, To to, int n, const float* twRe, const float* twIm,
                       const int32_t* groupOrder = nullptr, Put put = {})
    {
        const auto scratch = [rows](int r) { return rows + r * (2 * Lanes); };
        if (n == 2) return radix2<Lanes>(from, to, n, 1, twRe, twIm, nullptr, put);
        if (n == 4) return radix4<Lanes>(from, to, n, 1, twRe, twIm, nullptr, put);
        levelsBeforeLast<Lanes>(rows, from, n, twRe, twIm, groupOrder);
        radix4<Lanes>(scratch, to, n, n / 4, twRe, twIm, nullptr, put);
    }

    template <int Lanes>
    static void levels(float* rows, int n, const float* twRe, const float* twIm)
    {
        const auto scratch = [rows](int r) { return rows + r * (2 * Lanes); };
        sweeps<Lanes>(rows, scratch, scratch, n, twRe, twIm);
    }

    // The runs path's block with its copies folded into the first and last
    // sweeps: row r is read from in[r] and written to out[r]. The first
    // level takes its groups (rows 2m.. or 4m.., at the bit-reversed
    // positions reversed[2m] + q or reversed[4m] + q for the q of the group)
    // in the order of those positions, reversed[q] being the first row of
    // the group at q: the reads then run through memory, as prefetching
    // likes them.
    static void runSweeps(float* rows, int n, const float* twRe, const float* twIm, const float* const* in,
                          float* const* out, const int32_t* reversed)
    {
        sweeps<kRunLanes>(rows, [in](int r) { return in[r]; }, [out](int r) { return out[r]; }, n, twRe, twIm,
                          reversed);
    }

    // runSweeps with only the real parts of the result kept: the last level
    // stores those of row r at out.re + r * out.columnFloats, lane l at
    // float l, and takes them into out's range.
    static void runSweepsToReal(float* rows, int n, const float* twRe, const float* twIm, const float* const* in,
                                const int32_t* reversed, RealOut& out)
    {
        typename Ops::RealRange range = Ops::realRange(out.low, out.high);
        const auto column = [&out](int r) { return out.re + r * out.columnFloats; };
        const auto putReal = [&range](float* to, int o, V a) { Ops::storeRealParts(to + o / 2, a, range); };
        sweeps<kRunLanes>(rows, [in](int r) { return in[r]; }, column, n, twRe, twIm, reversed, putReal);
        Ops::narrowest(range, out.low, out.high);
    }

    static constexpr int kLineRowFloats = 2 * kLineLanes;

    // Row r, lane l <- sample reversed[r] of line l.
    static void gatherLines(float* rows, const float* lines, int n, const int32_t* reversed)
    {
        const int64_t lineFloats = 2 * int64_t{n};
        for (int j = 0; j < n; j += 2) {
            float* row0 = rows + reversed[j] * kLineRowFloats;
            float* row1 = rows + reversed[j + 1] * kLineRowFloats;
            for (int o = 0; o < kLineRowFloats; o += Ops::kFloats) {
                V first, second;
                Ops::gatherPairs(lines + o / 2 * lineFloats + 2 * j, lineFloats, first, second);
                Ops::store(row0 + o, first);
                Ops::store(row1 + o, second);
            }
        }
    }

    // The first level of a block of whole lines (n >= 8) read straight from
    // the lines into the rows in bit-reversed order. Positions j and j + 1
    // (j even) go to rows R = reversed[j] and R + n/2, so the groups of
    // rows R.. and R + n/2.. are done together from the neighbouring
    // positions j + t * n / G of each line (G rows to a group), which land
    // on rows R + reversed(t) and R + n/2 + reversed(t).
    static void firstLevelFromLines(float* rows, const float* lines, int n, const float* twRe, const float* twIm,
                                    const int32_t* reversed)
    {
        const int64_t lineFloats = 2 * int64_t{n};
        const bool radix2Level = __builtin_ctz(static_cast<unsigned>(n)) % 2 != 0;
        const int groupRows = radix2Level ? 2 : 4;
        const int quarter = n / groupRows;
        // Position j + t * quarter lands on row R + rowOfT[t] (the bits of t reversed).
        const int rowOfT[4] = {0, radix2Level ? 1 : 2, 1, 3};
        const V wr0 = Ops::broadcastRe(twRe), wi0 = Ops::broadcastImPair(twIm);
        const V wr1 = Ops::broadcastRe(twRe + 1), wi1 = Ops::broadcastImPair(twIm + 2);
        const V wr2 = Ops::broadcastRe(twRe + 2), wi2 = Ops::broadcastImPair(twIm + 4);
        for (int j = 0; j < quarter; j += 2) {
            float* group[2] = {rows + reversed[j] * kLineRowFloats, rows + reversed[j + 1] * kLineRowFloats};
            for (int o = 0; o < kLineRowFloats; o += Ops::kFloats) {
                V x[2][4];
                for (int t = 0; t < groupRows; ++t)
                    Ops::gatherPairs(lines + o / 2 * lineFloats + 2 * (j + t * quarter), lineFloats, x[0][rowOfT[t]],
                                     x[1][rowOfT[t]]);
                for (int h = 0; h < 2; ++h) {
                    if (radix2Level) {
                        butterfly(x[h][0], x[h][1], wr0, wi0);
                        Ops::store(group[h] + o, x[h][0]);
                        Ops::store(group[h] + kLineRowFloats + o, x[h][1]);
                        continue;
                    }
                    butterfly(x[h][0], x[h][1], wr0, wi0);
                    butterfly(x[h][2], x[h][3], wr0, wi0);
                    butterfly(x[h][0], x[h][2], wr1, wi1);
                    butterfly(x[h][1], x[h][3], wr2, wi2);
                    for (int q = 0; q < 4; ++q)
                        Ops::store(group[h] + q * kLineRowFloats + o, x[h][q]);
                }
            }
        }
    }

    // Sample r of line l <- row r, lane l: the inverse copy without reordering.
    static void scatterLines(const float* rows, float* lines, int n)
    {
        const int64_t lineFloats = 2 * int64_t{n};
        for (int j = 0; j < n; j += 2) {
            const float* row0 = rows + j * kLineRowFloats;
            const float* row1 = row0 + kLineRowFloats;
            for (int o = 0; o < kLineRowFloats; o += Ops::kFloats)
                Ops::scatterPairs(Ops::load(row0 + o), Ops::load(row1 + o), lines + o / 2 * lineFloats + 2 * j,
                                  lineFloats);
        }
    }

    // The last level of a block of whole lines (the radix-4 sweep of span
    // s = n / 4, n >= 8), written straight back to the lines: positions k
    // and k + 1 are done together, so that each line takes the two
    // neighbouring samples of each of the four rows at once.
    static void lastLevelToLines(const float* rows, float* lines, int n, const float* twRe, const float* twIm)
    {
        const int s = n / 4;
        const int64_t lineFloats = 2 * int64_t{n};
        for (int k = 0; k < s; k += 2) {
            for (int o = 0; o < kLineRowFloats; o += Ops::kFloats) {
                V x[2][4];
                for (int h = 0; h < 2; ++h) {
                    const int e1 = s - 1 + k + h, e2 = 2 * s - 1 + k + h, e3 = e2 + s;
                    for (int q = 0; q < 4; ++q)
                        x[h][q] = Ops::load(rows + (k + h + q * s) * kLineRowFloats + o);
                    butterfly(x[h][0], x[h][1], Ops::broadcastRe(twRe + e1), Ops::broadcastImPair(twIm + 2 * e1));
                    butterfly(x[h][2], x[h][3], Ops::broadcastRe(twRe + e1), Ops::broadcastImPair(twIm + 2 * e1));
                    butterfly(x[h][0], x[h][2], Ops::broadcastRe(twRe + e2), Ops::broadcastImPair(twIm + 2 * e2));
                    butterfly(x[h][1], x[h][3], Ops::broadcastRe(twRe + e3), Ops::broadcastImPair(twIm + 2 * e3));
                }
                for (int q = 0; q < 4; ++q)
                    Ops::scatterPairs(x[0][q], x[1][q], lines + o / 2 * lineFloats + 2 * (k + q * s), lineFloats);
            }
        }
    }

    // Every level of a block of whole lines, the first reading them and the
    // last writing the results back to them.
    static void lineSweeps(float* rows, float* lines, int n, const float* twRe, const float* twIm,
                           const int32_t* reversed)
    {
        if (n < 8) {
            gatherLines(rows, lines, n, reversed);
            levels<kLineLanes>(rows, n, twRe, twIm);
            return scatterLines(rows, lines, n);
        }
        firstLevelFromLines(rows, lines, n, twRe, twIm, reversed);
        const auto scratch = [rows](int r) { return rows + r * kLineRowFloats; };
        for (int s = __builtin_ctz(static_cast<unsigned>(n)) % 2 != 0 ? 2 : 4; 4 * s < n; s *= 4)
            radix4<kLineLanes>(scratch, scratch, n, s, twRe, twIm);
        lastLevelToLines(rows, lines, n, twRe, twIm);
    }

    static constexpr Kernels kernels = {Ops::template entry<levels<kRunLanes>>, Ops::template entry<runSweeps>,
                                        Ops::template entry<runSweepsToReal>, Ops::template entry<lineSweeps>};
};

}  // namespace
}  // namespace fournkernels
