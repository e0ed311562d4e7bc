// The two views through the real window: what the tabs show and hide, their
// captions and tooltips, the documentation browser made only on the first
// showing of its view, and the start page of the chosen language.
#include "support/FakePageView.h"
#include "support/WindowFixture.h"

#include "mainwindow/ClickLabel.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/options/OptionsMenu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

// The tests on switching compare a whole Shown at once, so a part left visible by mistake fails
// even where the test is about another one.
class Views_ : public StartedWindowFixture {
protected:
    // The lab view's parts as the user sees them.
    struct Shown {
        // The tests fill this struct with brace lists, so the order of the fields matters:
        // swapping two of the bools would still compile.
        bool lab, statusLine, documentation, toc, sample;
        std::vector<bool> panelMenus;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const
    {
        Form1& w = *form;
        Shown s{w.frt1->isVisible(), w.statusLine().stb->isVisible(), w.documentationView()->isVisible(), w.views().lbTAB[2]->isVisible(),
                w.selector().sampleShown(), {}};
        // The menu's action is asked because a QMenu itself is visible only while it is popped up.
        // The order is that of panelMenus: row 1, then row 2.
        for (QMenu* menu : {w.mnuImg1(), w.mnuFT1(), w.mnuNew1(), w.mnuImg2(), w.mnuFT2(), w.mnuNew2()})
            s.panelMenus.push_back(menu->menuAction()->isVisible());
        return s;
    }
    DocumentationView& documentation() { return form->views().documentation(); }
    // The cast is unchecked and relies on the fixture making FakePageView objects. Use it only
    // after the documentation has been shown once, as no browser exists before.
    FakePageView* browser() { return static_cast<FakePageView*>(documentation().browser()); }
    QUrl installed(const char* page) const { return QUrl::fromLocalFile(paths.InstallFolder + QLatin1String(page)); }
};

// The round brackets matter: they give six equal entries, where braces would mean a list of two.
const std::vector<bool> AllSix(6, true), NoneOfSix(6, false);

} // namespace

TEST_F(Views_, TheTabsSwitchBetweenTheLabAndTheDocumentation)
{
    Form1& w = *form;
    EXPECT_EQ(w.views().TabValue, 1);
    EXPECT_EQ(shown(), (Shown{true, true, false, false, true, AllSix}));

    // The steps run in order, each from the state the one before it left. The Table of Contents
    // click therefore comes while the documentation is open.
    const struct {
        int tab;
        int16_t value;
        Shown shown;
        int boldTab;
    } steps[] = {
        {1, 2, {false, false, true, true, false, NoneOfSix}, 1},
        {2, 2, {false, false, true, true, false, NoneOfSix}, 1},   // TOC changes no view
        {0, 1, {true, true, false, false, true, AllSix}, 0},
        {1, 2, {false, false, true, true, false, NoneOfSix}, 1},
    };
    for (const auto& step : steps) {
        // A left click on the tab, as the user does it.
        QTest::mouseClick(w.views().lbTAB[step.tab], Qt::LeftButton);
        EXPECT_EQ(w.views().TabValue, step.value) << step.tab;
        EXPECT_EQ(shown(), step.shown) << step.tab;
        // Bold type moves between tabs 0 and 1 only, so 1 - boldTab is the one that must be plain.
        const int other = 1 - step.boldTab;
        EXPECT_TRUE(w.views().lbTAB[step.boldTab]->font().bold());
        // At 96 dots per inch 9 points are 12 pixels, and 8 points are 10.67, rounded to 11.
        EXPECT_EQ(w.views().lbTAB[step.boldTab]->font().pixelSize(), 12);   // 9 points
        EXPECT_FALSE(w.views().lbTAB[other]->font().bold());
        EXPECT_EQ(w.views().lbTAB[other]->font().pixelSize(), 11);          // 8 points
    }
    EXPECT_EQ(w.views().lbTAB[0]->toolTip(), QStringLiteral("FFT Image Processing"));
    EXPECT_EQ(w.views().lbTAB[1]->toolTip(), QStringLiteral("HTML Documents"));
    EXPECT_EQ(w.views().lbTAB[2]->toolTip(), QStringLiteral("Table of Contents"));
}

TEST_F(Views_, TheBrowserIsMadeOnlyWhenTheDocumentationIsFirstShown)
{
    Form1& w = *form;
    // The start-up asked for the start page but made no browser.
    EXPECT_EQ(browsersMade, 0);
    EXPECT_EQ(documentation().address(), installed("Doc/en/summary.htm"));

    w.lbTAB_Click(1);
    ASSERT_EQ(browsersMade, 1);
    // The whole list is compared: the page asked for at the start is loaded once, when the browser
    // is made.
    EXPECT_EQ(browser()->loaded, QList<QUrl>{installed("Doc/en/summary.htm")});
    EXPECT_EQ(browser()->parentWidget(), w.documentationView());
    w.lbTAB_Click(0);
    w.lbTAB_Click(1);
    EXPECT_EQ(browsersMade, 1);
}

TEST_F(Views_, TocShowsTheStartPageOfTheChosenLanguage)
{
    Form1& w = *form;
    w.lbTAB_Click(1);
    w.options().itmOpt1[1]->trigger();   // Tutorial > Français
    // Moves to another page first, so the start page can be the last one loaded only if it is
    // asked for again.
    documentation().navigate(installed("Lib/tovrin2.html"));
    w.lbTAB_Click(2);
    EXPECT_EQ(browser()->loaded.last(), installed("Doc/fr/sommaire.htm"));
    EXPECT_EQ(w.views().TabValue, 2);
    w.options().itmOpt1[0]->trigger();
    w.lbTAB_Click(2);
    EXPECT_EQ(browser()->loaded.last(), installed("Doc/en/summary.htm"));
}

TEST_F(Views_, TheTutorialTabHidesAnOpenColourSchemeSelector)
{
    Form1& w = *form;
    w.selector().btLUT_Click();
    // Without an open selector the last check would pass for nothing.
    ASSERT_TRUE(w.selector().frLUT->isVisible());
    w.lbTAB_Click(1);
    // The check is made back in the lab, because isVisible() is also false for a child of a hidden
    // parent.
    w.lbTAB_Click(0);
    EXPECT_FALSE(w.selector().frLUT->isVisible());
}

TEST_F(Views_, LoadingAScriptBringsBackTheLab)
{
    Form1& w = *form;
    // The script is loaded from the documentation view, so the switch back has to come from
    // LoadScript itself.
    w.lbTAB_Click(1);
    w.LoadScript(paths.ScriptFolder + QStringLiteral("Lowpass-Demo.ftscr"));
    EXPECT_EQ(w.views().TabValue, 1);
    EXPECT_EQ(shown(), (Shown{true, true, false, false, true, AllSix}));
}
