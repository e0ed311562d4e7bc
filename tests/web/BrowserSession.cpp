/*
 * Drives a real main window and its web view by turning Qt's asynchronous signals into blocking
 * calls. The first call of browser shows the documentation tab and connects the signals that fill
 * console and finished_. Then load clears finished_, navigates and waits for an entry with the
 * page's address, while run waits for a script's value. Both waits pump the event loop through
 * waitUntil, so the signals arrive on the waiting thread.
 */
#include "BrowserSession.h"

#include "app/MainWindow.h"
#include "mainwindow/docview/Views.h"
#include "shell/UserFolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QWebEnginePage>

#include <functional>

namespace {

// Generous: the first page of a run also starts Chromium.
constexpr int LoadTimeoutMs = 30000;

bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < LoadTimeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition met by the last round of events counts even when the
    // time is up.
    return done();
}

} // namespace

QString BuildFolder()
{
    return QFileInfo(QStringLiteral(ORBISK_CLI)).absolutePath() + QLatin1Char('/');
}

BrowserSession::BrowserSession()
    : paths(MakePaths(home_.filePath(QStringLiteral("data")), BuildFolder(), BuildFolder() + QStringLiteral("orbisk")))
{
    SetupUserFolders(paths, fakes.prompts);
    form_ = CreateMainWindow(fakes.services(), paths, QString());
    form_->setPageViewFactory(WebPageView::factory());
    form_->prepare();
    form_->show();
}

BrowserSession::~BrowserSession() = default;

WebPageView& BrowserSession::browser()
{
    if (!form_->views().documentation().browser()) {
        form_->lbTAB_Click(1);
        auto* view = dynamic_cast<WebPageView*>(form_->views().documentation().browser());
        QObject::connect(view->webPage(), &WebPage::consoleMessage, view,
                         [this](QWebEnginePage::JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) {
                             // Indexed by Qt's level value: 0 is info, 1 is warning and 2 is
                             // error.
                             const char* const levels[] = {"info", "warning", "error"};
                             console.append(QStringLiteral("%1 %2:%3 %4").arg(QLatin1String(levels[level]), source)
                                                .arg(line)
                                                .arg(message));
                         });
        QObject::connect(view, &QWebEngineView::loadFinished, view,
                         [this, view](bool ok) { finished_.append({view->url(), ok}); });
    }
    return *dynamic_cast<WebPageView*>(form_->views().documentation().browser());
}

bool BrowserSession::load(const QUrl& address)
{
    browser();
    // Cleared after browser, whose first call may itself start a load, and before navigate; an
    // older entry for the same address would end the wait at once.
    finished_.clear();
    form_->views().documentation().navigate(address);
    return waitForLoad(address);
}

bool BrowserSession::waitForLoad(const QUrl& address)
{
    // The fragment is dropped on both sides, so a wait for page.htm#part accepts a finish reported
    // for page.htm.
    const QUrl page = address.adjusted(QUrl::RemoveFragment);
    const auto arrived = [&] {
        for (const auto& [url, ok] : finished_)
            if (url.adjusted(QUrl::RemoveFragment) == page) return true;
        return false;
    };
    if (!waitUntil(arrived)) return false;
    for (const auto& [url, ok] : finished_)
        if (url.adjusted(QUrl::RemoveFragment) == page) return ok;
    return false;
}

QVariant BrowserSession::run(const QString& script)
{
    QVariant result;
    bool done = false;
    browser().page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    waitUntil([&] { return done; });
    return result;
}
