// The documentation pages in data/Doc/: well-formed, every link and picture
// resolving in the installation folder the build lays out, both languages
// complete and linked to each other, and every script keyword documented.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <set>

namespace {

const QString SourceDoc = QStringLiteral(ORBISK_SOURCE_DIR "/data/Doc");
// The build copies data/ beside the programs and adds Doc/pictures/ there.
const QString BuildDoc = QFileInfo(QStringLiteral(ORBISK_CLI)).absolutePath() + QStringLiteral("/Doc");
const QString Languages[] = {QStringLiteral("en"), QStringLiteral("fr")};

QString startPage(const QString& language)
{
    return language == QLatin1String("fr") ? QStringLiteral("sommaire.htm") : QStringLiteral("summary.htm");
}

QString otherLanguage(const QString& language)
{
    return language == QLatin1String("fr") ? QStringLiteral("en") : QStringLiteral("fr");
}

struct Page {
    QString error;              // the XML parser's complaint, empty when well-formed
    QStringList links;          // every href and src, in document order
    QSet<QString> ids;
    QStringList idOrder;        // the same ids, in document order
    QString text;               // all character data
    QStringList examples;       // the text of each <pre> block
};

// The pages are written as well-formed XHTML, so an XML reader parses them
// strictly: an unclosed element or a stray entity is an error.
Page parsePage(const QString& path)
{
    Page page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = QStringLiteral("cannot open");
        return page;
    }
    QXmlStreamReader xml(&file);
    int preDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            for (const char* name : {"href", "src"})
                if (xml.attributes().hasAttribute(QLatin1String(name)))
                    page.links << xml.attributes().value(QLatin1String(name)).toString();
            if (xml.attributes().hasAttribute(QLatin1String("id"))) {
                page.ids.insert(xml.attributes().value(QLatin1String("id")).toString());
                page.idOrder << xml.attributes().value(QLatin1String("id")).toString();
            }
            if (xml.name() == QLatin1String("pre") && preDepth++ == 0) page.examples << QString();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("pre")) {
            --preDepth;
        } else if (xml.isCharacters()) {
            page.text += xml.text();
            if (preDepth > 0) page.examples.last() += xml.text();
        }
    }
    if (xml.hasError()) page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

