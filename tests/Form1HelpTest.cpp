// The Help menu and the about box through the real window: the menu's place
// and items, the links shown in the documentation view or opened by the
// desktop, the message for an address that is not set, Contents, and the
// about box with its texts, picture, OK and the drag by a left press.
#include "support/FakePageView.h"
#include "support/WindowFixture.h"

#include "mainwindow/about/AboutBox.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/help/HelpMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fixture with short ways to the two parts these tests compare: the menu whose items they trigger
// and the view where a linked page lands. The window, its paths and the fakes that record messages
// and desktop openings come from the base fixture.
class Help : public StartedWindowFixture {
protected:
    HelpMenu& help() { return form->help(); }
    DocumentationView& documentation() { return form->views().documentation(); }
    // Writes a divider as "-", so one list comparison checks texts, order and the places of the
    // dividers together.
    QStringList captions(const QList<QAction*>& items) const
    {
        QStringList list;
        for (QAction* item : items) list << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return list;
    }
};

} // namespace

TEST_F(Help, TheMenuFollowsTheOptionsMenuWithItsItemsAndLinks)
{
    const QList<QAction*> bar = form->menuBar()->actions();
    // A Help menu absent from the bar gives index -1, which cannot equal the right side, as that
    // is 0 or more.
    EXPECT_EQ(bar.indexOf(help().mnu10->menuAction()), bar.indexOf(form->options().mnuOpt->menuAction()) + 1);
    EXPECT_EQ(help().mnu10->title(), QStringLiteral("&Help"));
    EXPECT_EQ(captions(help().mnu10->actions()),
              (QStringList{"Contents", "Check for Update", "Links", "-", "About"}));
    // The submenu must hold the very actions of itm10a in the same order. Dividers take up places
    // too, 3 and 7, which is why the paper is itm10a[8] and the reference itm10a[9] in the tests
    // below.
    EXPECT_EQ(help().itm10[2]->menu()->actions(), QList<QAction*>(help().itm10a.begin(), help().itm10a.end()));
    EXPECT_EQ(captions(help().itm10[2]->menu()->actions()),
              (QStringList{"Kestrami", "Orbisk developers", "Lav Varshney and NASA (photographs)", "-",
                           "Applet Tovrin1", "Applet Tovrin2", "Applet Tovrin3", "-", "JAC Paper", "JAC Reference"}));
}

TEST_F(Help, LinksShowTheirPageInTheDocumentationView)
{
    // The window is already running, so these values must take effect at the next click without a
    // restart.
    storeSetting(QStringLiteral("MakerPage"), QStringLiteral("https://maker.example/"));
    storeSetting(QStringLiteral("CreditPage1"), QStringLiteral("https://one.example/"));
    storeSetting(QStringLiteral("CreditPage2"), QStringLiteral("two.example"));
    storeSetting(QStringLiteral("PaperReference"), QStringLiteral("https://paper.example/ref"));
    const struct {
        int index;
        QUrl shown;
    } links[] = {
        {0, QUrl(QStringLiteral("https://maker.example/"))},
        {1, QUrl(QStringLiteral("https://one.example/"))},
        {2, QUrl(QStringLiteral("http://two.example"))},
        {4, QUrl::fromLocalFile(paths.LibFolder + QStringLiteral("tovrin1.html"))},
        {5, QUrl::fromLocalFile(paths.LibFolder + QStringLiteral("tovrin2.html"))},
        {6, QUrl::fromLocalFile(paths.LibFolder + QStringLiteral("tovrin3.html"))},
        {9, QUrl(QStringLiteral("https://paper.example/ref"))},
    };
    for (const auto& link : links) {
        // Going to another tab first makes the later TabValue of 2 the work of this link, not a
        // remainder of the round before.
        form->lbTAB_Click(0);
        help().itm10a[link.index]->trigger();
        EXPECT_EQ(form->views().TabValue, 2) << link.index;
        EXPECT_TRUE(form->documentationView()->isVisible()) << link.index;
        EXPECT_EQ(documentation().address(), link.shown) << link.index;
        // The address shows what the view holds, the fake's list what its browser was really told
        // to load. The cast is unchecked and needs the fixture to supply a FakePageView.
        EXPECT_EQ(static_cast<FakePageView*>(documentation().browser())->loaded.last(), link.shown) << link.index;
    }
    EXPECT_TRUE(fakes.prompts.messages.empty());
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
}

