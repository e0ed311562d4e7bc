#pragma once
// The Help menu mnu10: "Contents" (our HTML help with the desktop's
// handler), "Check for Update" (the product page), the Links submenu and
// "About". Web addresses are settings of the program, empty until someone
// sets them; an item whose address is empty says which setting to set.
// Links other than the paper show their page in the documentation view.

#include "platform/Services.h"
#include "shell/AppPaths.h"

#include <QObject>
#include <QPointer>

#include <array>

class AboutBox;
class QAction;
class QMainWindow;
class QMenu;
class Views;

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // The menu goes to the end of the window's menu bar.
    HelpMenu(QMainWindow* window, Services services, const AppPaths& paths, Views& views);

    QMenu* mnu10 = nullptr;
    std::array<QAction*, 5> itm10{};
    std::array<QAction*, 10> itm10a{};
    // The HTML help that "Contents" opens; it follows the documentation language.
    QString HelpFile;

    void itm10_Click(int index);
    void itm10a_Click(int index);
    // Opens the help start page with the desktop's handler.
    void ShowHelp();
    // The about box while it is open.
    AboutBox* frmAbout() const;

    // The settings that hold the web addresses of the menu.
    static constexpr const char* ProductPage = "ProductPage";
    static constexpr const char* MakerPage = "MakerPage";
    static constexpr const char* CreditPages[2] = {"CreditPage1", "CreditPage2"};
    static constexpr const char* PaperReference = "PaperReference";

private:
    void buildLinks(QMenu* links);
    // The stored address, or empty after telling the user which setting is empty.
    QString addressOf(const char* setting, const QString& item);
    void showAbout();

    QMainWindow* window_;
    const Services services_;
    const AppPaths& paths_;
    Views& views_;
    QPointer<AboutBox> about_;
};
