#include "engine/ColumnTiles.h"

#include "engine/fft/kernels/KernelPaths.h"

#if defined(ORBISK_KERNELS_AVX)
#include <immintrin.h>
#endif

namespace columntiles {
namespace {

#if defined(ORBISK_KERNELS_AVX)

// Tiles of eight columns by eight rows, transposed in registers, each row
// of a tile stored whole where its eight picture columns are adjacent.
__attribute__((target("avx"))) void writeAvx(const uint32_t* columns, size_t stride, int count, int height,
                                             const int* shownColumns, const int* shownRows, uint32_t* picture,
                                             size_t rowPixels, uint32_t topBits)
{
    const __m256 top = _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(topBits)));
    int k0 = 0;
    for (; k0 + 8 <= count; k0 += 8) {
        bool adjacent = true;
        for (int k = 1; k < 8; ++k) adjacent &= shownColumns[k0 + k] == shownColumns[k0] + k;
        int y = 0;
        for (; adjacent && y + 8 <= height; y += 8) {
            __m256 r[8];
            for (int k = 0; k < 8; ++k)
                r[k] = _mm256_loadu_ps(reinterpret_cast<const float*>(columns + (k0 + k) * stride + y));
            const __m256 t0 = _mm256_unpacklo_ps(r[0], r[1]), t1 = _mm256_unpackhi_ps(r[0], r[1]);
            const __m256 t2 = _mm256_unpacklo_ps(r[2], r[3]), t3 = _mm256_unpackhi_ps(r[2], r[3]);
            const __m256 t4 = _mm256_unpacklo_ps(r[4], r[5]), t5 = _mm256_unpackhi_ps(r[4], r[5]);
            const __m256 t6 = _mm256_unpacklo_ps(r[6], r[7]), t7 = _mm256_unpackhi_ps(r[6], r[7]);
            const __m256 s0 = _mm256_shuffle_ps(t0, t2, 0x44), s1 = _mm256_shuffle_ps(t0, t2, 0xEE);
            const __m256 s2 = _mm256_shuffle_ps(t1, t3, 0x44), s3 = _mm256_shuffle_ps(t1, t3, 0xEE);
            const __m256 s4 = _mm256_shuffle_ps(t4, t6, 0x44), s5 = _mm256_shuffle_ps(t4, t6, 0xEE);
            const __m256 s6 = _mm256_shuffle_ps(t5, t7, 0x44), s7 = _mm256_shuffle_ps(t5, t7, 0xEE);
            const __m256 rows[8] = {
                _mm256_permute2f128_ps(s0, s4, 0x20), _mm256_permute2f128_ps(s1, s5, 0x20),
                _mm256_permute2f128_ps(s2, s6, 0x20), _mm256_permute2f128_ps(s3, s7, 0x20),
                _mm256_permute2f128_ps(s0, s4, 0x31), _mm256_permute2f128_ps(s1, s5, 0x31),
                _mm256_permute2f128_ps(s2, s6, 0x31), _mm256_permute2f128_ps(s3, s7, 0x31)};
            for (int j = 0; j < 8; ++j)
                _mm256_storeu_ps(reinterpret_cast<float*>(picture + shownRows[y + j] * rowPixels + shownColumns[k0]),
                                 _mm256_or_ps(rows[j], top));
        }
        writePlain(columns + k0 * stride + y, stride, 8, height - y, shownColumns + k0, shownRows + y, picture,
                   rowPixels, topBits);
    }
    writePlain(columns + k0 * stride, stride, count - k0, height, shownColumns + k0, shownRows, picture, rowPixels,
               topBits);
}

#endif

}  // namespace

void write(const uint32_t* columns, size_t stride, int count, int height, const int* shownColumns, const int* shownRows,
           uint32_t* picture, size_t rowPixels, uint32_t topBits)
{
#if defined(ORBISK_KERNELS_AVX)
    static const bool avx = kernelpaths::pathAvailable(kernelpaths::Path::Avx);
    if (avx) return writeAvx(columns, stride, count, height, shownColumns, shownRows, picture, rowPixels, topBits);
#endif
    writePlain(columns, stride, count, height, shownColumns, shownRows, picture, rowPixels, topBits);
}

void writePlain(const uint32_t* columns, size_t stride, int count, int height, const int* shownColumns,
                const int* shownRows, uint32_t* picture, size_t rowPixels, uint32_t topBits)
{
    for (int y = 0; y < height; ++y) {
        uint32_t* row = picture + shownRows[y] * rowPixels;
        for (int k = 0; k < count; ++k) row[shownColumns[k]] = columns[k * stride + y] | topBits;
    }
}

}  // namespace columntiles
