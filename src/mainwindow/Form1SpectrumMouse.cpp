// Filters chosen for a row and drawn with the mouse on its spectrum panel:
// the radius of the low-pass and high-pass filters is dragged out from the
// centre, custom masks are rectangles drawn with a rubber band, each with its
// partner reflected through the panel centre.
#include "mainwindow/Form1.h"

#include "engine/NumericRules.h"
#include "mainwindow/Cursors.h"
#include "platform/PanelWidget.h"
#include "platform/Prompts.h"
#include "platform/RepaintBatch.h"
#include "platform/RowSpans.h"
#include "shell/AppInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// The outline colour of masks and of the rubber band (a colour value: red in
// the low byte).
constexpr int32_t Blue = 0xFF0000;

// The columns of each row that the low-pass surround leaves uncovered: the
// ellipse whose box runs from (129 - r, 129 - r) to (128 + r, 128 + r), right
// and bottom exclusive, is the circle of radius r - 1/2 about the pixel
// centre (128.5, 128.5); a pixel lies in it when its centre does, that is
// when dx^2 + dy^2 < (r - 1/2)^2 with dx, dy counted from pixel 128, or
// dx^2 + dy^2 <= r^2 - r in whole numbers.
// r is an Integer (16 bits), so its square fits with room to spare.
RowSpans keptDiscSpans(int r, int height)
{
    RowSpans spans(height, {0, 0});
    if (r < 1) return spans;   // an empty box
    const int64_t limit = int64_t{r} * r - r;
    for (int y = 0; y < height; ++y) {
        const int64_t rest = limit - int64_t{y - 128} * (y - 128);
        if (rest < 0) continue;
        int64_t h = static_cast<int64_t>(std::sqrt(static_cast<double>(rest)));
        while (h * h > rest) --h;
        while ((h + 1) * (h + 1) <= rest) ++h;
        spans[y] = {static_cast<int>(128 - h), static_cast<int>(129 + h)};
    }
    return spans;
}

} // namespace

OverlayCircle& Form1::shp1(int index)
{
    return panelView(index == 0 ? 2 : 5)->circle;
}

void Form1::connectSpectrumPanels()
{
    for (int row = 1; row <= 2; ++row) {
        PanelWidget* view = panelView(row == 1 ? 2 : 5);
        view->circle.outline = Qt::red;
        view->circle.fill = Qt::black;
        connect(view, &PanelWidget::pressed, this,
                [this, row](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                    spectrumMouseDown(row, button, pixel);
                });
        connect(view, &PanelWidget::moved, this,
                [this, row](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF pixel) {
                    spectrumMouseMove(row, buttons, pixel);
                });
        connect(view, &PanelWidget::released, this,
                [this, row](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                    spectrumMouseUp(row, button, pixel);
                });
    }
}

void Form1::SelectFilter(int panelNumber, int kind)
{
    const int row = panelNumber >= 4 ? 2 : 1;
    const int spectrumPanel = row == 1 ? 2 : 5;
    clComplexImage& engine = row == 1 ? cImg1 : cImg2;
    PictureSurface& spectrum = panel(spectrumPanel);
    PanelWidget* view = panelView(spectrumPanel);
    OverlayCircle& circle = shp1(row - 1);

    engine.SetFilterFT(kind);
    if (!spectrum.persistentDrawing()) {
        spectrum.clear();
        spectrum.setPersistentDrawing(true);
        spectrum.refresh();
    }
    switch (kind) {
    case 2:
        circle.visible = false;
        circle.filled = false;
        engine.SetFilterRad(20);
        mem.tag = "low";
        DrawLowPassOverlay(spectrumPanel, spectrum);
        break;
    case 3:
        circle.visible = true;
        circle.filled = true;
        engine.SetFilterRad(20);
        break;
    default: circle.visible = false; break;
    }
    view->update();

    view->setCursor(cursors(engine.FilterRadial ? 5 : engine.FilterCustom ? 4 : 0));
}

void Form1::DrawLowPassOverlay(int panelNumber, PictureSurface& picture)
{
    if (mem.tag != "low") return;
    const int r = numeric::toInteger(rowEngine(panelNumber).FilterRadius);
    // The panel (0, 0)-(256, 256) in black on screen only, but for the kept
    // disc: persistent drawing off, the temporary drawings replaced.
    picture.coverOutsideSpans(keptDiscSpans(r, std::min(picture.height(), 256)), 0);
    picture.refresh();
}

