#pragma once
// The documentation view `ie5`: a frame in place of the panels that holds
// the embedded browser. The browser is made only when the frame is first
// shown, so that a start that never opens the view pays nothing for it;
// until then the view remembers the page it should show.

#include "mainwindow/docview/PageView.h"

#include <QString>
#include <QUrl>

class QWidget;

class DocumentationView {
public:
    explicit DocumentationView(QWidget* parent);

    // The frame: placed and sized by the window's layout.
    QWidget* frame() const { return frame_; }
    void setFactory(PageViewFactory factory) { factory_ = std::move(factory); }

    // Shows or hides the frame; the first showing makes the browser.
    void setShown(bool shown);
    // Sends the browser to an address (a web page or a local file).
    void navigate(const QUrl& address);
    // The start page of the current language; an empty name clears the view.
    void setStartPage(const QString& file);
    void showStartPage();

    // The page last asked for, shown or waiting for the browser.
    QUrl address() const { return address_; }
    // The browser, once made.
    PageView* browser() const { return browser_; }

private:
    QWidget* frame_;
    PageViewFactory factory_;
    PageView* browser_ = nullptr;   // a child of the frame
    QUrl address_;
    QString startPage_;
};
