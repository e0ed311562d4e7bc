#include "mainwindow/Cursors.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A 21 x 21 cross hair, white under black so that it shows on any picture,
// with its hot spot in the middle and a mark drawn around it.
template <typename Mark> QCursor crossCursor(Mark mark)
{
    QPixmap pixmap(21, 21);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int offset : {1, 0}) {
        painter.setPen(offset ? Qt::white : Qt::black);
        painter.drawLine(10 + offset, 0, 10 + offset, 20);
        painter.drawLine(0, 10 + offset, 20, 10 + offset);
        mark(painter, offset);
    }
    return QCursor(pixmap, 10, 10);
}

// A pencil pointing down to the left, its tip the hot spot: white under
// black like the cross hairs.
QCursor pencilCursor()
{
    QPixmap pixmap(21, 21);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QPolygon outline({QPoint(1, 19), QPoint(3, 13), QPoint(15, 1), QPoint(19, 5), QPoint(7, 17)});
    for (int offset : {1, 0}) {
        painter.setPen(offset ? Qt::white : Qt::black);
        painter.setBrush(offset ? Qt::white : Qt::transparent);
        painter.drawPolygon(outline.translated(offset, offset));
        painter.drawLine(3 + offset, 13 + offset, 7 + offset, 17 + offset);
        painter.drawLine(12 + offset, 4 + offset, 16 + offset, 8 + offset);
    }
    return QCursor(pixmap, 1, 19);
}

} // namespace

QCursor cursors(int image)
{
    switch (image) {
    case 4: return crossCursor([](QPainter& p, int offset) { p.drawRect(5 + offset, 5 + offset, 10, 10); });
    case 5: return crossCursor([](QPainter& p, int offset) { p.drawEllipse(4 + offset, 4 + offset, 12, 12); });
    case 15: return QCursor(Qt::SizeAllCursor);
    case 99: return pencilCursor();
    default: return QCursor(Qt::ArrowCursor);
    }
}
