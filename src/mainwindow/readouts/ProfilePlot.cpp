/*
 * Draws the magnitudes of one spectrum row as a curve over the reconstruction panel. The marker
 * moves first, then the engine fills profile_ and maxValue_, and the maximum sets the scale, so
 * the engine call must come before the plotting.
 */
#include "mainwindow/readouts/ProfilePlot.h"

#include "engine/NumericRules.h"
#include "mainwindow/rows/Row.h"
#include "platform/PanelWidget.h"

#include <QString>

namespace {

// Where the largest magnitude of the row is drawn, above the bottom edge.
constexpr float CurveHeight = 240;

} // namespace

void ProfilePlot::ShowProfile(Row& row, float x, float y)
{
    PanelWidget* spectrum = row.view(Row::Spectrum);
    OverlayLine& marker = row.profileMarker();
    marker.line = QLineF(0, y, row.surface(Row::Spectrum).width(), y);
    marker.visible = true;
    spectrum->update();

    maxValue_ = 0;
    row.engine.GetProfile(profile_, maxValue_, x, y);

    PictureSurface& panel = row.surface(Row::Reconstruction);
    // In a panel 256 high, the maximum lands at 256 - 240 = 16 and a zero at 256, the bottom edge.
    const float scale = CurveHeight / maxValue_;
    const int height = panel.height();
    std::vector<QPointF> curve;
    curve.reserve(profile_.size());
    for (size_t k = 0; k < profile_.size(); ++k)
        curve.emplace_back(double(k), double(numeric::toLong(height - scale * profile_[k])));

    panel.setBackColor(colours_[1]);
    panel.setForeColor(colours_[0]);
    panel.clear();
    panel.drawPolyline(curve);
    const QString text = QStringLiteral("Max: ") + QString::fromStdString(numeric::formatPattern(maxValue_, "0.0#"));
    panel.drawText(numeric::toLong((255 - panel.textWidth(text)) / 2), 2, text);
    panel.refresh();
}
