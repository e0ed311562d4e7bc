/*
 * These tests run the picture reader over whole, damaged and missing files and check that a result
 * holds either a picture or an error text, never both. Most inputs go into a temporary folder
 * first, saved by Qt, cut short, or built byte by byte with the helpers below where Qt cannot
 * write the format or the damage must sit at an exact place. The name filter and the squeezing to
 * panel size are checked on their own. The last test repeats reads on four threads and compares
 * them with results taken beforehand on one thread, so those must be collected before the threads
 * start.
 */
#include "platform/PictureFile.h"

#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <QBuffer>
#include <QImageWriter>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

QImage photo(int w, int h)
{
    // The value changes with both x and y and wraps at 256, so (40, 30) gives 270 % 256 = 14. A
    // picture with detail also gives the compressed formats real data to be cut in.
    return TestRow::picture([](int x, int y) { return (x * 3 + y * 5) % 256; }, w, h);
}

} // namespace

TEST(PictureFile, ReadsEachAcceptedFormat)
{
    TempFolder folder;
    for (const char* format : {"BMP", "JPEG", "PNG"}) {
        const PictureFileResult r = readPictureFile(folder.save(QString("p.") + format, photo(40, 30), format));
        ASSERT_TRUE(r.ok()) << format << " " << r.error.toStdString();
        EXPECT_EQ(r.picture.size(), QSize(40, 30));
        // The same pixel format is expected whatever the file held, so callers need not tell grey,
        // palette and colour files apart.
        EXPECT_EQ(r.picture.format(), QImage::Format_RGB32);
    }
}

TEST(PictureFile, PictureNamesAreTheFourFormatsInAnyCase)
{
    // The last name has a dot in its folder as well, so only the ending of the file name may
    // decide.
    for (const char* name : {"a.bmp", "b.GIF", "c.jpg", "photo.jpeg", "d.PNG", "/x.y/e.Png"})
        EXPECT_TRUE(isPictureFileName(QString::fromLatin1(name))) << name;
    // "b.png.txt" fails because the last suffix counts, and "pngfile" because a format name
    // without a dot is no suffix.
    for (const char* name : {"a.tif", "b.png.txt", "pngfile", "c.pn", "", "script.ftscr"})
        EXPECT_FALSE(isPictureFileName(QString::fromLatin1(name))) << name;
    EXPECT_EQ(pictureFileFilter(), QStringLiteral("*.bmp *.gif *.jpg *.jpeg *.png"));
}

TEST(PictureFile, ReadsGif)
{
    // Qt writes no GIF files: a one-pixel GIF, byte by byte.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");
    TempFolder folder;
    const PictureFileResult r = readPictureFile(folder.write("dot.gif", gif));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.picture.size(), QSize(1, 1));
}

TEST(PictureFile, BadFilesGiveAReasonInsteadOfAPicture)
{
    TempFolder folder;
    const struct { QString path; const char* reason; } cases[] = {
        {folder.path("missing.jpg"), "not found"},
        {folder.write("notes.bmp", "just some text\n"), "not a BMP"},
        {folder.truncated("cut.jpg", photo(200, 200), "JPEG"), "damaged"},
        {folder.truncated("cut.png", photo(200, 200), "PNG"), ""},
        {folder.hugeBitmapHeader("huge.bmp", 30000, 30000), ""},
        {folder.path(""), "cannot be read"},   // a folder
    };
    for (const auto& c : cases) {
        const PictureFileResult r = readPictureFile(c.path);
        EXPECT_FALSE(r.ok()) << c.path.toStdString();
        // A failed read must also say why, since the text is all the caller has to show.
        EXPECT_FALSE(r.error.isEmpty()) << c.path.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(c.reason))) << r.error.toStdString();
    }
}

TEST(PictureFile, SqueezeFillsThePanelWithoutKeepingTheAspect)
{
    QImage wide(640, 480, QImage::Format_RGB32);
    wide.fill(qRgb(90, 90, 90));
    const QImage squeezed = squeezePicture(wide, 256, 256);
    EXPECT_EQ(squeezed.size(), QSize(256, 256));
    // The bottom right pixel is grey only if the picture reaches the last row and column. Keeping
    // 4:3 would make it 256 x 192 and leave a strip of the panel empty.
    EXPECT_EQ(squeezed.pixel(255, 255), qRgb(90, 90, 90));
    const QImage same = photo(256, 256);
    EXPECT_EQ(squeezePicture(same, 256, 256), same);   // already the panel's size: untouched
}

