#pragma once
// Pixels made column by column written into a picture's rows: column k of
// a block (count columns, each `stride` pixels apart, rows 0 .. height - 1)
// goes to picture column shownColumns[k], its row y to picture row
// shownRows[y]; each pixel ORed with topBits (0xFF000000 for an RGB32
// picture's own pixels, 0 for pixel values).

#include <cstddef>
#include <cstdint>

namespace columntiles {

void write(const uint32_t* columns, size_t stride, int count, int height, const int* shownColumns, const int* shownRows,
           uint32_t* picture, size_t rowPixels, uint32_t topBits);

// The same pixel by pixel: the reference of the tests, and the path of
// processors without AVX.
void writePlain(const uint32_t* columns, size_t stride, int count, int height, const int* shownColumns,
                const int* shownRows, uint32_t* picture, size_t rowPixels, uint32_t topBits);

}  // namespace columntiles
