// Every documentation page and tutorial page in the program's own browser:
// each loads, every link and style sheet leads to a file that is there (and
// every link within a page to an element of it), every picture loads,
// no script reports anything on the console, and each tutorial draws on its
// canvas at load and again when a slider moves.
#include "BrowserSession.h"

#include "mainwindow/docview/Views.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// What the page holds: the addresses of its links and style sheets, the
// links within the page whose target is missing, the pictures that did not
// load.
const char* const PageContents = R"js(
(() => {
  const here = location.href.split('#')[0];
  const links = Array.from(document.querySelectorAll('a[href], link[href]')).map(a => a.href);
  const missingTargets = links.filter(l => l.split('#')[0] === here && l.includes('#'))
      .map(l => decodeURIComponent(l.split('#')[1])).filter(id => id && !document.getElementById(id));
  const pictures = Array.from(document.images).filter(i => !(i.complete && i.naturalWidth > 0)).map(i => i.src);
  return {links, missingTargets, pictures};
})()
)js";

// A digest of the canvas "plot" and how many of its pixels are not blank.
const char* const CanvasDigest = R"js(
(() => {
  const c = document.getElementById('plot');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let hash = 0, painted = 0;
  for (let i = 0; i < d.length; i += 4) {
    hash = (hash * 31 + d[i] + 7 * d[i + 1] + 13 * d[i + 2] + 17 * d[i + 3]) | 0;
    if (d[i + 3] !== 0 && (d[i] !== d[0] || d[i + 1] !== d[1] || d[i + 2] !== d[2])) ++painted;
  }
  return {hash, painted};
})()
)js";

QStringList pagesOf(const QString& folder, const QString& pattern)
{
    QStringList pages;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) pages << folder + name;
    return pages;
}

QStringList asStrings(const QVariant& value)
{
    QStringList list;
    for (const QVariant& item : value.toList()) list << item.toString();
    return list;
}

class PagesInTheBrowser : public ::testing::Test {
protected:
    // Loads the page and checks what every page must satisfy; returns false
    // when the page did not load at all.
    bool checkPage(const QString& file)
    {
        session.console.clear();
        const QUrl address = QUrl::fromLocalFile(file);
        if (!session.load(address)) {
            ADD_FAILURE() << "did not load: " << qPrintable(file);
            return false;
        }
        const QVariantMap page = session.run(QString::fromLatin1(PageContents)).toMap();
        for (const QString& link : asStrings(page.value(QStringLiteral("links")))) {
            const QUrl target(link);
            EXPECT_TRUE(target.isLocalFile()) << qPrintable(file + " links outside: " + link);
            if (target.isLocalFile()) {
                EXPECT_TRUE(QFileInfo(target.toLocalFile()).isFile()) << qPrintable(file + " -> " + link);
            }
        }
        EXPECT_TRUE(asStrings(page.value(QStringLiteral("missingTargets"))).isEmpty())
            << qPrintable(file + ": " + asStrings(page.value(QStringLiteral("missingTargets"))).join(QLatin1Char(' ')));
        EXPECT_TRUE(asStrings(page.value(QStringLiteral("pictures"))).isEmpty())
            << qPrintable(file + ": " + asStrings(page.value(QStringLiteral("pictures"))).join(QLatin1Char(' ')));
        EXPECT_TRUE(session.console.isEmpty()) << qPrintable(file + ":\n" + session.console.join(QLatin1Char('\n')));
        return true;
    }

    BrowserSession session;
};

TEST_F(PagesInTheBrowser, EveryDocumentationPageLoadsWithItsLinksAndPictures)
{
    int pictures = 0;
    for (const char* language : {"en", "fr"}) {
        const QStringList pages = pagesOf(BuildFolder() + QStringLiteral("Doc/%1/").arg(QLatin1String(language)),
                                          QStringLiteral("*.htm"));
        ASSERT_GE(pages.size(), 5) << language;
        for (const QString& file : pages) {
            if (!checkPage(file)) continue;
            pictures += session.run(QStringLiteral("document.images.length")).toInt();
        }
    }
    // The pages do show the pictures the build makes.
    EXPECT_GT(pictures, 10);
}

TEST_F(PagesInTheBrowser, EveryTutorialDrawsAtLoadAndFollowsItsSliders)
{
    const QStringList pages = pagesOf(BuildFolder() + QStringLiteral("Lib/"), QStringLiteral("tovrin*.html"));
    ASSERT_EQ(pages.size(), 3);
    for (const QString& file : pages) {
        if (!checkPage(file)) continue;
        const QVariantMap atLoad = session.run(QString::fromLatin1(CanvasDigest)).toMap();
        EXPECT_GT(atLoad.value(QStringLiteral("painted")).toInt(), 1000) << qPrintable(file);

        // Each slider moved a third of its range (not to an end: a phase of
        // 360 degrees draws what 0 draws) redraws the canvas.
        const QStringList sliders = asStrings(session.run(QStringLiteral(
            "Array.from(document.querySelectorAll('input[type=range]')).map(s => s.id)")));
        EXPECT_FALSE(sliders.isEmpty()) << qPrintable(file);
        const auto canvasHash = [&] {
            return session.run(QString::fromLatin1(CanvasDigest)).toMap().value(QStringLiteral("hash")).toInt();
        };
        for (const QString& id : sliders) {
            const int before = canvasHash();
            session.run(QStringLiteral("(() => { const s = document.getElementById('%1');"
                                       " s.value = Number(s.min) + (Number(s.max) - Number(s.min)) * 0.37;"
                                       " s.dispatchEvent(new Event('input')); })()")
                            .arg(id));
            EXPECT_NE(before, canvasHash()) << qPrintable(file + " slider " + id);
        }
        EXPECT_TRUE(session.console.isEmpty()) << qPrintable(file + ":\n" + session.console.join(QLatin1Char('\n')));
    }
}

} // namespace
