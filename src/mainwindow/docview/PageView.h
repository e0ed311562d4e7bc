#pragma once
// The embedded browser of the documentation view, as the view sees it: a
// widget that shows one page at a time, owned by the widget it is made in. The program gives the window a
// factory for the real browser (see webview/); without one the view only
// remembers where it was sent.

#include <QUrl>

#include <functional>

class QWidget;

class PageView {
public:
    virtual ~PageView() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& address) = 0;
};

using PageViewFactory = std::function<PageView*(QWidget* parent)>;