QStringList pageNames(const QString& language)
{
    return QDir(SourceDoc + "/" + language).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// Where a relative link of a page in Doc/<language>/ leads: the page folder of
// the sources, or the build's installation folder for what the build makes.
QString resolve(const QString& language, const QString& file)
{
    const QString source = QDir::cleanPath(SourceDoc + "/" + language + "/" + file);
    if (QFileInfo(source).isFile()) return source;
    const QString built = QDir::cleanPath(BuildDoc + "/" + language + "/" + file);
    return QFileInfo(built).isFile() ? built : QString();
}

// The keywords the interpreter knows, read from the sources of the script
// layer so that a new keyword cannot go undocumented, whichever file of
// src/automation/ parses it: every upper-case string literal, every entry of
// a keyword table ({"EXIT", Exit}), with a prefix tested together with a
// digit range ("INVERT" and '1'..'3') expanded.
std::set<QString> interpreterKeywords()
{
    QString code;
    const QDir folder(QStringLiteral(ORBISK_SOURCE_DIR "/src/automation"));
    for (const QString& name : folder.entryList({QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        code += QString::fromUtf8(file.readAll());
    }
    std::set<QString> keywords;
    static const QRegularExpression literal(QStringLiteral(R"re((?:QLatin1String|QStringLiteral)\("([A-Z][A-Z0-9]*)"\))re"));
    for (const auto& m : literal.globalMatch(code)) keywords.insert(m.captured(1));
    static const QRegularExpression tableEntry(QStringLiteral(R"re(\{"([A-Z][A-Z0-9]*)",\s*[A-Z]\w*\})re"));
    for (const auto& m : tableEntry.globalMatch(code)) keywords.insert(m.captured(1));
    static const QRegularExpression ranged(QStringLiteral(
        R"re(startsWith\((?:QLatin1String|QStringLiteral)\("([A-Z]+)"\)\)\s*&&\s*keyword\[\d+\]\s*>=\s*'(\d)'\s*&&\s*keyword\[\d+\]\s*<=\s*'(\d)')re"));
    for (const auto& m : ranged.globalMatch(code)) {
        keywords.erase(m.captured(1));
        for (QChar d = m.captured(2)[0]; d <= m.captured(3)[0]; d = QChar(d.unicode() + 1))
            keywords.insert(m.captured(1) + d);
    }
    return keywords;
}

TEST(DocumentationPages, AreWellFormedAndEveryLinkAndPictureResolves)
{
    QMap<QString, QSet<QString>> picturesUsed;
    for (const QString& language : Languages) {
        ASSERT_TRUE(pageNames(language).contains(startPage(language))) << qPrintable(language);
        for (const QString& name : pageNames(language)) {
            const Page page = parsePage(SourceDoc + "/" + language + "/" + name);
            const QString where = language + "/" + name;
            ASSERT_TRUE(page.error.isEmpty()) << qPrintable(where + ": " + page.error);
            EXPECT_TRUE(page.links.contains(startPage(language))) << qPrintable(where + " does not link to its start page");
            for (const QString& link : page.links) {
                const QString about = where + " -> " + link;
                // Relative links only: nothing is fetched, nothing depends on where the program is.
                EXPECT_FALSE(link.isEmpty() || link.contains(':') || link.startsWith('/') || link.contains('\\'))
                    << qPrintable(about);
                const QString file = link.section('#', 0, 0), anchor = link.section('#', 1);
                const QString target = file.isEmpty() ? SourceDoc + "/" + where : resolve(language, file);
                if (target.isEmpty()) {
                    ADD_FAILURE() << qPrintable(about + " leads nowhere");
                    continue;
                }
                if (!anchor.isEmpty()) {
                    EXPECT_TRUE(parsePage(target).ids.contains(anchor)) << qPrintable(about + ": no such anchor");
                }
                if (file.startsWith(QLatin1String("../pictures/"))) {
                    picturesUsed[language].insert(QFileInfo(file).fileName());
                    const QImage picture(target);
                    EXPECT_EQ(picture.size(), QSize(256, 256)) << qPrintable(about + " is not a panel picture");
                }
            }
        }
    }
    // Both languages show the same pictures, and the build makes no picture
    // that no page shows.
    const QStringList built = QDir(BuildDoc + "/pictures").entryList({QStringLiteral("*.png")}, QDir::Files);
    const QSet<QString> made(built.begin(), built.end());
    EXPECT_FALSE(made.isEmpty()) << "the build made no pictures in " << qPrintable(BuildDoc);
    EXPECT_EQ(picturesUsed.value(QStringLiteral("en")), made);
    EXPECT_EQ(picturesUsed.value(QStringLiteral("fr")), made);
}

TEST(DocumentationPages, EachPageHasACounterpartInTheOtherLanguageListedOnItsStartPage)
{
    for (const QString& language : Languages) {
        const QString other = otherLanguage(language);
        const QString prefix = "../" + other + "/";
        const Page otherStart = parsePage(SourceDoc + "/" + other + "/" + startPage(other));
        for (const QString& name : pageNames(language)) {
            const QString where = language + "/" + name;
            QSet<QString> counterparts;
            for (const QString& link : parsePage(SourceDoc + "/" + where).links)
                if (link.startsWith(prefix)) counterparts.insert(link.mid(prefix.size()).section('#', 0, 0));
            ASSERT_EQ(counterparts.size(), 1) << qPrintable(where + " must link to exactly one page in " + other);
            const QString counterpart = *counterparts.begin();
            ASSERT_TRUE(pageNames(other).contains(counterpart)) << qPrintable(where + " -> " + counterpart);
            EXPECT_TRUE(parsePage(SourceDoc + "/" + other + "/" + counterpart).links.contains("../" + language + "/" + name))
                << qPrintable(other + "/" + counterpart + " does not link back to " + where);
            EXPECT_TRUE(otherStart.links.contains(counterpart))
                << qPrintable(startPage(other) + " does not list " + counterpart);
        }
    }
}

// A section, keyword entry or picture added in one language only, or sections
// put in another order in one of them, shows as a difference between a page
// and its counterpart.
TEST(DocumentationPages, EachPageAndItsCounterpartHaveTheSameSectionsInOrderAndTheSamePictures)
{
    const auto pictures = [](const Page& page) {
        QStringList found;
        for (const QString& link : page.links)
            if (link.startsWith(QLatin1String("../pictures/"))) found << link;
        return found.join(' ').toStdString();
    };
    for (const QString& name : pageNames(QStringLiteral("en"))) {
        const Page english = parsePage(SourceDoc + "/en/" + name);
        QString counterpart;
        for (const QString& link : english.links)
            if (link.startsWith(QLatin1String("../fr/"))) counterpart = link.mid(6).section('#', 0, 0);
        ASSERT_FALSE(counterpart.isEmpty()) << qPrintable(name);
        const Page french = parsePage(SourceDoc + "/fr/" + counterpart);
        EXPECT_EQ(english.idOrder.join(' ').toStdString(), french.idOrder.join(' ').toStdString()) << qPrintable("en/" + name + " and fr/" + counterpart);
        EXPECT_EQ(pictures(english), pictures(french)) << qPrintable("en/" + name + " and fr/" + counterpart);
    }
}

TEST(DocumentationPages, ScriptPagesShowEveryKeywordWithAnExample)
{
    const std::set<QString> keywords = interpreterKeywords();
    // The reading of the interpreter's source must have worked.
    for (const char* known : {"LOAD1", "INVERT2", "EXIT", "RNDPHASES", "SHAPE", "MIX", "MASKIMAGE"})
        ASSERT_TRUE(keywords.count(QLatin1String(known))) << known;
    for (const QString& language : Languages) {
        const Page page = parsePage(SourceDoc + "/" + language + "/scripts.htm");
        ASSERT_TRUE(page.error.isEmpty()) << qPrintable(language + ": " + page.error);
        for (const QString& keyword : keywords) {
            const QRegularExpression asWord("\\b" + keyword + "\\b");
            const QRegularExpression asCommand("(^|\\n)[ \\t]*" + keyword + "([ \\t]|$)",
                                               QRegularExpression::MultilineOption);
            EXPECT_TRUE(page.text.contains(asWord)) << qPrintable(language + ": " + keyword + " not described");
            EXPECT_TRUE(std::any_of(page.examples.begin(), page.examples.end(),
                                    [&](const QString& example) { return example.contains(asCommand); }))
                << qPrintable(language + ": no example line starts with " + keyword);
        }
    }
}

} // namespace
