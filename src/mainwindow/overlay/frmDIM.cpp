/*
 * Covers the screen with a black window, cuts the lit hole out of it and runs its fades from one
 * timer. Closing takes two passes: closeEvent refuses the first request and starts the fade-out,
 * and the tick that brings alpha below 1 calls close() again, which is then accepted and gives the
 * main window its light back. alpha therefore decides whether a close request is final.
 */
#include "mainwindow/overlay/frmDIM.h"

#include "mainwindow/ClickLabel.h"
#include "mainwindow/Form1.h"
#include "mainwindow/WidgetColours.h"
#include "mainwindow/WindowFonts.h"
#include "mainwindow/keyboard/KeyCodes.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t PanelColour = 0x303030;
constexpr int32_t CaptionColour = 0xC0C0C0;

// At 10 ms a tick, fading in takes 13 ticks (13 x 20 = 260, past 255) and fading out 7 (255 - 7 x
// 40 = -25).
constexpr int FadeInStep = 20;
constexpr int FadeOutStep = -40;

} // namespace

// hole_ refers to the caller's rectangle, which must outlive this window; later changes to it are
// seen at the next Form_Resize. Qt::Window makes this a window of its own although it has a
// parent.
frmDIM::frmDIM(Form1& owner, const QRect& hole)
    : QWidget(&owner, Qt::Window | Qt::FramelessWindowHint), owner_(owner), hole_(hole)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setBackground(this, Black);
    // Invisible until the first tick of the fade.
    setOpacity(0);
    QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    // Form_Resize needs the menu panel, which is built just after this. Qt holds back the resize
    // event of a hidden widget until it is shown, so the panel exists by then.
    setGeometry(screen->geometry());
    buildMenuPanel();

    mode = 1;
    alpha = 0;
    step = FadeInStep;
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
    fr->show();
    setCursor(Qt::ArrowCursor);
}

void frmDIM::buildMenuPanel()
{
    fr = new QWidget(this);
    setBackground(fr, PanelColour);
    const char* const captions[] = {"Scripts", "Options", "Help", "[x]"};
    const char* const tips[] = {"Scripts Menu", "Options Menu", "Help Menu", "Light On"};
    const int widths[] = {52, 54, 40, 26};
    // left adds up the widths: the labels start at 0, 52, 106 and 146, and the panel ends up 172
    // wide.
    int left = 0;
    for (int index = 0; index < 4; ++index) {
        lb[index] = new ClickLabel(QString::fromLatin1(captions[index]), fr);
        lb[index]->setGeometry(left, 0, widths[index], 16);
        left += widths[index];
        lb[index]->setAlignment(Qt::AlignCenter);
        lb[index]->setFont(windowFont(false));
        lb[index]->setColours(PanelColour, CaptionColour);
        lb[index]->setToolTip(QString::fromLatin1(tips[index]));
        lb[index]->setCursor(Qt::PointingHandCursor);
        connect(lb[index], &ClickLabel::released, this, [this, index](Qt::MouseButton button) {
            if (button == Qt::LeftButton) lb_Click(index);
        });
    }
    fr->resize(left, 16);
}

void frmDIM::setOpacity(int value)
{
    opacity_ = value;
    setWindowOpacity(value / 255.0);
}

void frmDIM::Timer1_Timer()
{
    alpha += step;
    // alpha may pass either end, as with 260 or -25, so only the applied opacity is clamped.
    setOpacity(std::clamp(alpha, 0, 255));
    if (alpha >= 255) Timer1.stop();
    // The first tick already raises alpha to 20, so this is reached only when fading out.
    // closeEvent accepts the call because alpha is below 1.
    if (alpha < 1) {
        Timer1.stop();
        close();
    }
}

void frmDIM::Form_Resize()
{
    if (isMinimized()) return;
    // The hole is in screen pixels and the mask in the overlay's own. The part cut out shows the
    // main window and lets mouse clicks through to it.
    const QRect hole(mapFromGlobal(hole_.topLeft()), hole_.size());
    setMask(QRegion(rect()).subtracted(QRegion(hole)));
    // The panel's top lies two panel heights above the hole: 32 pixels for a height of 16, which
    // leaves a gap of 16.
    fr->move(hole.left(), hole.top() - 2 * fr->height());
}

void frmDIM::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDIM::closeEvent(QCloseEvent* event)
{
    // This also holds before the first tick, when alpha is still 0: such a request closes at once
    // without a fade.
    if (alpha < 1) {
        owner_.LightOn();
        event->accept();
        return;
    }
    // A close request fades out from full opacity; the last tick closes again.
    event->ignore();
    // A request in the middle of either fade starts again from 255 too.
    mode = 2;
    alpha = 255;
    step = FadeOutStep;
    Timer1.start();
}

void frmDIM::keyPressEvent(QKeyEvent* event)
{
    const int character = characterOf(*event);
    if (QChar(character).toUpper() == QLatin1Char('L')) close();
    // Only these three characters are passed on, and r only in lower case.
    if (character == 'r' || character == ' ' || character == '\r') owner_.remoteKeyPress(character);
}

void frmDIM::keyReleaseEvent(QKeyEvent* event)
{
    // Releases made by key repeat are dropped, so a held modifier is reported once, when it is
    // really let go.
    if (event->isAutoRepeat()) return;
    const int key = keyCodeOf(event->key());
    if (key == KeyCode::Shift || key == KeyCode::Control || key == KeyCode::Alt)
        owner_.remoteKeyUp(key, shiftStateOf(*event));
}

void frmDIM::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A left click on the black turns the light on only while the panel is hidden; the
        // pointing hand set below shows when that is so.
        if (fr->isHidden()) close();
    } else if (event->button() == Qt::RightButton) {
        fr->setHidden(!fr->isHidden());
        setCursor(fr->isHidden() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void frmDIM::lb_Click(int index)
{
    // Indexes 0 to 2 are passed on as they are, so the label order must match the menus in
    // ShowRemotePopup.
    if (index == 3) close();
    else owner_.ShowRemotePopup(index);
}
