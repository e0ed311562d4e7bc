#pragma once
// The mouse tools of a spectrum panel for the row's filter: the radius drag
// of the low-pass and high-pass filters, and the mask rectangle of the
// custom masks with its partner reflected through the panel centre.

#include "mainwindow/tools/PanelTool.h"

#include <cstdint>
#include <memory>

class FilterToolHost;
class PictureSurface;
class Row;

// The outline colour of masks and of the rubber band (a colour value: red in
// the low byte, so this is blue).
inline constexpr int32_t MaskOutlineBlue = 0xFF0000;

// A tool on a row's spectrum panel.
class FilterTool : public PanelTool {
public:
    FilterTool(Row& row, FilterToolHost& host) : row_(row), host_(host) {}

protected:
    Row& row_;
    FilterToolHost& host_;
};

class RadiusDragTool : public FilterTool {
public:
    using FilterTool::FilterTool;
    void press(QPointF pixel) override;
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;
};

class MaskRectangleTool : public FilterTool {
public:
    using FilterTool::FilterTool;
    void press(QPointF pixel) override;
    void move(QPointF pixel) override;
    void release(QPointF pixel) override;
    QCursor cursor() const override;

private:
    void addMaskPair(QPointF corner);

    QPointF start_;   // where the drag started
};

// The distance of the pointer from the centre of the spectrum panel, as a
// radius drag takes it.
float pointerRadius(const PictureSurface& spectrum, QPointF pixel);

// The tool for the filter the row's engine has chosen (the brush for the
// painted mask); none without a filter.
std::unique_ptr<PanelTool> filterToolFor(Row& row, FilterToolHost& host);

// The outlines of a row's masks on its spectrum panel.
void drawMaskOutlines(Row& row);
// The low-pass surround (or a shaped filter's shading) drawn again over a
// row's spectrum when a drawing of the spectrum has replaced it while the
// filter stays on.
void keepLowPassSurround(Row& row);