TEST_F(Help, ThePaperOpensWithTheDesktopWithoutSwitchingTheView)
{
    // Kept for comparison, since opening the paper must leave the documentation's address as it
    // was, stay on the starting tab and create no browser.
    const QUrl before = documentation().address();
    help().itm10a[8]->trigger();
    EXPECT_EQ(fakes.shell.opened, QStringList{paths.LibFolder + QStringLiteral("Pellam_2007c.pdf")});
    EXPECT_EQ(form->views().TabValue, 1);
    EXPECT_TRUE(form->frt1->isVisible());
    EXPECT_EQ(documentation().address(), before);
    EXPECT_EQ(browsersMade, 0);
}

TEST_F(Help, AnItemWithoutAnAddressNamesTheSettingToSet)
{
    // Each row pairs an item with the setting its address comes from and the caption the user
    // sees. No setting is stored beforehand, so each click has to end in a message.
    const struct {
        QAction* item;
        const char* setting;
        const char* caption;
    } items[] = {
        {help().itm10[1], "ProductPage", "Check for Update"},
        {help().itm10a[0], "MakerPage", "Kestrami"},
        {help().itm10a[1], "CreditPage1", "Orbisk developers"},
        {help().itm10a[2], "CreditPage2", "Lav Varshney and NASA (photographs)"},
        {help().itm10a[9], "PaperReference", "JAC Reference"},
    };
    const QUrl before = documentation().address();
    for (const auto& item : items) {
        // Clearing per round lets the count of one speak for this item alone, and the assertion
        // stops the test before an empty list is indexed.
        fakes.prompts.messages.clear();
        item.item->trigger();
        ASSERT_EQ(fakes.prompts.messages.size(), 1u) << item.setting;
        const QString text = fakes.prompts.messages[0].text;
        // The quotation marks are part of the searched text, so a longer name that merely contains
        // the setting or caption does not pass.
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(item.setting)))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(QLatin1String(item.caption)))) << qPrintable(text);
        EXPECT_EQ(documentation().address(), before) << item.setting;
    }
    EXPECT_TRUE(fakes.shell.opened.isEmpty());

    // The blanks around the address must be trimmed before it is opened. Unlike the links, this
    // item hands its address to the desktop.
    storeSetting(QStringLiteral("ProductPage"), QStringLiteral(" https://orbisk.example/update "));
    fakes.prompts.messages.clear();
    help().itm10[1]->trigger();
    EXPECT_EQ(fakes.shell.opened, QStringList{QStringLiteral("https://orbisk.example/update")});
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

TEST_F(Help, ContentsOpensTheHtmlHelpOfTheChosenLanguage)
{
    // Help is opened twice, once by the menu item and once by calling ShowHelp directly after a
    // language change, so the second opening must pick up the new language.
    help().itm10[0]->trigger();
    form->options().itmOpt1[1]->trigger();
    form->ShowHelp();
    ASSERT_EQ(fakes.shell.opened.size(), 2);
    // Canonical paths are compared so that a different spelling of the same place, such as one
    // with "..", does not matter.
    EXPECT_EQ(QFileInfo(fakes.shell.opened[0]).canonicalFilePath(),
              QFileInfo(paths.InstallFolder + QStringLiteral("Doc/en/summary.htm")).canonicalFilePath());
    EXPECT_EQ(QFileInfo(fakes.shell.opened[1]).canonicalFilePath(),
              QFileInfo(paths.InstallFolder + QStringLiteral("Doc/fr/sommaire.htm")).canonicalFilePath());
    EXPECT_EQ(form->help().HelpFile, fakes.shell.opened[1]);
    EXPECT_EQ(form->views().TabValue, 1);
}