namespace {

// Writes the low size bytes of value at the given place, lowest byte first, as both BMP and GIF
// store numbers. 1078 (0x0436) in 4 bytes becomes 36 04 00 00. The array must already reach that
// far, and size may be 4 at most, the width of value.
void put(QByteArray& bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A bitmap file of 8-bit palette pixels (grey palette) with the given pixel
// data, plain (compression 0) or run-length coded (1).
QByteArray bitmap(int width, int height, int compression, const QByteArray& data)
{
    // 14 bytes of file header, 40 of info header and 256 palette entries of 4 bytes. Fields not
    // set below stay zero.
    QByteArray bytes(54 + 1024, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(bytes, 2, quint32(bytes.size() + data.size()), 4);
    // The pixel data starts right after the palette, at 54 + 1024 = 1078.
    put(bytes, 10, quint32(bytes.size()), 4);
    put(bytes, 14, 40, 4);
    put(bytes, 18, quint32(width), 4);
    put(bytes, 22, quint32(height), 4);
    put(bytes, 26, 1, 2);
    put(bytes, 28, 8, 2);
    put(bytes, 30, quint32(compression), 4);
    // Entry i has blue, green and red all equal to i, so a pixel byte is its own grey level: 200
    // gives C8 C8 C8 00.
    for (int i = 0; i < 256; ++i) put(bytes, 54 + 4 * i, quint32(i * 0x010101), 4);
    return bytes + data;
}

// LZW data of a GIF with 2-bit colours in which every pixel code follows a
// clear code, so that all codes stay 3 bits wide.
QByteArray lzwOf(int pixels, int value, bool withEnd = true)
{
    QByteArray data;
    quint32 bits = 0;
    int held = 0;
    // Packs codes from the low bit upwards. For one pixel of value 1 the codes 4, 1, 5 make 4 + (1
    // << 3) + (5 << 6) = 0x14C, written as 4C 01.
    auto code = [&](int c) {
        bits |= quint32(c) << held;
        held += 3;
        while (held >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            held -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        code(4);
        code(value);
    }
    if (withEnd) code(5);
    // The bits left over go out as a last byte padded with zeros. Without this the end code could
    // be lost.
    if (held > 0) data.append(char(bits & 0xFF));
    return data;
}

// A GIF with a logical screen, one frame at the origin and its LZW data in
// sub-blocks of up to 255 bytes.
QByteArray gif(int screenWidth, int screenHeight, int frameWidth, int frameHeight, const QByteArray& lzw,
               bool trailer = true)
{
    QByteArray bytes("GIF89a");
    QByteArray screen(7, '\0');
    put(screen, 0, quint32(screenWidth), 2);
    put(screen, 2, quint32(screenHeight), 2);
    screen[4] = char(0x81);   // a colour table of 4 entries
    bytes += screen + QByteArray::fromHex("000000ffffff808080404040");
    QByteArray frame(10, '\0');
    frame[0] = 0x2C;
    put(frame, 5, quint32(frameWidth), 2);
    put(frame, 7, quint32(frameHeight), 2);
    // The 2 is the LZW minimum code size. It makes 4 the clear code and 5 the end code, as lzwOf()
    // writes them.
    bytes += frame + char(2);
    // Each sub-block starts with its length in one byte, hence the limit of 255; mid() shortens
    // the last one by itself.
    for (qsizetype at = 0; at < lzw.size(); at += 255) {
        const QByteArray block = lzw.mid(at, 255);
        bytes += char(block.size()) + block;
    }
    // A block of length zero ends the frame's data, with or without a trailer after it.
    bytes += char(0);
    if (trailer) bytes += char(0x3B);
    return bytes;
}

} // namespace

TEST(PictureFile, DamagedBitmapsAndGifsAreRefusedAndWholeOnesRead)
{
    TempFolder folder;
    const QByteArray rows(4 * 4, char(200));
    // Each pair is a count and a palette index: 04 05 is four pixels of index 5. 00 00 ends a row
    // and 00 01 ends the bitmap.
    const QByteArray runs = QByteArray::fromHex("0405 0000 0406 0000 0407 0000 0408 0001");
    // Damage counts even where the file is well formed to its end, as when runs leave pixels
    // unset. The 3c of the last case holds code 4 and then code 7, though only pixel codes 0 to 3
    // can follow a clear code. A missing trailer loses no pixels, so that GIF is whole.
    const struct {
        const char* what;
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"plain bitmap", bitmap(4, 4, 0, rows), true},
        {"plain bitmap cut short", bitmap(4, 4, 0, rows.left(9)), false},
        {"bitmap header without pixel data", bitmap(256, 256, 0, QByteArray()), false},
        {"bitmap of no width", bitmap(0, 4, 0, rows), false},
        {"bitmap header cut short", bitmap(4, 4, 0, rows).left(30), false},
        {"run-length bitmap", bitmap(4, 4, 1, runs), true},
        {"run-length bitmap cut short", bitmap(4, 4, 1, runs.left(7)), false},
        {"run-length bitmap ended before its last rows", bitmap(4, 4, 1, QByteArray::fromHex("04050001")), false},
        {"run-length bitmap skipping pixels", bitmap(4, 4, 1, QByteArray::fromHex("0405000202020406000104070408")), false},
        {"run-length bitmap with a short row", bitmap(4, 4, 1, QByteArray::fromHex("03050000040600000407000004080001")), false},
        {"GIF", gif(4, 4, 4, 4, lzwOf(16, 1)), true},
        {"GIF without its trailer", gif(4, 4, 4, 4, lzwOf(16, 1), false), true},
        {"GIF of a 0 x 0 frame", gif(4, 4, 0, 0, lzwOf(0, 1)), false},
        {"GIF of a 0 x 0 screen", gif(0, 0, 4, 4, lzwOf(16, 1)), false},
        {"GIF whose data ends after one pixel", gif(4, 4, 4, 4, lzwOf(1, 1)), false},
        {"GIF without an end code, short", gif(4, 4, 4, 4, lzwOf(13, 1, false)), false},
        {"GIF cut inside its data", gif(40, 40, 40, 40, lzwOf(1600, 1)).left(400), false},
        {"GIF with a code not yet defined", gif(4, 4, 4, 4, QByteArray::fromHex("3c")), false},
    };
    for (const auto& c : cases) {
        // The name has no suffix, so the format has to be recognised from the bytes.
        const PictureFileResult r = readPictureFile(folder.write("p", c.bytes));
        EXPECT_EQ(r.ok(), c.whole) << c.what << ": " << r.error.toStdString();
        EXPECT_EQ(r.error.isEmpty(), c.whole) << c.what;
        if (c.whole) {
            EXPECT_EQ(r.picture.size(), QSize(4, 4)) << c.what;
        }
    }
}

TEST(PictureFile, AJpegCutAnywhereIsRefusedProgressiveOnesToo)
{
    TempFolder folder;
    for (const bool progressive : {false, true}) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(photo(64, 48)));
        EXPECT_TRUE(readPictureFile(folder.write("whole.jpg", jpeg)).ok()) << progressive;
        // The cuts run from 5% to 95% of the file, never the whole of it. A progressive file holds
        // a coarse full picture early on, which must not pass for a complete one.
        for (int part = 1; part < 20; ++part) {
            const PictureFileResult r = readPictureFile(folder.write("cut.jpg", jpeg.left(jpeg.size() * part / 20)));
            EXPECT_FALSE(r.ok()) << (progressive ? "progressive, " : "baseline, ") << part << "/20";
        }
    }
}

