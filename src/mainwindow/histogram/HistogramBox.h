#pragma once
// The grey-level histogram of a panel, shown as a bar chart in the floating
// box pbh over the lab frame: one column per grey level, bars in percent of
// the highest count. The box is dragged by its body and closed by "[x]".

#include "platform/PictureSurface.h"

#include <QPointF>

#include <cstdint>
#include <vector>

class ClickLabel;
class PanelWidget;
class QLabel;
class QWidget;

class HistogramBox {
public:
    // The box starts hidden inside lab; the window's cursor is reset when a
    // drag of the box ends.
    HistogramBox(QWidget* lab, QWidget* window);

    PictureSurface pbh{257, 102};
    PanelWidget* pbhView = nullptr;
    QLabel* LHIST = nullptr;
    ClickLabel* lbHIS = nullptr;
    std::vector<int32_t> Histo;
    int16_t GrayMin = 0;
    int16_t GrayMax = 0;
    int32_t ForeColor = 0;   // the window's drawing colour, which the bars use

    // Counts the panel's grey levels, draws the chart and shows the box.
    void getHistogram(const PictureSurface& panel);
    static int16_t getGray(int32_t colour) { return static_cast<int16_t>(colour & 0xFF); }
    void DrawHistogram();
    // The value under the pointer as the chart's tooltip.
    void pbh_MouseMove(QPointF pixel);
    // The histogram of a panel, the box placed over the panel's frame.
    void showOver(const PictureSurface& panel, const QWidget& frame);
    // Theme colours: text in c0, the chart's background in c1.
    void setColours(int32_t c0, int32_t c1);
};