namespace {

// The about box of a window installed as the build lays it out, where its
// picture is.
class About : public WindowFixture {
protected:
    // The paths have to be replaced before start(), because the window is built from them. The
    // data folder stays under the fixture's home while the program files come from the build
    // folder.
    void SetUp() override
    {
        const QString build = QFileInfo(QStringLiteral(ORBISK_CLI)).absolutePath();
        paths = MakePaths(home.filePath(QStringLiteral("data")), build, build + QStringLiteral("/orbisk"));
        start();
        form->help().itm10[4]->trigger();
        box = form->help().frmAbout();
    }
    // Borrowed, not owned: closing the box destroys it, and this pointer is stale from then on.
    AboutBox* box = nullptr;
};

} // namespace

TEST_F(About, ShowsTheNameVersionCreditsAndPictureOnWhite)
{
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->parentWidget(), form.get());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Orbisk"));
    EXPECT_EQ(box->lblVersion->text(), QStringLiteral("Version " ORBISK_VERSION));
    EXPECT_EQ(box->lblDescription->text(),
              QStringLiteral("Programming:  Orbisk developers\r\n"
                             "Images and Tutorial:  Lav Varshney and NASA (photographs)\r\n"));
    EXPECT_TRUE(box->lblTitle->font().bold());
    // The style hint is tested instead of a family name, since the font actually found differs
    // between machines.
    EXPECT_EQ(box->lblTitle->font().styleHint(), QFont::Serif);
    EXPECT_EQ(box->cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->cmdOK->toolTip(), QStringLiteral("Close About Box"));
    ASSERT_FALSE(box->picture->pixmap().isNull());
    // The picture is a spectrum: bright at its centre, darker at its corner.
    const QImage picture = box->picture->pixmap().toImage();
    EXPECT_GT(qGray(picture.pixel(picture.width() / 2, picture.height() / 2)), qGray(picture.pixel(2, 2)));
    const QImage shot = box->grab().toImage();
    // A point near the top right corner, clear of the contents, stands for the background. grab()
    // renders the widget itself, so windows lying over it do not matter.
    EXPECT_EQ(shot.pixelColor(shot.width() - 4, 4), QColor(Qt::white));

    // About again while it is open brings the same box forward.
    form->help().itm10[4]->trigger();
    EXPECT_EQ(form->help().frmAbout(), box);
}

TEST_F(About, OkClosesTheBox)
{
    // A QPointer turns null when its object is destroyed, which the plain pointer in the fixture
    // would not show.
    QPointer<AboutBox> open = box;
    QTest::mouseClick(box->cmdOK, Qt::LeftButton);
    // Deferred deletion waits for an event loop, and none is running here, so the pending event is
    // delivered by hand. Without this the box would still exist at the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(form->help().frmAbout(), nullptr);
}

TEST_F(About, ALeftPressWithoutModifiersMovesTheBox)
{
    // Counting the signal shows that a move was begun without depending on the window system to
    // carry it out.
    QSignalSpy moves(box, &AboutBox::moveStarted);
    // Shift, Ctrl, Alt and the right button must each prevent the move. A plain left press must
    // start it from the box and from its three labels alike, so the labels may not swallow the
    // press.
    const struct {
        QWidget* target;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool moves;
    } presses[] = {
        {box, Qt::LeftButton, Qt::ShiftModifier, false},
        {box->lblTitle, Qt::LeftButton, Qt::ControlModifier, false},
        {box->lblDescription, Qt::LeftButton, Qt::AltModifier, false},
        {box, Qt::RightButton, Qt::NoModifier, false},
        {box, Qt::LeftButton, Qt::NoModifier, true},
        {box->lblVersion, Qt::LeftButton, Qt::NoModifier, true},
        {box->lblTitle, Qt::LeftButton, Qt::NoModifier, true},
        {box->lblDescription, Qt::LeftButton, Qt::NoModifier, true},
    };
    for (const auto& press : presses) {
        moves.clear();
        QTest::mousePress(press.target, press.button, press.modifiers, QPoint(5, 5));
        // Releasing ends the press before the next round, and the count below also shows that the
        // release sends no second signal.
        QTest::mouseRelease(press.target, press.button, press.modifiers, QPoint(5, 5));
        EXPECT_EQ(moves.size(), press.moves ? 1 : 0) << press.target->objectName().toStdString() << press.button;
        EXPECT_EQ(box->cursor().shape(), Qt::SizeAllCursor);
    }
}
