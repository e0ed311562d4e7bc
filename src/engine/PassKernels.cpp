// Choice of the inverse pass's kernels.
#include "engine/PassKernels.h"

namespace passkernels {

// Does not test the processor, so check pathAvailable first; off x86-64 every path gives the
// portable kernels.
const Kernels& kernelsOn(Path path)
{
    switch (path) {
#if defined(__x86_64__)
    case Path::Avx: return avxKernels;
    case Path::Sse2: return sse2Kernels;
#endif
    default: return portableKernels;
    }
}

const Kernels& fastestKernels()
{
    // Chosen once, on the first call, AVX before SSE2; later calls return the same kernels.
    static const Kernels& fastest = kernelsOn(pathAvailable(Path::Avx)    ? Path::Avx
                                              : pathAvailable(Path::Sse2) ? Path::Sse2
                                                                          : Path::Portable);
    return fastest;
}

}  // namespace passkernels
