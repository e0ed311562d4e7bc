/*
 * Counts the low-byte value of each pixel of a picture and draws the counts as 256 vertical bars
 * on pbh, which pbhView displays. getHistogram drives the run: it counts into Histo, rescales
 * Histo in place, has DrawHistogram paint the bars and then shows the box. From then on Histo
 * holds percentages, not counts.
 */
#include "mainwindow/histogram/HistogramBox.h"

#include "engine/NumericRules.h"
#include "mainwindow/ChildDrag.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/WidgetColours.h"
#include "mainwindow/WindowFonts.h"
#include "platform/PanelWidget.h"

#include <QLabel>

HistogramBox::HistogramBox(QWidget* lab, QWidget* window)
{
    pbhView = new PanelWidget(pbh, false, lab);
    pbhView->move(490, 389);
    pbhView->hide();
    LHIST = new QLabel(pbhView);
    LHIST->setGeometry(4, 2, 200, 14);
    LHIST->setFont(windowFont(false));
    lbHIS = new ClickLabel(QStringLiteral("[x]"), pbhView);
    lbHIS->setGeometry(pbh.width() - 20, 2, 18, 14);
    lbHIS->setToolTip(QStringLiteral("Close Histogram"));
    lbHIS->setCursor(Qt::PointingHandCursor);
    new ChildDrag(pbhView, pbhView);
    QObject::connect(pbhView, &PanelWidget::moved, pbhView,
                     [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) { pbh_MouseMove(pixel); });
    QObject::connect(pbhView, &PanelWidget::released, window, [window] { window->unsetCursor(); });
    QObject::connect(lbHIS, &ClickLabel::released, pbhView, &QWidget::hide);
}

void HistogramBox::getHistogram(const PictureSurface& source)
{
    Histo.assign(257, 0);
    // The limits start crossed over so that the first pixel sets both: a first value of 90 gives
    // the range 90 to 90.
    GrayMin = 255;
    GrayMax = 0;
    int32_t peak = 0;
    const int right = numeric::toInteger(source.width() - 1), bottom = numeric::toInteger(source.height() - 1);
    for (int x = 0; x <= right; ++x)
        for (int y = 0; y <= bottom; ++y) {
            int16_t g = getGray(source.pixel(x, y));
            if (g < 0) g = 0;
            if (g > 255) g = 255;
            if (g < GrayMin) GrayMin = g;
            if (g > GrayMax) GrayMax = g;
            Histo[g] += 1;
            if (Histo[g] > peak) peak = Histo[g];
        }
    LHIST->setText(QStringLiteral("grayrange: %1 to %2").arg(GrayMin).arg(GrayMax));
    LHIST->repaint();
    // The highest bar becomes 100: with a peak of 400, a count of 100 gives 10000 / 400 = 25.
    for (int g = 0; g <= 255; ++g) Histo[g] = numeric::toLong(double(Histo[g] * 100) / peak);
    DrawHistogram();
    pbhView->show();
    pbhView->raise();
}

void HistogramBox::DrawHistogram()
{
    pbh.clear();
    const int h = pbh.height();
    // Row 0 is the top, so bars grow upwards from row 101: a value of 25 ends at 102 - 25 - 1 =
    // 76, and the largest, 100, ends at row 1, still inside the picture.
    for (int g = 0; g <= 255; ++g) pbh.drawLine(g, h - 1, g, h - Histo[g] - 1, ForeColor);
    pbh.refresh();
}

void HistogramBox::pbh_MouseMove(QPointF pixel)
{
    const float x = static_cast<float>(pixel.x()), y = static_cast<float>(pixel.y());
    // y counts downwards from the top, so it is taken from the height: y = 52 reads as 102 - 52 =
    // 50 percent.
    pbh.toolTip = QString::fromStdString(numeric::shortestText(x) + " , " +
                                         numeric::shortestText(static_cast<float>(pbh.height()) - y) + "%");
}

void HistogramBox::showOver(const PictureSurface& panel, const QWidget& frame)
{
    getHistogram(panel);
    // The frame's position is relative to its own parent while move() works in lab's coordinates,
    // so the two must agree for the box to land on the frame.
    pbhView->move(frame.x() + 8, frame.y() + 16);
}

void HistogramBox::setColours(int32_t c0, int32_t c1)
{
    pbh.setBackColor(c1);
    pbh.refresh();
    setTextColour(LHIST, c0);
    setTextColour(lbHIS, c0);
}
