#pragma once
// The inverse pass's array work (see PassKernels.h) written once for the
// vector instruction sets, over their operations. Each float and double sees
// the operations of the plain loops; the vectors only do several at once, and
// leftovers that fill no vector go to the plain loops. Each instruction set's
// source file includes this before its target options and instantiates it
// with its operations, so everything here has internal linkage.

#include <emmintrin.h>

#include "engine/fft/kernels/FloatLevels.h"
#include "engine/fft/kernels/PassKernels.h"

namespace passkernels {
namespace {

// Ops supplies, beyond VectorOps (VectorOps.h):
// - distances(dx2, dy2): the kFloats floats float(dx2 + dy2[k]);
// - partMasks(mask, first, second): each of kFloats lanes (a sample's mask
//   or weight) doubled for the two parts of its sample, samples 0 to
//   kFloats/2 - 1 in first;
// - allSet(mask): every lane of the mask set;
// - pixelsOfFour<Invert>(parts, scale): the pixels of four rows of a column
//   from their real parts, as 32-bit integers; a level outside 0..255 gives
//   bits in the top byte;
// - loadTile(column, columnFloats, c): c[k] the four floats from column k
//   (with kFloats 8, those of column k + 4 in the upper half);
//   transposeTile(c): c[k] becomes row k of the tile's kFloats columns;
//   storePixels(row, levels): the floats, which are whole numbers, stored
//   as 32-bit pixels with the top byte set, returned without it;
//   folded(bits): the lanes of such pixels or'ed into four;
// - nearestWhole(q): q rounded to a whole number, ties to even (for |q|
//   below 2^22; beyond, a value as far outside 0..255);
// - larger(a, b): a > b ? a : b lane by lane (b where a is a NaN);
// - anySet(mask): some lane of the mask set.
template <class Ops>
struct PassBody {
    using V = typename Ops::V;
    static constexpr int kFloats = Ops::kFloats;

    enum class Side { Low, High, Both };

    // The mask of the samples a radial filter clears at squared distances d.
    template <Side side>
    static V clears(V d, V r2)
    {
        if constexpr (side == Side::Low) return Ops::atLeast(d, r2);
        else if constexpr (side == Side::High) return Ops::atMost(d, r2);
        else return Ops::either(Ops::atLeast(d, r2), Ops::atMost(d, r2));
    }

    // kFloats samples at a time of a filtered column; wholly cleared groups
    // read nothing.
    template <Side side>
    static void scaleAndClearWith(const float* from, float* to, int n, float scale, const RadialClear& clear)
    {
        const V s = Ops::broadcast(scale), r2 = Ops::broadcast(clear.r2);
        int i = 0;
        for (; i + kFloats <= n; i += kFloats) {
            const V c = clears<side>(Ops::distances(clear.dx2, clear.dy2 + i), r2);
            if (Ops::allSet(c)) {
                Ops::store(to + 2 * i, V{});
                Ops::store(to + 2 * i + kFloats, V{});
                continue;
            }
            V first, second;
            Ops::partMasks(c, first, second);
            Ops::store(to + 2 * i, Ops::clearedWhere(first, Ops::mul(Ops::load(from + 2 * i), s)));
            Ops::store(to + 2 * i + kFloats, Ops::clearedWhere(second, Ops::mul(Ops::load(from + 2 * i + kFloats), s)));
        }
        loopKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, fromSample(clear, i));
    }

    static void scaleAndClear(const float* from, float* to, int n, float scale, const RadialClear& clear)
    {
        constexpr int kSamples = kFloats / 2;   // in one vector
        int i = 0;
        if (clear.dy2 && clear.clearsAll()) {
            for (; i + kSamples <= n; i += kSamples) Ops::store(to + 2 * i, V{});
            return loopKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, fromSample(clear, i));
        }
        if (clear.dy2 && !clear.clearsNone()) {
            if (clear.low && clear.high) return scaleAndClearWith<Side::Both>(from, to, n, scale, clear);
            if (clear.low) return scaleAndClearWith<Side::Low>(from, to, n, scale, clear);
            if (clear.high) return scaleAndClearWith<Side::High>(from, to, n, scale, clear);
        }
        const V s = Ops::broadcast(scale);
        for (; i + kSamples <= n; i += kSamples) Ops::store(to + 2 * i, Ops::mul(Ops::load(from + 2 * i), s));
        loopKernels.scaleAndClear(from + 2 * i, to + 2 * i, n - i, scale, RadialClear{});
    }

    static void weigh(const float* from, float* to, int n, float scale, const float* weights)
    {
        const V s = Ops::broadcast(scale);
        int i = 0;
        for (; i + kFloats <= n; i += kFloats) {
            V first, second;
            Ops::partMasks(Ops::load(weights + i), first, second);
            Ops::store(to + 2 * i, Ops::mul(Ops::mul(Ops::load(from + 2 * i), s), first));
            Ops::store(to + 2 * i + kFloats, Ops::mul(Ops::mul(Ops::load(from + 2 * i + kFloats), s), second));
        }
        loopKernels.weigh(from + 2 * i, to + 2 * i, n - i, scale, weights + i);
    }

