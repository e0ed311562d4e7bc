#pragma once
// The instruction-set paths of the engine's vector code and the one place
// that chooses among them: every path gives the same bits, the fastest the
// processor has is taken.

#include "engine/fft/kernels/FournKernels.h"
#include "engine/fft/kernels/PassKernels.h"
#include "engine/fft/kernels/SpectrumKernels.h"

// The vector paths are built for x86-64 with GCC. Clang does not compile a
// body written before the AVX pragma for AVX (see KernelsAvx.cpp), so it
// builds the SSE2 path alone.
#if defined(__x86_64__)
#define ORBISK_KERNELS_SSE2 1
#if !defined(__clang__)
#define ORBISK_KERNELS_AVX 1
#endif
#endif

namespace kernelpaths {

// Avx512 is the AVX path with its grey pixels on AVX-512 (sixteen floats a
// register); its other kernels are those of AVX. It needs AVX-512's
// Foundation and its byte and word instructions, which the few integer
// loops written for it beside the paths use.
enum class Path { Portable, Sse2, Avx, Avx512 };

// The kernels of one path: the transform's block work, the inverse pass's
// array work and the spectrum drawing's.
struct PathKernels {
    const fournkernels::Kernels& fourn;
    const passkernels::Kernels& pass;
    const spectrumkernels::Kernels& spectrum;
};

extern const PathKernels portableKernels;
#if defined(ORBISK_KERNELS_SSE2)
extern const PathKernels sse2Kernels;
#endif
#if defined(ORBISK_KERNELS_AVX)
extern const PathKernels avxKernels;
extern const PathKernels avx512Kernels;
#endif

bool pathAvailable(Path path);
// Whether the processor has AVX2, which the few integer loops written for
// it beside the paths need (AVX alone has no 256-bit integer arithmetic).
bool avx2Available();
// The kernels of a path, which must be available.
const PathKernels& kernelsOn(Path path);
// Those of the fastest available path, chosen on the first call.
const PathKernels& fastestKernels();

}  // namespace kernelpaths
