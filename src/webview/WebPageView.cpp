/*
 * Fits Qt WebEngine to the PageView interface: each view installs its own WebPage when
 * constructed, and factory() hands out a function that makes such views later.
 */
#include "webview/WebPageView.h"

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                       const QString& source)
{
    emit consoleMessage(level, message, line, source);
}

QWebEnginePage* WebPage::createWindow(WebWindowType)
{
    // The engine loads the new window's content into the page returned here.
    return this;
}

// The view is the page's parent and deletes it, so page_ needs no delete.
WebPageView::WebPageView(QWidget* parent) : QWebEngineView(parent), page_(new WebPage(this))
{
    setPage(page_);
}

PageViewFactory WebPageView::factory()
{
    return [](QWidget* parent) -> PageView* { return new WebPageView(parent); };
}