    // One 4 x 4 tile from the quotient in doubles: four columns of four
    // rows, transposed in registers into four rows. Returns the pixels
    // without their top byte, which is clear when every level is in 0..255.
    template <bool Invert>
    static __m128i exactTile(const float* column, size_t columnFloats, const typename Ops::Levels& levels,
                             uint32_t* row, size_t rowPixels)
    {
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        __m128i c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = Ops::template pixelsOfFour<Invert>(_mm_loadu_ps(column + k * columnFloats), levels);
        const __m128i t0 = _mm_unpacklo_epi32(c[0], c[1]), t1 = _mm_unpacklo_epi32(c[2], c[3]);
        const __m128i t2 = _mm_unpackhi_epi32(c[0], c[1]), t3 = _mm_unpackhi_epi32(c[2], c[3]);
        const __m128i rows[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
                                 _mm_unpackhi_epi64(t2, t3)};
        for (int k = 0; k < 4; ++k)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + k * rowPixels), _mm_or_si128(rows[k], opaque));
        return _mm_or_si128(_mm_or_si128(c[0], c[1]), _mm_or_si128(c[2], c[3]));
    }

    // A tile of kFloats columns of four rows in floats (see FloatLevels):
    // false, with nothing written, when a level lies too near a tie. The
    // farthest any q lies from its level is taken over the tile, so one
    // comparison tells (a NaN, near no tie, leaves it as it is).
    template <bool Invert>
    static bool floatTile(const float* column, size_t columnFloats, const FloatLevels& f, uint32_t* row,
                          size_t rowPixels, V& pixelBits)
    {
        const V k255 = Ops::broadcast(255.0f), grey = Ops::broadcast(65793.0f);
        const V sign = Ops::broadcast(-0.0f), limit = Ops::broadcast(0.5f - FloatLevels::kTieMargin);
        V c[4], farthest{};
        Ops::loadTile(column, columnFloats, c);
        for (V& part : c) {
            const V q = Ops::mul(Ops::sub(part, Ops::broadcast(f.low)), Ops::broadcast(f.factor));
            V level = Ops::nearestWhole(q);
            farthest = Ops::larger(Ops::clearedWhere(sign, Ops::sub(q, level)), farthest);
            if (Invert) level = Ops::sub(k255, level);
            part = Ops::mul(level, grey);
        }
        if (Ops::anySet(Ops::atLeast(farthest, limit))) return false;
        Ops::transposeTile(c);
        for (int k = 0; k < 4; ++k) pixelBits = Ops::either(pixelBits, Ops::storePixels(row + k * rowPixels, c[k]));
        return true;
    }

    // Tiles of kFloats columns by four rows, in floats where that gives the
    // quotient's levels and from the quotient elsewhere; the rows and
    // columns beside the tiles go to the plain loop.
    template <bool Invert>
    static bool greyTiles(const float* re, size_t columnFloats, int width, int height, GreyScale scale,
                          uint32_t* pixels, size_t rowPixels)
    {
        const typename Ops::Levels levels = Ops::levels(scale);
        const FloatLevels f(scale);
        __m128i allBits = _mm_setzero_si128();
        V pixelBits{};
        const int tiledWidth = width & ~(kFloats - 1), tiledHeight = height & ~3;
        // Sixteen columns at a time fill whole cache lines of each pixel row.
        for (int x0 = 0; x0 < tiledWidth; x0 += 16) {
            const int x1 = x0 + 16 < tiledWidth ? x0 + 16 : tiledWidth;
            for (int y = 0; y < tiledHeight; y += 4)
                for (int x = x0; x < x1; x += kFloats) {
                    const float* column = re + x * columnFloats + y;
                    uint32_t* row = pixels + y * rowPixels + x;
                    if (f.fast && floatTile<Invert>(column, columnFloats, f, row, rowPixels, pixelBits)) continue;
                    for (int k = 0; k < kFloats; k += 4)
                        allBits = _mm_or_si128(allBits, exactTile<Invert>(column + k * columnFloats, columnFloats, levels,
                                                                          row + k, rowPixels));
                }
        }
        allBits = _mm_or_si128(allBits, Ops::folded(pixelBits));
        const __m128i top = _mm_and_si128(allBits, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        const bool tilesInRange = _mm_movemask_epi8(_mm_cmpeq_epi32(top, _mm_setzero_si128())) == 0xFFFF;

        // The rows under the tiles, then the columns beside them.
        return tilesInRange &&
               loopKernels.greyPixels(re + tiledHeight, columnFloats, tiledWidth, height - tiledHeight, scale,
                                      pixels + tiledHeight * rowPixels, rowPixels) &&
               loopKernels.greyPixels(re + tiledWidth * columnFloats, columnFloats, width - tiledWidth, height, scale,
                                      pixels + tiledWidth, rowPixels);
    }

    static bool greyPixels(const float* re, size_t columnFloats, int width, int height, GreyScale scale,
                           uint32_t* pixels, size_t rowPixels)
    {
        return scale.invert ? greyTiles<true>(re, columnFloats, width, height, scale, pixels, rowPixels)
                            : greyTiles<false>(re, columnFloats, width, height, scale, pixels, rowPixels);
    }

    static constexpr Kernels kernels = {Ops::template entry<scaleAndClear>, Ops::template entry<weigh>,
                                        Ops::template entry<greyPixels>};
};

}  // namespace
}  // namespace passkernels
