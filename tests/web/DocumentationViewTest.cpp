// The documentation view with the real browser: made only when the view is
// first shown, then showing the start page of the chosen language; links
// followed inside the view; and the browser module the program loads.
#include "BrowserSession.h"

#include "app/WebViewModule.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/options/OptionsMenu.h"

#include <QAction>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The page is given relative to the build folder and without a leading slash, because BuildFolder
// already ends in one.
QUrl buildPage(const char* page)
{
    return QUrl::fromLocalFile(BuildFolder() + QLatin1String(page));
}

TEST(DocumentationView, TheBrowserIsMadeOnTheFirstShowingAndShowsTheChosenStartPage)
{
    BrowserSession session;
    DocumentationView& view = session.form().views().documentation();
    EXPECT_EQ(view.browser(), nullptr) << "the start-up made the browser";
    EXPECT_EQ(view.address(), buildPage("Doc/en/summary.htm"));

    // Called for its side effect: it shows the documentation tab and connects the load signal that
    // fills the list waitForLoad reads. waitForLoad does not make the browser itself.
    session.browser();
    ASSERT_TRUE(session.waitForLoad(buildPage("Doc/en/summary.htm")));
    EXPECT_EQ(session.browser().url(), buildPage("Doc/en/summary.htm"));
    EXPECT_TRUE(session.browser().isVisible());

    session.form().options().itmOpt1[1]->trigger();   // Tutorial > Français
    ASSERT_TRUE(session.waitForLoad(buildPage("Doc/fr/sommaire.htm")));
    // load empties the list of finished pages before it navigates, so the French start page
    // recorded by the wait above cannot satisfy the wait after the tab click; that page has to
    // finish loading again.
    ASSERT_TRUE(session.load(buildPage("Lib/tovrin2.html")));
    session.form().lbTAB_Click(2);
    ASSERT_TRUE(session.waitForLoad(buildPage("Doc/fr/sommaire.htm")));
    EXPECT_EQ(session.browser().url(), buildPage("Doc/fr/sommaire.htm"));
}

TEST(DocumentationView, ALinkClickedInAPageOpensInTheView)
{
    BrowserSession session;
    ASSERT_TRUE(session.load(buildPage("Lib/tovrin1.html")));
    // run returns once the click has been made, not when the new page is there, hence the separate
    // wait for tovrin3.html.
    session.run(QStringLiteral("document.querySelector('a[href=\"tovrin3.html\"]').click()"));
    ASSERT_TRUE(session.waitForLoad(buildPage("Lib/tovrin3.html")));
    EXPECT_EQ(session.browser().url(), buildPage("Lib/tovrin3.html"));
}

TEST(DocumentationView, TheProgramsBrowserModuleMakesAWebView)
{
    QWidget parent;
    // The first call gives a factory and the second makes the view. As a child widget it is
    // destroyed with parent, so the test does not delete it.
    PageView* browser = WebViewFromModule()(&parent);
    ASSERT_NE(browser, nullptr);
    EXPECT_NE(dynamic_cast<QWebEngineView*>(browser->widget()), nullptr);
    EXPECT_EQ(browser->widget()->parentWidget(), &parent);
}

} // namespace
