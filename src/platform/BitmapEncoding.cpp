#include "platform/BitmapEncoding.h"

#include <bit>
#include <cstring>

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
    for (int y = h - 1; y >= 0; --y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        unsigned char* out = reinterpret_cast<unsigned char*>(at);
        int x = 0;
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
        std::memset(out + 3 * static_cast<size_t>(w), 0, rowBytes - 3 * static_cast<size_t>(w));
        at += rowBytes;
    }
    return true;
}
