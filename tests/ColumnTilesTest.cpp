// Columns of pixels written into picture rows in tiles against pixel by
// pixel: adjacent and wrapping display columns, rows that fill no tile, a
// block narrower than a tile, with and without the top byte.
#include "engine/ColumnTiles.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(ColumnTiles, TilesWriteWhatThePlainLoopWrites)
{
    std::mt19937 random(9);
    const int width = 40, height = 37;
    const size_t stride = height + 5;
    std::vector<int> rows(height);
    for (int y = 0; y < height; ++y) rows[y] = (y + 11) % height;   // every row once, shifted
    for (int first : {0, 5, 28}) {   // 28: the columns wrap past the picture's edge
        for (int count : {16, 11, 3}) {
            std::vector<int> columns(count);
            for (int k = 0; k < count; ++k) columns[k] = (first + k) % width;
            std::vector<uint32_t> block(stride * count);
            for (uint32_t& p : block) p = static_cast<uint32_t>(random()) & 0xFFFFFFu;
            for (uint32_t top : {0u, 0xFF000000u}) {
                std::vector<uint32_t> expected(static_cast<size_t>(width) * height, 7), actual(expected);
                columntiles::writePlain(block.data(), stride, count, height, columns.data(), rows.data(),
                                        expected.data(), width, top);
                columntiles::write(block.data(), stride, count, height, columns.data(), rows.data(), actual.data(),
                                   width, top);
                EXPECT_EQ(expected, actual) << "first " << first << ", count " << count << ", top " << top;
            }
        }
    }
}
