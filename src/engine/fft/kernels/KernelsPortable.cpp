// The kernels in plain C++, for every processor: the transform's block work
// with vectors of four floats handled one by one, which compilers may map
// onto whatever vector unit the target has (each float sees the same
// operations either way), and the inverse pass's plain loops.
#include "engine/fft/kernels/FournBlock.h"
#include "engine/fft/kernels/KernelPaths.h"

namespace {

struct PortableOps {
    static constexpr int kFloats = 4;
    struct V {
        float f[kFloats];
    };

    static V load(const float* p)
    {
        V r;
        for (int i = 0; i < kFloats; ++i)
            r.f[i] = p[i];
        return r;
    }
    static void store(float* p, V a)
    {
        for (int i = 0; i < kFloats; ++i)
            p[i] = a.f[i];
    }
    static V add(V a, V b)
    {
        for (int i = 0; i < kFloats; ++i)
            a.f[i] += b.f[i];
        return a;
    }
    static V sub(V a, V b)
    {
        for (int i = 0; i < kFloats; ++i)
            a.f[i] -= b.f[i];
        return a;
    }
    static V mul(V a, V b)
    {
        for (int i = 0; i < kFloats; ++i)
            a.f[i] *= b.f[i];
        return a;
    }
    static V swapPairs(V a) { return {{a.f[1], a.f[0], a.f[3], a.f[2]}}; }
    static V broadcastRe(const float* re) { return {{*re, *re, *re, *re}}; }
    static V broadcastImPair(const float* pair) { return {{pair[0], pair[1], pair[0], pair[1]}}; }

    static constexpr int kTileLanes = 1;
    static void gatherTile(float* row0, float* row1, const float* line, int64_t)
    {
        row0[0] = line[0];
        row0[1] = line[1];
        row1[0] = line[2];
        row1[1] = line[3];
    }
    static void scatterTile(const float* row0, const float* row1, float* line, int64_t)
    {
        line[0] = row0[0];
        line[1] = row0[1];
        line[2] = row1[0];
        line[3] = row1[1];
    }

    // As MinOf and MaxOf: a NaN changes neither.
    struct RealRange {
        float low, high;
    };
    static RealRange realRange(float low, float high) { return {low, high}; }
    static void storeRealParts(float* to, V a, RealRange& range)
    {
        for (int k = 0; k < kFloats / 2; ++k) {
            const float re = a.f[2 * k];
            to[k] = re;
            range.low = re < range.low ? re : range.low;
            range.high = re > range.high ? re : range.high;
        }
    }
    static void storeWithRange(float* to, V a, RealRange& range)
    {
        for (int k = 0; k < kFloats; ++k) {
            to[k] = a.f[k];
            range.low = a.f[k] < range.low ? a.f[k] : range.low;
            range.high = a.f[k] > range.high ? a.f[k] : range.high;
        }
    }
    static void narrowest(const RealRange& range, float& low, float& high)
    {
        low = range.low;
        high = range.high;
    }

    template <auto kernel>
    static constexpr auto entry = kernel;
};

}  // namespace

const kernelpaths::PathKernels kernelpaths::portableKernels = {
    fournkernels::Block<PortableOps>::kernels, passkernels::loopKernels, spectrumkernels::loopKernels};