// The batch reads ahead on worker threads: reads at once on several threads,
// of whole and damaged files, each give what they give alone, and the
// warnings of the program's other threads still reach its message handler.
TEST(PictureFile, ReadsOnSeveralThreadsAtOnceGiveWhatEachGivesAlone)
{
    TempFolder folder;
    const QString paths[] = {folder.save("whole.jpg", photo(320, 240), "JPEG"),
                             folder.truncated("cut.jpg", photo(320, 240), "JPEG"),
                             folder.truncated("cut.png", photo(320, 240), "PNG"),
                             folder.save("whole.png", photo(320, 240), "PNG"),
                             folder.write("notes.bmp", "just some text\n")};
    std::vector<PictureFileResult> alone;
    for (const QString& path : paths) alone.push_back(readPictureFile(path));

    // Static, because a message handler is a plain function pointer and its lambda can capture
    // nothing. Atomic, because warnings may arrive from any thread.
    static std::atomic<int> ownWarnings;
    // The static outlives the test, so a repeated run in the same process would otherwise start at
    // 21.
    ownWarnings = 0;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text == QLatin1String("own warning")) ++ownWarnings;
        });
    std::atomic<int> differing{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (int k = 0; k < 5; ++k) {
                    // Each thread starts at another file and moves on by one each round: thread 3
                    // begins with file 3, and in round 2 with (0 + 3 + 2) % 5 = 0. Whole and
                    // damaged files are thus read side by side.
                    const int file = (k + t + round) % 5;
                    const PictureFileResult r = readPictureFile(paths[file]);
                    if (r.error != alone[file].error || r.picture != alone[file].picture) ++differing;
                }
        });
    for (int k = 0; k < 20; ++k) qWarning("own warning");   // the main thread's, while the others read
    for (std::thread& reader : readers) reader.join();
    // One more after the joins shows that the reads left the handler in place, which makes 20 + 1
    // = 21.
    qWarning("own warning");
    qInstallMessageHandler(before);

    EXPECT_EQ(differing, 0);
    EXPECT_EQ(ownWarnings, 21);
    // Equal results would prove little if the cut files had been read as whole ones in the first
    // place.
    EXPECT_FALSE(alone[1].ok());
    EXPECT_FALSE(alone[2].ok());
}
