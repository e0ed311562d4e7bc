// The tutorial pages in data/Lib are self-contained: they open as local files with nothing
// fetched, draw on a canvas of their own and link only to pages that are there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QDir libFolder(QStringLiteral(ORBISK_SOURCE_DIR "/data/Lib"));

QString pageText(const QString& name)
{
    QFile file(libFolder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class TutorialPagesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TutorialPagesTest, PageLoadsNothingFromOutside)
{
    const QString page = pageText(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(page.isEmpty()) << "missing or empty page";
    // Anything that would fetch, load or call out: an address, an outside file or a network API.
    const char* const outsideReferences[] = {
        "://", "<script src", " src=", "<link", "<iframe", "@import", "url(", "@font-face",
        "fetch(", "XMLHttpRequest", "WebSocket", "EventSource", "sendBeacon", "import(",
        "type=\"module\"", "Worker(",
    };
    for (const char* reference : outsideReferences) {
        EXPECT_FALSE(page.contains(QLatin1String(reference), Qt::CaseInsensitive)) << reference;
    }
}

TEST_P(TutorialPagesTest, PageDrawsOnItsOwnCanvasAtLoad)
{
    const QString page = pageText(QString::fromLatin1(GetParam()));
    const QRegularExpression canvas(QStringLiteral("<canvas id=\"(\\w+)\" width=\"\\d+\" height=\"\\d+\">"));
    const QRegularExpressionMatch match = canvas.match(page);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_TRUE(page.contains(QStringLiteral("getElementById(\"%1\")").arg(match.captured(1))));
    // The script's last statement draws, so the canvas is filled without any input.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\ndraw\\(\\);\\s*</script>"))));
}

TEST_P(TutorialPagesTest, EveryLinkNamesAPageBesideIt)
{
    const QString page = pageText(QString::fromLatin1(GetParam()));
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(page)) {
        const QString target = match.captured(1);
        EXPECT_TRUE(QFileInfo(libFolder.filePath(target)).isFile()) << target.toStdString();
        EXPECT_FALSE(target.contains(QLatin1Char('/'))) << target.toStdString();
        ++links;
    }
    EXPECT_GT(links, 0) << "the pages link to one another";
}

INSTANTIATE_TEST_SUITE_P(Pages, TutorialPagesTest,
    ::testing::Values("tovrin1.html", "tovrin2.html", "tovrin3.html"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return QFileInfo(QString::fromLatin1(info.param)).baseName().toStdString();
    });

}  // namespace
