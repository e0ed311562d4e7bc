#pragma once
// The main window with the real documentation browser, installed as the
// build lays it out (pages, their pictures, the tutorial pages), and the
// helpers to load a page in it and read it back: whether it loaded, what
// its scripts said on the console, and the results of scripts run in it.

#include "mainwindow/Form1.h"
#include "shell/AppPaths.h"
#include "support/FakeServices.h"
#include "webview/WebPageView.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <utility>

class BrowserSession {
public:
    BrowserSession();
    ~BrowserSession();

    Form1& form() { return *form_; }
    // The browser, made by showing the documentation view.
    WebPageView& browser();
    // Sends the documentation view to the address and waits for the page;
    // false when it did not load.
    bool load(const QUrl& address);
    // Waits until the page at the address has finished loading; false when
    // it failed or did not come.
    bool waitForLoad(const QUrl& address);
    // Runs a script in the page and returns its value.
    QVariant run(const QString& script);

private:
    QTemporaryDir home_;

public:
    // Console messages of the pages, "level source:line message".
    QStringList console;
    FakeServices fakes;
    AppPaths paths;

private:
    std::unique_ptr<Form1> form_;
    QList<std::pair<QUrl, bool>> finished_;   // pages loaded, and whether they loaded well
};

// The build's installation folder, where the program finds Doc/ and Lib/.
QString BuildFolder();
