#pragma once
// The spectrum drawing's array work (see SpectrumKernels.h) written once for
// the vector instruction sets, four samples at a time over their operations.
// Each value sees the operations of the plain loops; leftovers that fill no
// vector go to the plain loops. Included, like PassBody.h, before any target
// options, so everything here has internal linkage.

#include <emmintrin.h>

#include "engine/fft/kernels/SpectrumKernels.h"

namespace spectrumkernels {
namespace {

// Ops supplies:
// - levelConstants(scale), and levelsOfFour<SquareRoot>(values, constants):
//   the four levels before inversion, rounded, as 32-bit integers (a
//   negative level stays negative).
template <class Ops>
struct SpectrumBody {
    template <bool SquareRoot, bool Invert>
    static bool levelsWith(const float* values, int n, const LevelScale& scale, int32_t* levels)
    {
        const typename Ops::LevelConstants constants = Ops::levelConstants(scale);
        const __m128i top = _mm_set1_epi32(255);
        __m128i signs = _mm_setzero_si128();
        int k = 0;
        for (; k + 4 <= n; k += 4) {
            __m128i four = Ops::template levelsOfFour<SquareRoot>(_mm_loadu_ps(values + k), constants);
            signs = _mm_or_si128(signs, four);
            if (Invert) four = _mm_sub_epi32(top, four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(levels + k), four);
        }
        if (_mm_movemask_ps(_mm_castsi128_ps(signs)) != 0) return false;
        return loopKernels.levels(values + k, n - k, scale, levels + k);
    }

    static bool levels(const float* values, int n, const LevelScale& scale, int32_t* levels)
    {
        if (scale.squareRoot)
            return scale.invert ? levelsWith<true, true>(values, n, scale, levels)
                                : levelsWith<true, false>(values, n, scale, levels);
        return scale.invert ? levelsWith<false, true>(values, n, scale, levels)
                            : levelsWith<false, false>(values, n, scale, levels);
    }

    static constexpr Kernels kernels = {Ops::template entry<levels>};
};

}  // namespace
}  // namespace spectrumkernels
