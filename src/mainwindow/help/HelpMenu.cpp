/*
 * Builds the Help menu with its Links submenu and routes each click by index to the desktop, a
 * message or the documentation view. The positions in itm10 and itm10a tie the building code to
 * the switch statements, so a new entry has to be added in both. Web addresses are read from the
 * settings at each click, so a changed value works without rebuilding the menu.
 */
#include "mainwindow/help/HelpMenu.h"

#include "mainwindow/about/AboutBox.h"
#include "mainwindow/docview/Views.h"
#include "platform/Prompts.h"
#include "platform/ShellService.h"
#include "shell/AppInfo.h"
#include "shell/mFFTUTIL.h"
#include "shell/mREGISTRY.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString PaperName = QStringLiteral("Pellam_2007c.pdf");

QString tutorialName(int index)
{
    // The applet links have the indexes 4 to 6, which give tovrin1.html to tovrin3.html.
    return QStringLiteral("tovrin%1.html").arg(index - 3);
}

} // namespace

HelpMenu::HelpMenu(QMainWindow* window, Services services, const AppPaths& paths, Views& views)
    : QObject(window), window_(window), services_(services), paths_(paths), views_(views)
{
    mnu10 = window->menuBar()->addMenu(QStringLiteral("&Help"));
    itm10[0] = mnu10->addAction(QStringLiteral("Contents"));
    itm10[1] = mnu10->addAction(QStringLiteral("Check for Update"));
    QMenu* links = mnu10->addMenu(QStringLiteral("Links"));
    // The submenu's own action takes place 2. It opens Links by itself and, like the separator at
    // 3, gets no handler.
    itm10[2] = links->menuAction();
    itm10[3] = mnu10->addSeparator();
    itm10[4] = mnu10->addAction(QStringLiteral("About"));
    for (int i : {0, 1, 4}) connect(itm10[i], &QAction::triggered, this, [this, i] { itm10_Click(i); });
    buildLinks(links);
}

void HelpMenu::buildLinks(QMenu* links)
{
    const QString captions[] = {QStringLiteral("Kestrami"), ProgrammingCredit, ImagesCredit, QStringLiteral("-"),
                                QStringLiteral("Applet Tovrin1"), QStringLiteral("Applet Tovrin2"),
                                QStringLiteral("Applet Tovrin3"), QStringLiteral("-"), QStringLiteral("JAC Paper"),
                                QStringLiteral("JAC Reference")};
    for (int i = 0; i < 10; ++i) {
        // Separators take up indexes 3 and 7, so the cases in itm10a_Click count them too.
        itm10a[i] = captions[i] == QLatin1String("-") ? links->addSeparator() : links->addAction(captions[i]);
        if (!itm10a[i]->isSeparator()) connect(itm10a[i], &QAction::triggered, this, [this, i] { itm10a_Click(i); });
    }
}

void HelpMenu::itm10_Click(int index)
{
    switch (index) {
    case 0: ShowHelp(); break;
    case 1: OpenURL(services_.shell, addressOf(ProductPage, itm10[1]->text())); break;
    case 4: showAbout(); break;
    default: break;
    }
}

void HelpMenu::itm10a_Click(int index)
{
    // Everything but the paper is shown in the documentation view.
    if (index != 8 && views_.TabValue < 2) views_.lbTAB_Click(1);
    // The view has been switched before any address is looked up, so a link without an address
    // still leaves the documentation showing, with the page it had.
    DocumentationView& view = views_.documentation();
    const auto browse = [&](const char* setting) {
        const QString address = addressOf(setting, itm10a[index]->text());
        // fromUserInput also accepts an address typed without its scheme.
        if (!address.isEmpty()) view.navigate(QUrl::fromUserInput(address));
    };
    switch (index) {
    case 0: browse(MakerPage); break;
    case 1:
    // Items 1 and 2 use CreditPages[0] and CreditPages[1].
    case 2: browse(CreditPages[index - 1]); break;
    case 4:
    case 5:
    case 6: view.navigate(QUrl::fromLocalFile(paths_.LibFolder + tutorialName(index))); break;
    case 8: services_.shell.openFile(paths_.LibFolder + PaperName); break;
    case 9: browse(PaperReference); break;
    default: break;
    }
}

void HelpMenu::ShowHelp()
{
    if (FileExists(HelpFile)) services_.shell.openFile(HelpFile);
    else services_.prompts.messageBox(QStringLiteral("Help file not found:\n") + HelpFile, AppTitle);
}

QString HelpMenu::addressOf(const char* setting, const QString& item)
{
    // Trimming makes a value of spaces alone count as empty.
    const QString address = ReadSetting(services_.settings, OrbiskKey, QString::fromLatin1(setting)).trimmed();
    if (address.isEmpty())
        services_.prompts.messageBox(QStringLiteral("No web address is set for \"%1\".\n\n"
                                                    "Set one as the value \"%2\" of the program's settings.")
                                         .arg(QString(item).remove(QLatin1Char('&')), QLatin1String(setting)),
                                     AppTitle);
    return address;
}

void HelpMenu::showAbout()
{
    // The QPointer becomes null when the box is destroyed, and the next call then makes a new one.
    // The box is centred only when made, so showing it again keeps the place the user gave it.
    if (!about_) {
        about_ = new AboutBox(window_, PathIgnoringCase(paths_.DocFolder, QStringLiteral("pictures/about.jpg")));
        // With the window's centre at (500, 400) and a box of 200 by 100, rect().center() is (99,
        // 49) and the box goes to (401, 351).
        about_->move(window_->frameGeometry().center() - about_->rect().center());
    }
    about_->show();
    // Brings a box that is already open to the front, where show alone would change nothing.
    about_->raise();
}

AboutBox* HelpMenu::frmAbout() const
{
    return about_;
}
