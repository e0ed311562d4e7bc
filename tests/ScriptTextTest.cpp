// Lines of script and mask files from any editor.
#include "automation/ScriptText.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

// Splits text in memory with splitScriptLines, then reads temporary files line by line through
// ScriptText. A two-character end counts once in either order, and an end after the last line adds
// no empty line.
TEST(ScriptText, EveryKindOfLineEndEndsOneLine)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb\n\r", {"a", "b"}},
        {QString("a") + QChar(0x85) + "b" + QChar(0x2028) + "c" + QChar(0x2029), {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},   // an empty line stays one
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"tab\tand space ", {"tab\tand space "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitScriptLines(c.text), c.lines) << c.text.toStdString();
}

TEST(ScriptText, ReadsTheSystemEncodingOrLatin1AndRefusesBinaryLines)
{
    TempFolder folder;
    ScriptText utf8(folder.write("u.ftscr", "LOAD1\tcaf\xC3\xA9.bmp\r\n"));
    EXPECT_EQ(utf8.next(), QString::fromUtf8("LOAD1\tcaf\xC3\xA9.bmp"));
    EXPECT_TRUE(utf8.atEnd());
    // Reading past the last line is an error, not an empty string, which could be a real line.
    EXPECT_THROW(utf8.next(), std::runtime_error);

    // Byte E9 before a dot is not valid UTF-8, so Latin-1 applies, where byte 85 is a line end.
    ScriptText latin1(folder.write("l.ftscr", "LOAD1\tcaf\xE9.bmp\x85TOP"));
    EXPECT_EQ(latin1.next(), QString::fromUtf8("LOAD1\tcaf\xC3\xA9.bmp"));
    EXPECT_EQ(latin1.next(), "TOP");

    // The length is given because a C string would stop at the zero byte.
    ScriptText binary(folder.write("b.ftscr", QByteArray("TOP\r\nB\0M\r\n", 10)));
    EXPECT_EQ(binary.next(), "TOP");   // lines before the zero byte are read
    EXPECT_THROW(binary.next(), std::runtime_error);

    EXPECT_THROW(ScriptText(folder.path("missing.ftscr")), std::runtime_error);
}
