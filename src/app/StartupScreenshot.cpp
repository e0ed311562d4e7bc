/*
 * A 250 ms timer drives the work: until the window is visible, ticks close modal dialogs; once it
 * is ready, the second such tick takes the picture, and later ticks close first the dialog, then
 * the window. The timer also fires inside a dialog's own event loop, so a message that blocks the
 * start-up cannot stall it.
 */
#include "app/StartupScreenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

std::unique_ptr<StartupScreenshot> StartupScreenshot::fromEnvironment()
{
    const QString file = qEnvironmentVariable("ORBISK_SCREENSHOT");
    if (file.isEmpty()) return nullptr;
    return std::make_unique<StartupScreenshot>(file);
}

StartupScreenshot::StartupScreenshot(QString file) : file_(std::move(file))
{
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, &StartupScreenshot::poll);
    timer_.start();
}

void StartupScreenshot::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    const bool windowUp = window_ && window_->isVisible();
    if (taken_) {
        if (modal) modal->close();
        else if (finished_ && window_) {
            timer_.stop();
            window_->close();
        }
        return;
    }
    if (!windowUp) {
        if (modal) modal->close();
        return;
    }
    // A dialog over the visible window counts as ready before startUpFinished(), since the
    // start-up may be waiting for its answer.
    if (!modal && !finished_) return;
    // One more round, so that everything on screen has been painted.
    if (++settled_ < 2) return;
    take(modal);
}

void StartupScreenshot::take(QWidget* modal)
{
    // Set before saving, so a failed write still lets the program close.
    taken_ = true;
    QRect area = window_->frameGeometry();
    if (modal) area = area.united(modal->frameGeometry());
    QScreen* screen = window_->screen();
    area = area.intersected(screen->geometry());
    QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (shot.isNull()) shot = window_->grab();
    if (shot.save(file_, "PNG")) std::printf("%s\n", qPrintable(file_));
    else std::fprintf(stderr, "orbisk: cannot write %s\n", qPrintable(file_));
    std::fflush(stdout);
}
