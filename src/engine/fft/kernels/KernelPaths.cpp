// The choice of the fastest instruction-set path.
#include "engine/fft/kernels/KernelPaths.h"

namespace kernelpaths {

// A path compiled out of this build has no case here and falls to the default, so asking about it
// is valid and yields false: with Clang, Avx and Avx512 are refused whatever the processor has.
bool pathAvailable(Path path)
{
    switch (path) {
    case Path::Portable: return true;
#if defined(ORBISK_KERNELS_SSE2)
    case Path::Sse2: return true;
#endif
#if defined(ORBISK_KERNELS_AVX)
    case Path::Avx: __builtin_cpu_init(); return __builtin_cpu_supports("avx");
    case Path::Avx512:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#endif
    default: return false;
    }
}

bool avx2Available()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
#else
    return false;
#endif
}

// Nothing is checked here. A path left out of the build quietly gives the portable kernels, but a
// compiled one the processor lacks is returned all the same and would fault on its first
// unsupported instruction.
const PathKernels& kernelsOn(Path path)
{
    switch (path) {
#if defined(ORBISK_KERNELS_AVX)
    case Path::Avx: return avxKernels;
    case Path::Avx512: return avx512Kernels;
#endif
#if defined(ORBISK_KERNELS_SSE2)
    case Path::Sse2: return sse2Kernels;
#endif
    default: return portableKernels;
    }
}

const PathKernels& fastestKernels()
{
    // Tested from widest to narrowest, since a processor with AVX-512 also passes the later tests.
    // The static binds once, even with several threads calling first.
    static const PathKernels& fastest = kernelsOn(pathAvailable(Path::Avx512) ? Path::Avx512
                                                  : pathAvailable(Path::Avx)  ? Path::Avx
                                                  : pathAvailable(Path::Sse2) ? Path::Sse2
                                                                              : Path::Portable);
    return fastest;
}

}  // namespace kernelpaths
