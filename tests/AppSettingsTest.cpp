// Settings kept between runs, the colour themes and the documentation
// language, through the real window.
#include "engine/ColourSchemes.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/options/OptionsMenu.h"
#include "app/AppSettings.h"
#include "mainwindow/docview/Views.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

constexpr int32_t rgb(int r, int g, int b)
{
    // Red sits in the lowest byte, so rgb(80, 140, 192) is 0xC08C50. QRgb has red and blue the
    // other way round, so a QColor has to be taken apart and packed again before it can be
    // compared.
    return r | (g << 8) | (b << 16);
}

// Asks the palette instead of grabbing pixels, so the result depends neither on painting nor on
// text or borders drawn over the background.
int32_t backgroundOf(const QWidget* w)
{
    const QColor c = w->palette().color(QPalette::Window);
    return rgb(c.red(), c.green(), c.blue());
}

int32_t textOf(const QWidget* w)
{
    const QColor c = w->palette().color(QPalette::WindowText);
    return rgb(c.red(), c.green(), c.blue());
}

// Gives the marks in menu order. Comparing the whole list shows that the expected item is checked
// and also that its neighbours are not.
std::vector<bool> checks(const auto& items)
{
    std::vector<bool> marks;
    for (const QAction* item : items) marks.push_back(item->isChecked());
    return marks;
}

using Settings = WindowFixture;

} // namespace

TEST_F(Settings, FirstStartWritesTheDefaultsAndUsesTheWhiteTheme)
{
    Form1& w = start();
    // The window may write more than these four while starting; their order at the front is what
    // counts.
    ASSERT_GE(fakes.settings.writes.size(), 4);
    EXPECT_EQ(fakes.settings.writes.mid(0, 4),
              (QStringList{QStringLiteral("PATH=/opt/orbisk/orbisk"), QStringLiteral("GUIC=2"), QStringLiteral("FR=0"),
                           QStringLiteral("LUT=0")}));
    EXPECT_EQ(storedSetting(QStringLiteral("GUIC")), QStringLiteral("2"));
    EXPECT_EQ(storedSetting(QStringLiteral("FR")), QStringLiteral("0"));
    EXPECT_EQ(storedSetting(QStringLiteral("LUT")), QStringLiteral("0"));
    // The placement has no default: it stays empty until a window is closed.
    EXPECT_TRUE(storedSetting(QStringLiteral("WNDO")).isEmpty());
    EXPECT_EQ(appSettings().ThemeIndex, 2);
    EXPECT_FALSE(appSettings().French);
    EXPECT_EQ(checks(w.options().itmOpt0), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(checks(w.options().itmOpt1), (std::vector<bool>{true, false}));
    EXPECT_EQ(w.GuiColor[0], rgb(255, 255, 255));
    EXPECT_EQ(w.GuiColor[1], rgb(80, 140, 192));
    EXPECT_EQ(backgroundOf(w.centralWidget()), rgb(255, 255, 255));
    EXPECT_EQ(backgroundOf(w.views().lbTAB[0]), rgb(80, 140, 192));
    EXPECT_EQ(textOf(w.fr1()), rgb(80, 140, 192));
    EXPECT_TRUE(w.fr1()->border());
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(0));
}

TEST_F(Settings, ALaterStartAppliesTheStoredSettingsWithoutRewritingTheDefaults)
{
    storeSetting(QStringLiteral("PATH"), QStringLiteral("/old/orbisk"));
    // The first two words are the position in fifteenths of a pixel: 1500 / 15 = 100 and 3000 / 15
    // = 200, the point expected below.
    storeSetting(QStringLiteral("WNDO"), QStringLiteral("1500 3000 12900 10500 0"));
    storeSetting(QStringLiteral("GUIC"), QStringLiteral("4"));
    storeSetting(QStringLiteral("FR"), QStringLiteral("1"));
    storeSetting(QStringLiteral("LUT"), QStringLiteral("6"));
    Form1& w = start();
    EXPECT_FALSE(w.FirstUse);
    EXPECT_EQ(fakes.prompts.messages.back().title, QStringLiteral("Folder Setup"));   // no greeting
    EXPECT_EQ(w.pos(), QPoint(100, 200));
    EXPECT_EQ(appSettings().ThemeIndex, 4);
    EXPECT_FALSE(w.fr4()->border());
    EXPECT_TRUE(appSettings().French);
    EXPECT_EQ(checks(w.options().itmOpt1), (std::vector<bool>{false, true}));
    EXPECT_EQ(w.cImg1().lutMain(), ColourScheme(6));
    EXPECT_EQ(w.cImg2().lutMain(), ColourScheme(6));
    // Theme and language are written again, the rest is left alone.
    EXPECT_EQ(fakes.settings.writes, (QStringList{QStringLiteral("GUIC=4"), QStringLiteral("FR=1")}));
    // The stored path stays although the program now runs from /opt/orbisk/orbisk; closing the
    // window is what replaces it.
    EXPECT_EQ(storedSetting(QStringLiteral("PATH")), QStringLiteral("/old/orbisk"));
}

