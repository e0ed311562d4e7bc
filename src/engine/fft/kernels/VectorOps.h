#pragma once
// The operations every vector instruction set does alike, written once with
// the compiler's vector operators on vectors of the set's register width
// (those of __m128 and __m256, which they convert to and from): loads and
// stores, the float arithmetic, broadcasts, lane masks.
// Each instruction set's Ops derives from VectorOps and adds its shuffles
// (see FournBlock.h and PassBody.h for what the bodies ask of an Ops).
// Included, like the bodies, before any target options.

#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

// The vectors of the 128-bit and the 256-bit registers.
typedef float Floats4 __attribute__((vector_size(16)));
typedef float Floats8 __attribute__((vector_size(32)));

// Ops, the instruction set's own, supplies broadcast(x), x in every float,
// and broadcastPair(x), the double x in every pair of floats: written out
// here the compiler would build them lane by lane.
template <class Vector, class Ops>
struct VectorOps {
    using V = Vector;
    static constexpr int kFloats = sizeof(V) / sizeof(float);
    // Whole-lane integers of V's width, as lane comparisons give them.
    using Bits = decltype(V{} < V{});

    // Any alignment; the transform's scratch rows are aligned to a register.
    static V load(const float* p)
    {
        V v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static void store(float* p, V a) { std::memcpy(p, &a, sizeof a); }

    static V add(V a, V b) { return a + b; }
    static V sub(V a, V b) { return a - b; }
    static V mul(V a, V b) { return a * b; }

    static V broadcastRe(const float* re) { return Ops::broadcast(*re); }
    // The pair (pair[0], pair[1]) in every sample, copied as one double.
    static V broadcastImPair(const float* pair)
    {
        double both;
        std::memcpy(&both, pair, sizeof both);
        return Ops::broadcastPair(both);
    }

    // Lane masks: every bit of a lane set where the comparison holds (false
    // for a NaN), none elsewhere.
    static V atLeast(V a, V b) { return std::bit_cast<V>(a >= b); }
    static V atMost(V a, V b) { return std::bit_cast<V>(a <= b); }
    static V either(V mask, V other) { return std::bit_cast<V>(std::bit_cast<Bits>(mask) | std::bit_cast<Bits>(other)); }
    // a with the lanes of the mask made +0.
    static V clearedWhere(V mask, V a) { return std::bit_cast<V>(~std::bit_cast<Bits>(mask) & std::bit_cast<Bits>(a)); }

    // Four lanes of a running range folded into low and high, each lane
    // taken as the scalar rule takes a value (a NaN changes neither).
    static void foldRange(Floats4 lows, Floats4 highs, float& low, float& high)
    {
        for (int k = 0; k < 4; ++k) {
            low = lows[k] < low ? lows[k] : low;
            high = highs[k] > high ? highs[k] : high;
        }
    }

    // The function through which a kernel of the bodies is called.
    template <auto kernel>
    static constexpr auto entry = kernel;
};

}  // namespace
