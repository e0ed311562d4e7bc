#pragma once
// The about box frmAbout: a white window without a title bar, with our
// picture (a spectrum of a demonstration image, made in the build), the
// program's full name, its version, the credits and "OK". A left press
// without Shift, Ctrl or Alt on the window or one of its labels moves it
// through the window system, as a title bar would.

#include <QWidget>

class QLabel;
class QPushButton;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    // picture: the JPEG file shown at the left; a missing file shows none.
    AboutBox(QWidget* owner, const QString& picture);

    QLabel* picture = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;

signals:
    // The box asked the window manager to move it.
    void moveStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed(QMouseEvent* event);
};
