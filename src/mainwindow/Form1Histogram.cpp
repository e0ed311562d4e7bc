// The grey-level histogram of a panel, shown as a bar chart in the floating
// box pbh: one column per grey level, bars in percent of the highest count.
#include "mainwindow/Form1.h"

#include "engine/NumericRules.h"
#include "mainwindow/ChildDrag.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/WindowFonts.h"
#include "platform/PanelWidget.h"

#include <QLabel>

// Counting, scaling and drawing are separate steps that share Histo: getHistogram fills it with
// counts, turns these into percent, and calls DrawHistogram before it shows the box. The box must
// have been built first, because getHistogram writes to LHIST and shows pbhView. DrawHistogram
// reads Histo only, so it can repeat the chart without the picture.
void Form1::buildHistogramBox()
{
    pbhView = new PanelWidget(pbh, false, frt1);
    pbhView->move(490, 389);
    pbhView->hide();
    LHIST = new QLabel(pbhView);
    LHIST->setGeometry(4, 2, 200, 14);
    LHIST->setFont(windowFont(false));
    lbHIS = new ClickLabel(QStringLiteral("[x]"), pbhView);
    lbHIS->setGeometry(pbh.width() - 20, 2, 18, 14);
    lbHIS->setToolTip(QStringLiteral("Close Histogram"));
    new ChildDrag(pbhView, pbhView);
    connect(pbhView, &PanelWidget::moved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pixel) { pbh_MouseMove(pixel); });
    connect(pbhView, &PanelWidget::released, this, [this] { unsetCursor(); });
    connect(lbHIS, &ClickLabel::released, pbhView, &QWidget::hide);
}

void Form1::getHistogram(const PictureSurface& source)
{
    Histo.assign(257, 0);
    // The limits start crossed, so that the first pixel sets both. Greys 40 and 90 alone end as 40
    // and 90.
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
    // The counts are overwritten by their percentages: with a peak of 200, a grey counted 50 times
    // becomes 5000 / 200 = 25.
    for (int g = 0; g <= 255; ++g) Histo[g] = numeric::toLong(double(Histo[g] * 100) / peak);
    DrawHistogram();
    pbhView->show();
    pbhView->raise();
}

void Form1::DrawHistogram()
{
    pbh.clear();
    const int h = pbh.height();
    // y grows downwards: in a box 101 high, a value of 25 draws from y = 100 up to y = 75.
    for (int g = 0; g <= 255; ++g) pbh.drawLine(g, h - 1, g, h - Histo[g] - 1, ForeColor);
    pbh.refresh();
}

void Form1::pbh_MouseMove(QPointF pixel)
{
    const float x = static_cast<float>(pixel.x()), y = static_cast<float>(pixel.y());
    pbh.toolTip = QString::fromStdString(numeric::shortestText(x) + " , " +
                                         numeric::shortestText(static_cast<float>(pbh.height()) - y) + "%");
}