TEST_F(Settings, WindowPlacementIsAppliedOnlyFromFiveWords)
{
    const struct {
        const char* placement;
        bool moved;
        bool maximised;
    } cases[] = {
        {"1500 3000 12900 10500 0", true, false},
        {"1500 3000 12900 10500 2", false, true},   // maximised: the screen decides the place
        {"1500 3000 12900 10500", false, false},
        {"1500 3000 12900 10500 0 7", false, false},
        {"", false, false},
        {"1500 3000 12900 10500 99999", false, false},   // no 16-bit state: ignored
    };
    for (const auto& c : cases) {
        // The window of the previous case goes first, so each placement meets a newly made one.
        form.reset();
        storeSetting(QStringLiteral("PATH"), QStringLiteral("/old/orbisk"));
        storeSetting(QStringLiteral("WNDO"), QString::fromLatin1(c.placement));
        // Creating and starting are separate here, so that the position can be noted before the
        // stored placement has a chance to change it.
        Form1& w = create();
        const QPoint before = w.pos();
        w.startUp();
        if (c.moved) {
            EXPECT_EQ(w.pos(), QPoint(100, 200)) << c.placement;
        } else if (!c.maximised) {
            // An ignored placement must leave the window exactly where it was created. The
            // maximised case makes no claim about the position.
            EXPECT_EQ(w.pos(), before) << c.placement;
        }
        EXPECT_EQ(w.isMaximized(), c.maximised) << c.placement;
    }
}

TEST_F(Settings, ClosingStoresThePlacementThenThePathAndTheNextStartReadsItBack)
{
    storeSetting(QStringLiteral("PATH"), QStringLiteral("/old/orbisk"));
    Form1& w = start();
    w.move(40, 60);
    // Drops what the start wrote, so the two entries checked below can come only from closing.
    fakes.settings.writes.clear();
    w.close();
    ASSERT_EQ(fakes.settings.writes.size(), 2);
    EXPECT_TRUE(fakes.settings.writes[0].startsWith(QStringLiteral("WNDO=")));
    // The path of the running program takes the place of the old one.
    EXPECT_EQ(fakes.settings.writes[1], QStringLiteral("PATH=/opt/orbisk/orbisk"));
    const QStringList words = storedSetting(QStringLiteral("WNDO")).split(QLatin1Char(' '));
    ASSERT_EQ(words.size(), 5);
    // The outer frame is stored, times 15: a frame at x = 40 gives 600. The next start divides
    // again and comes back to 40, 60.
    EXPECT_EQ(words[0], QString::number(w.frameGeometry().x() * 15));
    EXPECT_EQ(words[2], QString::number(w.frameGeometry().width() * 15));
    EXPECT_EQ(words[4], QStringLiteral("0"));

    // Destroying the window leaves the store alone, so the second start reads what the first one
    // wrote.
    form.reset();
    Form1& again = start();
    EXPECT_EQ(again.pos(), QPoint(40, 60));
}

TEST_F(Settings, ThemeNumberThatNamesNoThemeGivesTheDefault)
{
    for (const char* stored : {"7", "-1", "99999"}) {
        form.reset();
        // Without this a GUIC=2 left by the previous case would satisfy the check below, even if
        // this start wrote nothing.
        fakes.settings.writes.clear();
        // Five themes exist, numbered 0 to 4, so 7 and -1 fall just outside either end of the list
        // or further, and 99999 does not even fit 16 bits. Each must end as theme 2, in memory and
        // in the store.
        storeSetting(QStringLiteral("PATH"), QStringLiteral("/old/orbisk"));
        storeSetting(QStringLiteral("GUIC"), QString::fromLatin1(stored));
        Form1& w = start();
        EXPECT_EQ(appSettings().ThemeIndex, 2) << stored;
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(fakes.settings.writes.contains(QStringLiteral("GUIC=2"))) << stored;
    }
}