void Form1::spectrumMouseDown(int row, Qt::MouseButton button, QPointF pixel)
{
    if (button == Qt::RightButton) return;   // the panel menu
    clComplexImage& engine = row == 1 ? cImg1 : cImg2;
    PictureSurface& spectrum = panel(row == 1 ? 2 : 5);
    if (engine.FilterCustom) {
        maskDragStart_ = pixel;
        // Clearing the rubber band then restores the spectrum as it is now.
        spectrum.setPicture(spectrum.image());
    }
    if (engine.FilterLowPass) {
        mem.tag = "low";
        shp1(row - 1).visible = false;
        panelView(row == 1 ? 2 : 5)->update();
    }
}

void Form1::spectrumMouseMove(int row, Qt::MouseButtons buttons, QPointF pixel)
{
    if (!(buttons & Qt::LeftButton)) return;
    // The surround, the reconstruction and the status line: one paint.
    const RepaintBatch batch;
    const int spectrumPanel = row == 1 ? 2 : 5;
    clComplexImage& engine = row == 1 ? cImg1 : cImg2;
    PictureSurface& spectrum = panel(spectrumPanel);
    const float x = static_cast<float>(pixel.x()), y = static_cast<float>(pixel.y());

    if (engine.FilterRadial) {
        const float cx = static_cast<float>(numeric::toInteger(spectrum.width() / 2.0));
        const float cy = static_cast<float>(numeric::toInteger(spectrum.height() / 2.0));
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        float width = d + d;
        if (numeric::toInteger(width) % 2 == 0) width += 1;
        const float left = 255.0f / 2 - d;
        shp1(row - 1).bounds = QRectF(left, left, width, width);
        if (shp1(row - 1).visible) panelView(spectrumPanel)->update();
        engine.SetFilterRad(d);
        if (engine.FilterLowPass) DrawLowPassOverlay(spectrumPanel, spectrum);
        if (AutoCalculate) engine.runFOURN(0, 0);
    }
    if (engine.FilterCustom) {
        const double cornerX = std::clamp(pixel.x(), 0.0, double(spectrum.width()));
        const double cornerY = std::clamp(pixel.y(), 0.0, double(spectrum.height()));
        spectrum.clear();
        spectrum.drawRectangle(maskDragStart_.x(), maskDragStart_.y(), cornerX, cornerY, Blue);
        spectrum.refresh();
    }
}

void Form1::spectrumMouseUp(int row, Qt::MouseButton button, QPointF pixel)
{
    // A right-button release belongs to the panel menu the press opened.
    if (button == Qt::RightButton) return;
    clComplexImage& engine = row == 1 ? cImg1 : cImg2;
    if (!engine.FilterOn) return;
    PictureSurface& spectrum = panel(row == 1 ? 2 : 5);
    const double cx = spectrum.width() / 2.0, cy = spectrum.height() / 2.0;

    if (engine.FilterRadial) engine.runFOURN(0, 0);
    mem.tag.clear();
    if (!engine.FilterCustom) return;

    double x1 = std::min(pixel.x(), maskDragStart_.x()), x2 = std::max(pixel.x(), maskDragStart_.x());
    double y1 = std::min(pixel.y(), maskDragStart_.y()), y2 = std::max(pixel.y(), maskDragStart_.y());
    if (x1 == x2 && y1 == y2) {
        x1 = pixel.x() - 3;
        y1 = pixel.y() - 3;
        x2 = pixel.x() + 3;
        y2 = pixel.y() + 3;
    }
    // Each rectangle comes with its partner: both fit, or neither is added.
    if (engine.MaskCount + 2 > clComplexImage::MaxMasks) {
        services.prompts.messageBox(
            QStringLiteral("No more masks can be added: the list is full (%1 masks).").arg(clComplexImage::MaxMasks),
            AppTitle);
        spectrum.clear();
        DrawMasks(row);
        return;
    }
    engine.AddMask(numeric::toInteger(x1), numeric::toInteger(y1), numeric::toInteger(x2), numeric::toInteger(y2));
    engine.AddMask(numeric::toInteger(2 * cx - x1), numeric::toInteger(2 * cy - y1), numeric::toInteger(2 * cx - x2),
                   numeric::toInteger(2 * cy - y2));
    spectrum.drawRectangle(2 * cx - x1, 2 * cy - y1, 2 * cx - x2, 2 * cy - y2, Blue);
    DrawMasks(row);
    spectrum.refresh();
    if (AutoCalculate) engine.runFOURN(0, 0);
}
