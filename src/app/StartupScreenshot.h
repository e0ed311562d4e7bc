#pragma once
// A picture of the started program for the README and for checks: with the
// environment variable ORBISK_SCREENSHOT naming a PNG file, the program
// waits until its window has finished starting (with any message it shows
// at the end of the start-up in front of it), writes the screen area of the
// window and that message to the file, answers the message and closes, so
// that the settings are stored as at any closing. Messages shown before the
// window appears are answered with their default button.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class StartupScreenshot : public QObject {
public:
    // Armed when ORBISK_SCREENSHOT is set; nothing otherwise.
    static std::unique_ptr<StartupScreenshot> fromEnvironment();

    explicit StartupScreenshot(QString file);
    void watch(QWidget* window) { window_ = window; }
    void startUpFinished() { finished_ = true; }

private:
    void poll();
    void take(QWidget* modal);

    QString file_;
    QTimer timer_;
    QPointer<QWidget> window_;
    bool finished_ = false;
    bool taken_ = false;
    int settled_ = 0;
};
