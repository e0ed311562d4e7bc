#pragma once
// A stand-in for the documentation view's browser in the window tests: it
// records the pages it is sent to, so the tests need no web engine.

#include "mainwindow/docview/PageView.h"

#include <QList>
#include <QWidget>

class FakePageView : public QWidget, public PageView {
public:
    explicit FakePageView(QWidget* parent) : QWidget(parent) {}
    QWidget* widget() override { return this; }
    void load(const QUrl& address) override { loaded.append(address); }
    QList<QUrl> loaded;

    // Counts the browsers made, for the test of the lazy start.
    static PageViewFactory factory(int* made)
    {
        return [made](QWidget* parent) -> PageView* {
            ++*made;
            return new FakePageView(parent);
        };
    }
};
