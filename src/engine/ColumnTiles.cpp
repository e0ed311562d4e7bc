/*
 * Copies pixels stored by column into a picture stored by row. write() chooses the path by
 * processor; the AVX path moves whole 8 by 8 tiles and passes whatever does not fit to
 * writePlain(), so both paths give the same picture.
 */
#include "engine/ColumnTiles.h"

#include "engine/fft/kernels/KernelPaths.h"

#if defined(ORBISK_KERNELS_AVX)
#include "engine/Transpose8x8.h"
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
    // AVX has no 256-bit integer OR, so the pixels travel as float registers. Only bits are moved
    // and ORed, with no arithmetic on them.
    const __m256 top = _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(topBits)));
    int k0 = 0;
    for (; k0 + 8 <= count; k0 += 8) {
        // A tile row is written with one store of eight pixels, so its target columns must be
        // consecutive: 5 to 12 will do, 7, 0, 1 will not.
        bool adjacent = true;
        for (int k = 1; k < 8; ++k) adjacent &= shownColumns[k0 + k] == shownColumns[k0] + k;
        // Declared outside the loop because it counts the rows done; it stays 0 when the columns
        // are not adjacent, and the whole strip then goes to writePlain().
        int y = 0;
        for (; adjacent && y + 8 <= height; y += 8) {
            __m256 r[8];
            for (int k = 0; k < 8; ++k)
                r[k] = _mm256_loadu_ps(reinterpret_cast<const float*>(columns + (k0 + k) * stride + y));
            __m256 rows[8];
            transpose8x8(r, rows);
            for (int j = 0; j < 8; ++j)
                _mm256_storeu_ps(reinterpret_cast<float*>(picture + shownRows[y + j] * rowPixels + shownColumns[k0]),
                                 _mm256_or_ps(rows[j], top));
        }
        // With 20 columns and 13 rows, the tiles cover rows 0 to 7 of columns 0 to 15, this call
        // rows 8 to 12 of each strip, and the last call columns 16 to 19.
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
    // Tested once and remembered; writeAvx() must not run on a processor without AVX.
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
