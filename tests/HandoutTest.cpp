// The handout opened by Help > Links > "JAC Paper": printed by the build
// from docs/handout.html into the installation folder as a PDF file of a few
// pages, titled like its source.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(Handout, TheBuildPrintsItAsAPdfOfAFewPages)
{
    QFile pdf(QFileInfo(QStringLiteral(ORBISK_CLI)).absolutePath() + QStringLiteral("/Lib/Pellam_2007c.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    const qsizetype pages = QString::fromLatin1(bytes).count(page);
    EXPECT_GE(pages, 3);
    EXPECT_LE(pages, 8);
    // The title is written as UTF-16 text, with a byte-order mark.
    const QString title = QStringLiteral("The mathematics of the Orbisk demonstrations");
    QByteArray utf16("\xfe\xff");
    for (QChar c : title) utf16 += QByteArray(1, char(c.unicode() >> 8)) + QByteArray(1, char(c.unicode() & 0xff));
    EXPECT_TRUE(bytes.contains("/Title (" + utf16 + ")"));
}
