/*
 * Builds a fixed-size dialog with a picture at the left and texts above an OK button at the right,
 * and lets the user drag it by its surface. The constructor makes the widgets, lays them out and
 * installs the box as event filter on the three text labels. A press on the box itself arrives in
 * mousePressEvent(), one on a text label in eventFilter(), and both go on to pressed(), which
 * decides whether a move starts.
 */
#include "mainwindow/about/AboutBox.h"

#include "shell/AppInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#ifndef ORBISK_VERSION_MAJOR
#error "the build gives the program's version as ORBISK_VERSION_MAJOR, _MINOR and _PATCH"
#endif

namespace {

constexpr int PictureSize = 160;

// The black is set explicitly, so the text stays readable on the white box whatever palette the
// application has.
QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: black"));
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* owner, const QString& pictureFile) : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Closing destroys the box, so it must be created with new, and a pointer to it is dead after
    // OK.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About ") + AppTitle);
    setAutoFillBackground(true);
    // A palette made from one colour uses it as the background and derives the other roles from
    // it.
    setPalette(QPalette(Qt::white));

    picture = new QLabel(this);
    picture->setFixedSize(PictureSize, PictureSize);
    const QPixmap spectrum(pictureFile, "JPG");
    // The proportions are kept: a 320 x 160 picture becomes 160 x 80. When loading fails, the
    // label stays empty but keeps its fixed size, so the texts do not shift.
    if (!spectrum.isNull()) picture->setPixmap(spectrum.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));

    lblTitle = textLabel(AppFullName, this);
    QFont serif(QStringLiteral("serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(19);
    serif.setBold(true);
    lblTitle->setFont(serif);
    lblTitle->setWordWrap(true);
    lblVersion = textLabel(QStringLiteral("Version %1.%2.%3")
                               .arg(ORBISK_VERSION_MAJOR)
                               .arg(ORBISK_VERSION_MINOR)
                               .arg(ORBISK_VERSION_PATCH),
                           this);
    lblDescription = textLabel(QStringLiteral("Programming:  ") + ProgrammingCredit +
                                   QStringLiteral("\r\nImages and Tutorial:  ") + ImagesCredit + QStringLiteral("\r\n"),
                               this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setToolTip(QStringLiteral("Close About Box"));
    cmdOK->setCursor(Qt::PointingHandCursor);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(12);
    text->addWidget(lblDescription);
    text->addStretch();
    text->addWidget(cmdOK, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(text);
    // The height is 160 + 48 = 208: the picture, the two margins of 16 and 16 pixels to spare.
    setFixedSize(620, PictureSize + 48);

    for (QLabel* label : {lblTitle, lblVersion, lblDescription}) label->installEventFilter(this);
}

// Without a title bar, a thin grey edge sets the box off a white window.
void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size. At a
    // width of 620 the shrunk rectangle is 619 wide, and its right edge falls on column 619, the
    // last visible one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AboutBox::mousePressEvent(QMouseEvent* event)
{
    pressed(event);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Taken here, so that the press does not reach the box a second time.
    if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
    pressed(static_cast<QMouseEvent*>(event));
    return true;
}

void AboutBox::pressed(QMouseEvent* event)
{
    setCursor(Qt::SizeAllCursor);
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Any other button, or a held Shift, Ctrl or Alt, starts no move; further modifiers, such as
    // the keypad's, do not matter.
    if (event->button() != Qt::LeftButton || (event->modifiers() & held)) return;
    // The handle is null until the widget has a native window, and only that window can be moved
    // by the system.
    if (windowHandle()) windowHandle()->startSystemMove();
    emit moveStarted();
}
