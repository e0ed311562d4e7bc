/*
 * Builds two stacked lines of text fields at the bottom of the window and keeps them placed,
 * coloured and shown together. The lower line holds the position and message fields, the upper one
 * a field per row. An event filter on the lower line shows and hides the upper one, so callers
 * need to switch only stb.
 */
#include "mainwindow/statusline/StatusLine.h"

#include "mainwindow/WidgetColours.h"
#include "mainwindow/WindowFonts.h"

#include <QEvent>
#include <QWidget>

namespace {

constexpr int StatusHeight = StatusLine::LineHeight;

// Makes the line and its fields; the message field is the third.
StatusText* buildLine(QWidget* client, QWidget*& line, std::array<StatusText*, 3>& fields)
{
    line = new QWidget(client);
    line->resize(860, StatusHeight);
    line->setAttribute(Qt::WA_NoMousePropagation);
    setBackground(line, 0xFF8080);
    const int statusLeft[] = {0, 289, 441};
    const int statusWidth[] = {290, 153, 419};
    for (int i = 0; i < 3; ++i) {
        fields[i] = new StatusText(line);
        fields[i]->setGeometry(statusLeft[i], 0, statusWidth[i], 20);
        fields[i]->setFont(windowFont(false));
        fields[i]->setAutoFillBackground(true);
    }
    return fields[2];
}

// The rows' line: two fields side by side, each half of the line.
std::array<StatusText*, 2> buildRowLine(QWidget* client, QWidget*& line)
{
    line = new QWidget(client);
    line->resize(860, StatusHeight);
    line->setAttribute(Qt::WA_NoMousePropagation);
    setBackground(line, 0xFF8080);
    std::array<StatusText*, 2> fields{};
    for (int i = 0; i < 2; ++i) {
        fields[i] = new StatusText(line);
        fields[i]->setGeometry(430 * i, 0, 430, 20);
        fields[i]->setFont(windowFont(false));
        fields[i]->setAutoFillBackground(true);
    }
    return fields;
}

// The rows' line is shown and hidden with the status line.
class FollowsVisibility : public QObject {
public:
    // As the leader's child, the filter is deleted with it, so nobody has to keep a pointer to it.
    FollowsVisibility(QWidget* leader, QWidget* follower) : QObject(leader), follower_(follower)
    {
        leader->installEventFilter(this);
        // isHidden tells the line's own state, so a window not yet on screen doesn't make the
        // follower hidden.
        follower->setVisible(!leader->isHidden());
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent) follower_->show();
        if (event->type() == QEvent::HideToParent) follower_->hide();
        return false;
    }

private:
    QWidget* follower_;
};

} // namespace

// Members are initialised in declaration order: stb, lbSTB and rowLine get their defaults before
// the build functions fill them through references, and lbROW is ready when rowFields_ reads it.
// Reordering the declarations could break this.
StatusLine::StatusLine(QWidget* client)
    : lbROW(buildRowLine(client, rowLine)), messageField_(buildLine(client, stb, lbSTB)),
      rowFields_{StatusField(lbROW[0], QStringLiteral("Row 1: ")), StatusField(lbROW[1], QStringLiteral("Row 2: "))}
{
    new FollowsVisibility(stb, rowLine);
}

void StatusLine::SetStatusText(int field, const QString& text)
{
    StatusText* label = lbSTB.at(field);
    label->setText(text);
    label->repaint();
}

void StatusLine::ShowPositionText(int x, int y, const QString& text)
{
    // The text goes in last, so a percent sign in it isn't taken for a placeholder.
    lbSTB[1]->setText(QStringLiteral("[%1,%2] %3").arg(x).arg(y).arg(text));
}

void StatusLine::setColours(int32_t c0, int32_t c1)
{
    for (StatusText* field : lbSTB) {
        setBackground(field, c1);
        setTextColour(field, c0);
    }
    for (StatusText* field : lbROW) {
        setBackground(field, c1);
        setTextColour(field, c0);
    }
    setBackground(stb, c1);
    setBackground(rowLine, c1);
}

void StatusLine::layout(int clientWidth, int clientHeight)
{
    // With a client 600 high and lines of 19, stb starts at 581 and the row line at 562. stb is
    // placed first because the steps below measure from it.
    stb->setGeometry(0, clientHeight - stb->height(), clientWidth, stb->height());
    lbSTB[2]->resize(stb->width() - lbSTB[2]->x(), lbSTB[2]->height());
    rowLine->setGeometry(0, stb->y() - rowLine->height(), clientWidth, rowLine->height());
    lbROW[0]->resize(clientWidth / 2, lbROW[0]->height());
    // The second field takes the remainder, so an odd width of 861 splits into 430 and 431.
    lbROW[1]->setGeometry(clientWidth / 2, 0, clientWidth - clientWidth / 2, lbROW[1]->height());
}
