// The shared helpers: path splitting, file and folder tests, words of a
// line, the vector helpers and the case-blind path look-up.
#include "engine/NumericRules.h"
#include "shell/mFFTUTIL.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Must return void for ASSERT_TRUE to compile. The file is closed on return, so the size tests see
// its final length.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(mFFTUTIL, SplitsPathsAtEitherSeparator)
{
    // The split falls after the last separator of either kind, which stays with the folder:
    // "mixed\dir/file.ftscr" splits after the slash. Without a separator both functions return the
    // whole text, so "plain.bmp" is its own folder and name.
    const struct {
        const char *path, *folder, *name;
    } cases[] = {
        {"C:\\a\\b.bmp", "C:\\a\\", "b.bmp"},
        {"C:\\a\\", "C:\\a\\", ""},
        {"/home/x/pic.jpg", "/home/x/", "pic.jpg"},
        {"mixed\\dir/file.ftscr", "mixed\\dir/", "file.ftscr"},
        {"plain.bmp", "plain.bmp", "plain.bmp"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOf(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
        EXPECT_EQ(FileNameOf(QString::fromLatin1(c.path)), QString::fromLatin1(c.name)) << c.path;
    }
    // A text with no separator at its end gets the platform's own. One that already ends in a
    // slash or a backslash is left alone on every platform, and an empty text becomes a single
    // separator.
    const QString sep = QDir::separator();
    EXPECT_EQ(WithTrailingBackslash(QStringLiteral("/a/b")), QStringLiteral("/a/b") + sep);
    EXPECT_EQ(WithTrailingBackslash(QStringLiteral("C:\\a\\")), QStringLiteral("C:\\a\\"));
    EXPECT_EQ(WithTrailingBackslash(QStringLiteral("/a/")), QStringLiteral("/a/"));
    EXPECT_EQ(WithTrailingBackslash(QString()), sep);
}

TEST(mFFTUTIL, SplitWordsDropsRunsOfSpacesAndIsNeverEmpty)
{
    // Only the space divides words, so a tab stays inside its word. An empty or blank line gives
    // one empty word rather than an empty list, so callers can read the first word without
    // checking the size.
    const struct {
        const char* line;
        QStringList words;
    } cases[] = {
        {"  LOAD1   a.bmp ", {"LOAD1", "a.bmp"}},
        {"one", {"one"}},
        {"", {""}},
        {"   ", {""}},
        {"a\tb c", {"a\tb", "c"}},
        {"x  y  z", {"x", "y", "z"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitWords(QString::fromLatin1(c.line)), c.words) << c.line;
    // The limit is the largest signed 16-bit number: 32767 characters pass and one more throws.
    EXPECT_THROW(SplitWords(QString(32768, QLatin1Char('a'))), numeric::OverflowError);
    EXPECT_EQ(SplitWords(QString(32767, QLatin1Char('a'))).size(), 1);
}

TEST(mFFTUTIL, FileExistsNeedsAFileWithContent)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full.bmp")), empty = dir.filePath(QStringLiteral("empty.bmp"));
    writeFile(full, "x");
    writeFile(empty, "");
    EXPECT_TRUE(FileExists(full));
    EXPECT_FALSE(FileExists(empty));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("missing.bmp"))));
    // A folder is not a file here, though the reverse does not hold: FolderExists below accepts
    // the path of a file. It shows that something exists at a path, not that it is a folder.
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(QString()));

    EXPECT_TRUE(FolderExists(dir.path()));
    EXPECT_TRUE(FolderExists(dir.path() + QLatin1Char('/')));
    EXPECT_TRUE(FolderExists(full));
    EXPECT_FALSE(FolderExists(dir.filePath(QStringLiteral("nothing"))));
    EXPECT_FALSE(FolderExists(QString()));
}

TEST(mFFTUTIL, ArcCosAndVectors)
{
    // Arguments outside -1 to 1 are clamped instead of giving NaN: 1.5 gives the angle of 1, and
    // -2 that of -1. The comparison is exact, so the result for -2 must be this 15-digit value and
    // not the double nearest to pi.
    EXPECT_EQ(ArcCos(1.5), 0.0);
    EXPECT_EQ(ArcCos(1), 0.0);
    EXPECT_EQ(ArcCos(-2), 3.14159265358979);
    EXPECT_NEAR(ArcCos(0), 1.5707963267948966, 1e-15);
    EXPECT_NEAR(ArcCos(0.5), 1.0471975511965979, 1e-15);

    float v[3] = {3, 0, 4};
    // A length of 0 asks for a unit vector: (3, 0, 4) has length 5, so 3 becomes 3 / 5 = 0.6. With
    // 10 below, it becomes 3 * 10 / 5 = 6.
    NormalizeVector(v, 0);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    float w[3] = {3, 0, 4};
    NormalizeVector(w, 10);   // length 10
    EXPECT_FLOAT_EQ(w[0], 6.0f);
    EXPECT_FLOAT_EQ(w[2], 8.0f);
    float zero[3] = {0, 0, 0};
    // A zero vector has no direction and must stay zero; dividing by its length would give NaN,
    // which fails the comparison.
    NormalizeVector(zero, 0);
    EXPECT_EQ(zero[0], 0.0f);

    float a[3] = {2, 0, 0}, b[3] = {0, 0, 5};
    // Perpendicular vectors give half of pi. The call also changes its arguments, so callers that
    // still need the lengths must pass copies.
    EXPECT_NEAR(AngleBetween(a, b), 1.5707964f, 1e-6f);
    EXPECT_FLOAT_EQ(a[0], 1.0f);   // normalised in place
    EXPECT_FLOAT_EQ(b[2], 1.0f);
}

TEST(mFFTUTIL, PathIgnoringCaseFindsTheStoredSpelling)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Doc/en"));
    writeFile(dir.filePath(QStringLiteral("Doc/en/Summary.htm")), "<p>x</p>");
    // Backslashes in the wanted path count as separators, and the base folder may come with or
    // without a final slash, as the second call shows.
    EXPECT_EQ(PathIgnoringCase(dir.path() + QLatin1Char('/'), QStringLiteral("doc\\EN\\summary.htm")),
              dir.filePath(QStringLiteral("Doc/en/Summary.htm")));
    // Doc exists and gets its stored spelling; fr does not, so the rest of the path is kept as it
    // was given.
    EXPECT_EQ(PathIgnoringCase(dir.path(), QStringLiteral("doc/fr/sommaire.htm")),
              dir.filePath(QStringLiteral("Doc/fr/sommaire.htm")));
}

TEST(mFFTUTIL, OpenURLOpensNothingWithoutAnAddress)
{
    FakeShell shell;
    OpenURL(shell, QString());
    // An address of spaces alone counts as no address.
    OpenURL(shell, QStringLiteral("   "));
    EXPECT_TRUE(shell.opened.isEmpty());
    OpenURL(shell, QStringLiteral("https://example.org/page"));
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://example.org/page")});
}
