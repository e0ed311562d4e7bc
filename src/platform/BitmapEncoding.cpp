#include "platform/BitmapEncoding.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

void put16(char*& at, uint16_t value)
{
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
    at += 2;
}

void put32(char*& at, uint32_t value)
{
    for (int k = 0; k < 4; ++k) at[k] = static_cast<char>((value >> (8 * k)) & 0xFF);
    at += 4;
}

// Blue, green and red of pixels [x, w) of a row into out + 3 x.
void packRowFrom(int x, const uint32_t* row, int w, unsigned char* out)
{
    // Four pixels (blue, green, red, unused each) as three words, in the
    // byte order of a little-endian processor.
    for (; std::endian::native == std::endian::little && x + 4 <= w; x += 4) {
        const uint32_t a = row[x] & 0xFFFFFF, b = row[x + 1] & 0xFFFFFF, c = row[x + 2] & 0xFFFFFF,
                       d = row[x + 3] & 0xFFFFFF;
        const uint32_t words[3] = {a | b << 24, b >> 8 | c << 16, c >> 16 | d << 8};
        std::memcpy(out + 3 * x, words, sizeof words);
    }
    for (; x < w; ++x) {
        const uint32_t p = row[x];
        out[3 * x] = static_cast<unsigned char>(p & 0xFF);
        out[3 * x + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
        out[3 * x + 2] = static_cast<unsigned char>((p >> 16) & 0xFF);
    }
}

void packRow(const uint32_t* row, int w, unsigned char* out)
{
    packRowFrom(0, row, w, out);
}

#if defined(__x86_64__)

// Four pixels at a time, their twelve bytes gathered by one shuffle and
// stored as sixteen, whose last four the next store overwrites; the store
// stays within the row's own bytes while six pixels are left.
__attribute__((target("ssse3"))) void packRowSsse3(const uint32_t* row, int w, unsigned char* out)
{
    const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= w; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * x), _mm_shuffle_epi8(pixels, order));
    }
    packRowFrom(x, row, w, out);
}

#endif

// The fastest row packing the processor has, chosen once.
using RowPacker = void (*)(const uint32_t*, int, unsigned char*);
RowPacker rowPacker()
{
#if defined(__x86_64__)
    static const RowPacker chosen = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") ? RowPacker{packRowSsse3} : RowPacker{packRow};
    }();
    return chosen;
#else
    return packRow;
#endif
}

} // namespace

QByteArray encodeBitmap(const QImage& picture)
{
    QByteArray bytes;
    encodeBitmap(picture, bytes);
    return bytes;
}

bool encodeBitmap(const QImage& picture, QByteArray& bytes)
{
    if (picture.isNull() || picture.format() != QImage::Format_RGB32) {
        bytes.clear();
        return false;
    }
    const int w = picture.width(), h = picture.height();
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 24 + 31) / 32 * 4;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(h);
    constexpr uint32_t kHeaders = 14 + 40;
    bytes.resize(static_cast<qsizetype>(kHeaders + imageBytes));
    char* at = bytes.data();
    // The file header, then the information header.
    *at++ = 'B';
    *at++ = 'M';
    put32(at, kHeaders + imageBytes);
    put32(at, 0);
    put32(at, kHeaders);
    put32(at, 40);
    put32(at, static_cast<uint32_t>(w));
    put32(at, static_cast<uint32_t>(h));
    put16(at, 1);
    put16(at, 24);
    put32(at, 0);
    put32(at, imageBytes);
    put32(at, static_cast<uint32_t>(picture.dotsPerMeterX()));
    put32(at, static_cast<uint32_t>(picture.dotsPerMeterY()));
    put32(at, 0);
    put32(at, 0);
    // The rows from the bottom, blue, green and red of each pixel.
    const RowPacker pack = rowPacker();
    for (int y = h - 1; y >= 0; --y) {
        unsigned char* out = reinterpret_cast<unsigned char*>(at);
        pack(reinterpret_cast<const uint32_t*>(picture.constScanLine(y)), w, out);
        std::memset(out + 3 * static_cast<size_t>(w), 0, rowBytes - 3 * static_cast<size_t>(w));
        at += rowBytes;
    }
    return true;
}
