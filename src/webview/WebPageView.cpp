#include "webview/WebPageView.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                       const QString& source)
{
    emit consoleMessage(level, message, line, source);
}

QWebEnginePage* WebPage::createWindow(WebWindowType)
{
    return this;
}

WebPageView::WebPageView(QWidget* parent) : QWebEngineView(parent), page_(new WebPage(this))
{
    setPage(page_);
}

PageViewFactory WebPageView::factory()
{
    return [](QWidget* parent) -> PageView* { return new WebPageView(parent); };
}

void PrepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}