TEST_F(Settings, ThemesRecolourTheWindowAndSwitchTheFrameBorders)
{
    Form1& w = start();
    // Theme 2 is already active after a first start, so it comes last, where choosing it is a real
    // change. Following theme 4, it also shows the borders coming back after they were switched
    // off.
    const struct {
        int index;
        int32_t c0, c1;
        bool borders;
    } themes[] = {
        {0, rgb(151, 190, 223), rgb(48, 108, 160), true},
        {1, rgb(192, 192, 255), rgb(128, 128, 255), true},
        {4, rgb(33, 33, 33), rgb(93, 93, 93), false},
        {2, rgb(255, 255, 255), rgb(80, 140, 192), true},
    };
    for (const auto& t : themes) {
        w.options().itmOpt0[t.index]->trigger();
        EXPECT_EQ(storedSetting(QStringLiteral("GUIC")), QString::number(t.index));
        EXPECT_EQ(appSettings().ThemeIndex, t.index);
        // Choosing one theme has to clear the mark of the one before.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w.options().itmOpt0[i]->isChecked(), i == t.index);
        for (CaptionFrame* frame : {w.fr1(), w.fr2(), w.fr3(), w.fr4(), w.fr5(), w.fr6()}) {
            EXPECT_EQ(frame->border(), t.borders) << t.index;
            EXPECT_EQ(backgroundOf(frame), t.c0);
            EXPECT_EQ(textOf(frame), t.c1);
        }
        EXPECT_EQ(backgroundOf(w.frt1), t.c0);
        // Status line labels use the pair the other way round from the frames: the second colour
        // behind, the first for the text.
        EXPECT_EQ(backgroundOf(w.statusLine().lbSTB[2]), t.c1);
        EXPECT_EQ(textOf(w.statusLine().lbSTB[2]), t.c0);
        EXPECT_EQ(backgroundOf(w.intensity().lbBR1[0]), t.c0);
        EXPECT_EQ(textOf(w.intensity().lbBR1[0]), t.c1);
        EXPECT_EQ(backgroundOf(w.statusLine().stb), t.c1);
        EXPECT_EQ(backgroundOf(w.selector().frLUT), t.c1);
        EXPECT_EQ(textOf(w.histogram().LHIST), t.c0);
        EXPECT_EQ(w.histogram().pbh.backColor(), t.c1);
        EXPECT_EQ(w.pb3().foreColor(), t.c0);
    }
    w.options().itmOpt0[3]->trigger();   // "Light Grey": the platform's button colours
    // These colours depend on the platform, so the expected value is read from the palette instead
    // of being written down.
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(w.GuiColor[0], rgb(face.red(), face.green(), face.blue()));
    EXPECT_TRUE(w.fr2()->border());
}

TEST_F(Settings, ApplyGuiColorsLeavesComputedPanelsAndSourcePanelsAlone)
{
    Form1& w = start();
    // Samples taken before recolouring, because the pictures themselves must survive it.
    const int32_t shown = w.pb2().pixel(10, 10), source = w.pb1().pixel(10, 10);
    w.ApplyGuiColors(rgb(1, 2, 3), rgb(200, 0, 0));
    EXPECT_EQ(w.pb2().pixel(10, 10), shown);   // shows a spectrum: kept
    EXPECT_EQ(w.pb1().pixel(10, 10), source);
    EXPECT_EQ(w.GuiColor[2], rgb(48, 108, 160));   // omitted colours stay
    // Afterwards pb2 no longer counts as showing a spectrum, so the next recolouring fills it with
    // the second colour. Row 2 was not cleared, and its pb5 keeps its own background.
    w.ClearRowTags(2);
    w.ApplyGuiColors(rgb(1, 2, 3), rgb(0, 0, 200), rgb(7, 7, 7));
    EXPECT_EQ(w.pb2().pixel(10, 10), rgb(0, 0, 200));
    // A second point far from the first shows that the fill covers more than one corner.
    EXPECT_EQ(w.pb2().pixel(200, 250), rgb(0, 0, 200));
    EXPECT_NE(w.pb5().backColor(), rgb(0, 0, 200));   // row 2 still shows its spectrum
    EXPECT_EQ(w.pb1().backColor(), 0);
    EXPECT_EQ(w.GuiColor[2], rgb(7, 7, 7));
}

TEST_F(Settings, LanguageChoiceIsStoredAndShowsTheStartPage)
{
    // An installation with the documentation in differently cased folders.
    QTemporaryDir install;
    QDir(install.path()).mkpath(QStringLiteral("Doc/en"));
    QDir(install.path()).mkpath(QStringLiteral("Doc/FR"));
    for (const char* page : {"Doc/en/summary.htm", "Doc/FR/Sommaire.htm"}) {
        QFile file(install.filePath(QString::fromLatin1(page)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<html><body>") + page + "</body></html>");
    }
    // Has to come before start(), because the window looks for the start page while starting.
    paths = MakePaths(home.filePath(QStringLiteral("data")), install.path(), QStringLiteral("/opt/orbisk/orbisk"));
    Form1& w = start();
    DocumentationView& view = w.views().documentation();
    EXPECT_EQ(view.address(), QUrl::fromLocalFile(install.filePath(QStringLiteral("Doc/en/summary.htm"))));
    // The page is chosen at the start although the view is still hidden.
    EXPECT_FALSE(w.documentationView()->isVisible());

    w.options().itmOpt1[1]->trigger();
    EXPECT_EQ(storedSetting(QStringLiteral("FR")), QStringLiteral("1"));
    EXPECT_TRUE(appSettings().French);
    EXPECT_EQ(checks(w.options().itmOpt1), (std::vector<bool>{false, true}));
    EXPECT_EQ(view.address(), QUrl::fromLocalFile(install.filePath(QStringLiteral("Doc/FR/Sommaire.htm"))));

    // The menu action above and this direct call must have the same effect on the store, the marks
    // and the language in use.
    appSettings().itmOpt1_Click(0);
    EXPECT_EQ(storedSetting(QStringLiteral("FR")), QStringLiteral("0"));
    EXPECT_EQ(checks(w.options().itmOpt1), (std::vector<bool>{true, false}));
    EXPECT_FALSE(appSettings().French);
}
