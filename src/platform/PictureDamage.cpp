#include "platform/PictureDamage.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const QString EndsEarly = QStringLiteral("the picture data ends early");
const QString NoPixels = QStringLiteral("the picture has no pixels");
const QString DoesNotDecode = QStringLiteral("the picture data does not decode");

// Little-endian fields, 0 beyond the end (callers check the length first).
uint32_t u16(const QByteArray& b, qsizetype at)
{
    if (at + 2 > b.size()) return 0;
    return uint8_t(b[at]) | uint32_t(uint8_t(b[at + 1])) << 8;
}

uint32_t u32(const QByteArray& b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

// Walks run-length coded rows (4 or 8 bits a pixel) to the end-of-bitmap
// mark, counting the pixels written. The decoder leaves pixels that the data
// skips (by a move or an early end) unwritten, so every one must be covered.
QString runLengthDamage(const QByteArray& b, qsizetype at, int bitsPerPixel, qint64 width, qint64 height)
{
    qint64 x = 0, y = 0, covered = 0;
    const auto paint = [&](qint64 count) {
        if (y < height && x < width) covered += std::min(count, width - x);
        x += count;
    };
    while (at + 2 <= b.size()) {
        const int count = uint8_t(b[at]), code = uint8_t(b[at + 1]);
        at += 2;
        if (count > 0) {   // a run: one pixel value (pair) repeated
            paint(count);
        } else if (code == 0) {   // end of line
            x = 0;
            ++y;
        } else if (code == 1) {   // end of bitmap
            return covered < width * height ? QStringLiteral("the picture data leaves pixels out") : QString();
        } else if (code == 2) {   // a move by dx, dy over pixels left unwritten
            if (at + 2 > b.size()) return EndsEarly;
            x += uint8_t(b[at]);
            y += uint8_t(b[at + 1]);
            at += 2;
        } else {   // literal pixels, padded to a word
            paint(code);
            const qsizetype literal = bitsPerPixel == 8 ? code : (code + 1) / 2;
            at += literal + (literal & 1);
        }
    }
    return EndsEarly;
}

// The LZW codes of a GIF frame: the number of pixels they give, or -1 when a
// code refers to nothing defined.
qint64 lzwPixelCount(const QByteArray& data, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::vector<int> length(4096, 0);
    for (int c = 0; c < clear; ++c) length[c] = 1;
    int codeSize = minimumCodeSize + 1, next = end + 1, previous = -1;
    qint64 pixels = 0;
    uint32_t bits = 0;
    int held = 0;
    for (const char byte : data) {
        bits |= uint32_t(uint8_t(byte)) << held;
        held += 8;
        while (held >= codeSize) {
            const int code = int(bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            held -= codeSize;
            if (code == clear) {
                codeSize = minimumCodeSize + 1;
                next = end + 1;
                previous = -1;
                continue;
            }
            if (code == end) return pixels;
            if (previous < 0) {
                if (code >= clear) return -1;
                pixels += 1;
                previous = code;
                continue;
            }
            if (code > next || (code == next && next >= 4096)) return -1;
            const int added = length[previous] + 1;
            pixels += code == next ? added : length[code];
            if (next < 4096) {
                length[next++] = added;
                if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
            }
            previous = code;
        }
    }
    return pixels;   // no end code: what arrived
}

} // namespace

QString bitmapDamage(const QByteArray& b)
{
    if (b.size() < 18) return EndsEarly;
    const qint64 pixelsAt = u32(b, 10);
    const uint32_t headerSize = u32(b, 14);
    if (b.size() < 14 + qint64(headerSize)) return EndsEarly;
    qint64 width = 0, height = 0;
    uint32_t bitsPerPixel = 0, compression = 0;
    if (headerSize == 12) {
        width = u16(b, 18);
        height = u16(b, 20);
        bitsPerPixel = u16(b, 24);
    } else if (headerSize >= 40) {
        width = int32_t(u32(b, 18));
        height = std::abs(qint64(int32_t(u32(b, 22))));
        bitsPerPixel = u16(b, 28);
        compression = u32(b, 30);
    } else {
        return QStringLiteral("the bitmap header is damaged");
    }
    if (width <= 0 || height <= 0) return NoPixels;
    if (bitsPerPixel != 1 && bitsPerPixel != 2 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 16 &&
        bitsPerPixel != 24 && bitsPerPixel != 32)
        return QStringLiteral("the bitmap header is damaged");
    switch (compression) {
    case 0:   // plain rows
    case 3:   // rows with bit fields
    case 6: {
        // Divided rather than multiplied: a damaged header's numbers overflow.
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        return pixelsAt > b.size() || (b.size() - pixelsAt) / rowBytes < height ? EndsEarly : QString();
    }
    case 1:
    case 2: return runLengthDamage(b, pixelsAt, compression == 1 ? 8 : 4, width, height);
    default: return QString();   // left to the decoder, which refuses what it cannot read
    }
}

QString gifDamage(const QByteArray& b)
{
    if (b.size() < 13) return EndsEarly;
    if (u16(b, 6) == 0 || u16(b, 8) == 0) return NoPixels;
    qsizetype at = 13;
    const int screenFlags = uint8_t(b[10]);
    if (screenFlags & 0x80) at += 3 << ((screenFlags & 7) + 1);
    while (at < b.size()) {
        const int introducer = uint8_t(b[at++]);
        if (introducer == 0x3B) return QStringLiteral("the GIF holds no picture");
        if (introducer == 0x21) {   // an extension: a label and sub-blocks up to an empty one
            for (at += 1; at < b.size() && b[at] != 0; at += 1 + uint8_t(b[at])) {
            }
            if (at >= b.size()) return EndsEarly;
            ++at;
            continue;
        }
        if (introducer != 0x2C) return DoesNotDecode;
        if (at + 10 > b.size()) return EndsEarly;
        const qint64 frameWidth = u16(b, at + 4), frameHeight = u16(b, at + 6);
        const int frameFlags = uint8_t(b[at + 8]);
        if (frameWidth == 0 || frameHeight == 0) return NoPixels;
        at += 9;
        if (frameFlags & 0x80) at += 3 << ((frameFlags & 7) + 1);
        if (at >= b.size()) return EndsEarly;
        const int minimumCodeSize = uint8_t(b[at++]);
        if (minimumCodeSize < 1 || minimumCodeSize > 11) return DoesNotDecode;
        QByteArray data;
        while (true) {
            if (at >= b.size()) return EndsEarly;
            const int blockSize = uint8_t(b[at++]);
            if (blockSize == 0) break;
            if (at + blockSize > b.size()) return EndsEarly;
            data.append(b.constData() + at, blockSize);
            at += blockSize;
        }
        const qint64 pixels = lzwPixelCount(data, minimumCodeSize);
        if (pixels < 0) return DoesNotDecode;
        return pixels < frameWidth * frameHeight ? EndsEarly : QString();
    }
    return EndsEarly;
}

QString jpegDamage(const QByteArray& b)
{
    // Compressed data never holds the byte pair FF D9 (a data byte FF is
    // followed by 00), so the end-of-image mark after the first scan tells
    // that the data did not stop short, even where the decoder, fed a made-up
    // end, stays silent (a progressive JPEG cut between its scans).
    const qsizetype scan = b.indexOf(QByteArrayView("\xFF\xDA", 2));
    if (scan < 0) return QString();   // no scan at all: the decoder refuses it
    return b.indexOf(QByteArrayView("\xFF\xD9", 2), scan + 2) < 0 ? EndsEarly : QString();
}
