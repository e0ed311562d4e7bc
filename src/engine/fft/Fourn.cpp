// fourn: every dimension in turn, dimension 1 first (see FournDimension.h).
#include "engine/fft/Fourn.h"

#include "engine/fft/FournDimension.h"
#include "engine/fft/FournPaths.h"

// Turns each dimension into a length, stride and line count for transformDimension; the two entry
// points differ only in the kernels they pass.
void fournkernels::fournOnPath(Path path, float* data, const int32_t* sizes, int dimCount, int sign)
{
    transformSamples(kernelpaths::kernelsOn(path).fourn, data, sizes, dimCount, sign);
}

void fournkernels::transformSamples(const Kernels& kernels, float* data, const int32_t* sizes, int dimCount, int sign)
{
    // 64 bits, since a product of 32-bit sizes can exceed 32.
    int64_t total = 1;
    for (int d = 1; d <= dimCount; ++d)
        total *= sizes[d];

    int64_t stride = 1;
    for (int d = 1; d <= dimCount; ++d) {
        const int64_t n = sizes[d];
        // A length of 1 changes nothing. With sizes 8 and 4, the second pass gets n 4, stride 8
        // and 32 / 4 = 8 lines.
        if (n > 1)
            transformDimension(data + 1, n, stride, total / n, tablesFor(static_cast<int>(n), sign), kernels);
        stride *= n;
    }
}

void fourn(float* data, const int32_t* sizes, int dimCount, int sign)
{
    fournkernels::transformSamples(kernelpaths::fastestKernels().fourn, data, sizes, dimCount, sign);
}
