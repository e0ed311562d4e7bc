#pragma once
// The documentation view's browser: Qt WebEngine, so that the tutorial pages
// run their scripts as in a user's own browser. Pages opening a new window
// open in this one. The page reports its console messages, which the tests
// of the pages read.

#include "mainwindow/docview/PageView.h"

#include <QWebEnginePage>
#include <QWebEngineView>

class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

signals:
    void consoleMessage(QWebEnginePage::JavaScriptConsoleMessageLevel level, const QString& message, int line,
                        const QString& source);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

class WebPageView : public QWebEngineView, public PageView {
    Q_OBJECT
public:
    explicit WebPageView(QWidget* parent);

    QWidget* widget() override { return this; }
    void load(const QUrl& address) override { QWebEngineView::load(address); }
    WebPage* webPage() const { return page_; }

    // What the window is given to make its browser on first use.
    static PageViewFactory factory();

private:
    WebPage* page_;
};
