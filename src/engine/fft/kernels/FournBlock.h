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
// - tiles of two neighbouring samples of Ops::kTileLanes lines, one line
//   every lineFloats floats from `line`: gatherTile copies the first samples
//   to lanes 0.. of row0 and the second ones to row1 (rows aligned to the
//   tile), scatterTile copies them back;
// - RealRange, a running smallest and largest real part, with
//   realRange(low, high) to start one, storeRealParts(to, a, range) to store
//   the real parts of a's samples one after the other from `to` and take them
//   into the range, storeWithRange(to, a, range) to store a and take all its
//   floats into the range, and narrowest(range, low, high) to fold it into
//   low and high;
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

    // Every level, the first reading row r from from(r), the last putting
    // it to to(r) with put, those between working on the scratch rows.
    // groupOrder, when given, is the order of the first level's groups (see
    // runSweeps).
    template <int Lanes, class From, class To, class Put = StoreRow>
    static void sweeps(float* rows, From from, To to, int n, const float* twRe, const float* twIm,
                       const int32_t* groupOrder = nullptr, Put put = {})
    {
        const auto scratch = [rows](int r) { return rows + r * (2 * Lanes); };
        int s = 1;
        if (__builtin_ctz(static_cast<unsigned>(n)) % 2 != 0) {
            if (n == 2) return radix2<Lanes>(from, to, n, 1, twRe, twIm, nullptr, put);
            radix2<Lanes>(from, scratch, n, 1, twRe, twIm, groupOrder);
            s = 2;
        } else {
            if (n == 4) return radix4<Lanes>(from, to, n, 1, twRe, twIm, nullptr, put);
            radix4<Lanes>(from, scratch, n, 1, twRe, twIm, groupOrder);
            s = 4;
        }
        for (; 4 * s < n; s *= 4)
            radix4<Lanes>(scratch, scratch, n, s, twRe, twIm);
        radix4<Lanes>(scratch, to, n, s, twRe, twIm, nullptr, put);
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

    static void runSweepsWithRange(float* rows, int n, const float* twRe, const float* twIm, const float* const* in,
                                   float* const* out, const int32_t* reversed, float& low, float& high)
    {
        typename Ops::RealRange range = Ops::realRange(low, high);
        const auto putWithRange = [&range](float* to, int o, V a) { Ops::storeWithRange(to + o, a, range); };
        sweeps<kRunLanes>(rows, [in](int r) { return in[r]; }, [out](int r) { return out[r]; }, n, twRe, twIm,
                          reversed, putWithRange);
        Ops::narrowest(range, low, high);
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

    static void gatherLines(float* rows, const float* lines, int n, const int32_t* reversed)
    {
        const int64_t lineFloats = 2 * int64_t{n};
        for (int j = 0; j < n; j += 2) {
            float* row0 = rows + reversed[j] * kLineRowFloats;
            float* row1 = rows + reversed[j + 1] * kLineRowFloats;
            for (int lane = 0; lane < kLineLanes; lane += Ops::kTileLanes)
                Ops::gatherTile(row0 + 2 * lane, row1 + 2 * lane, lines + lane * lineFloats + 2 * j, lineFloats);
        }
    }

    static void scatterLines(const float* rows, float* lines, int n)
    {
        const int64_t lineFloats = 2 * int64_t{n};
        for (int j = 0; j < n; j += 2) {
            const float* row0 = rows + j * kLineRowFloats;
            const float* row1 = row0 + kLineRowFloats;
            for (int lane = 0; lane < kLineLanes; lane += Ops::kTileLanes)
                Ops::scatterTile(row0 + 2 * lane, row1 + 2 * lane, lines + lane * lineFloats + 2 * j, lineFloats);
        }
    }

    static constexpr Kernels kernels = {Ops::template entry<levels<kLineLanes>>, Ops::template entry<levels<kRunLanes>>,
                                        Ops::template entry<runSweeps>, Ops::template entry<runSweepsWithRange>,
                                        Ops::template entry<runSweepsToReal>,
                                        Ops::template entry<gatherLines>,
                                        Ops::template entry<scatterLines>};
};

}  // namespace
}  // namespace fournkernels
