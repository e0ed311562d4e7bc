/*
 * Every page request ends in navigate, which stores the address before it looks for a browser, and
 * setShown loads the stored address into a new browser, so navigating and showing may come in
 * either order.
 */
#include "mainwindow/docview/DocumentationView.h"

#include <QVBoxLayout>
#include <QWidget>

DocumentationView::DocumentationView(QWidget* parent) : frame_(new QWidget(parent))
{
    frame_->move(6, 32);
    auto* layout = new QVBoxLayout(frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_->hide();
}

void DocumentationView::setShown(bool shown)
{
    frame_->setVisible(shown);
    // If the factory returns null, browser_ stays null and the next showing tries again.
    if (!shown || browser_ || !factory_) return;
    browser_ = factory_(frame_);
    if (!browser_) return;
    frame_->layout()->addWidget(browser_->widget());
    if (!address_.isEmpty()) browser_->load(address_);
}

void DocumentationView::navigate(const QUrl& address)
{
    address_ = address;
    if (browser_) browser_->load(address);
}

void DocumentationView::setStartPage(const QString& file)
{
    startPage_ = file;
    showStartPage();
}

void DocumentationView::showStartPage()
{
    navigate(startPage_.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromLocalFile(startPage_));
}
