// The Filter Shape submenu and the band-pass of a row's FT menu: the shape
// of its radial filters (ideal, Gaussian, Butterworth of an order asked for)
// and the ring of the band-pass, with the overlay of each on the spectrum.
#include "mainwindow/Form1.h"

#include "mainwindow/tools/FilterShading.h"
#include "mainwindow/undo/UndoHistory.h"
#include "mainwindow/tools/FilterTools.h"
#include "platform/PanelWidget.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QCoreApplication>

namespace {

FilterShape shapeOf(FilterShapeItem item)
{
    switch (item) {
    case FilterShapeItem::Gaussian: return FilterShape::Gaussian;
    case FilterShapeItem::Butterworth: return FilterShape::Butterworth;
    default: return FilterShape::Ideal;
    }
}

} // namespace

void Form1::filterShapeMenuClicked(Row& row, FilterShapeItem item)
{
    const auto step = undo().record(UndoHistory::captionOfItem(row.menus.filterShapeItems[item]->text()));
    QCoreApplication::processEvents();
    int order = row.engine.FilterOrder;
    if (item == FilterShapeItem::Butterworth) {
        const std::optional<QString> answer =
            services.prompts.inputBox(QStringLiteral("Order of the Butterworth filter (1 to 8):"),
                                      QStringLiteral("Filter Shape"), QString::number(order));
        if (!answer) return;   // cancelled: the shape stays
        bool whole = false;
        order = answer->trimmed().toInt(&whole);
        if (!whole || order < RadialFilter::MinOrder || order > RadialFilter::MaxOrder) {
            services.prompts.messageBox(
                QStringLiteral("The order must be a whole number from 1 to 8, not \"%1\".").arg(answer->trimmed()),
                QStringLiteral("Filter Shape"), PromptIcon::Exclamation);
            return;
        }
    }
    setFilterShape(row, shapeOf(item), order);
}

// The overlay follows the shape: the shading of a smooth shape, or the
// surround or disc of the ideal low-pass or high-pass.
void Form1::setFilterShape(Row& row, FilterShape shape, int order)
{
    clComplexImage& engine = row.engine;
    engine.SetFilterShape(shape, order);
    for (std::size_t i = 0; i < row.menus.filterShapeItems.size(); ++i)
        row.menus.filterShapeItems.actions[i]->setChecked(static_cast<int>(i) == static_cast<int>(shape));
    if (!engine.FilterRadial) return;
    PictureSurface& spectrum = row.surface(Row::Spectrum);
    if (engine.FilterShaped()) {
        showFilterShading(row);
    } else {
        spectrum.setPersistentDrawing(true);
        spectrum.refresh();
        if (engine.FilterLowPass) {
            markLowPassSurround(true);
            drawLowPassSurround(row);
        } else if (engine.FilterHighPass) {
            row.filterCircle().visible = true;
            row.filterCircle().filled = true;
            row.placeFilterCircle(engine.FilterRadius);
            row.view(Row::Spectrum)->update();
        }
    }
    engine.runFOURN(0, 0);
}

void Form1::selectBandPass(Row& row, float inner, float outer)
{
    row.engine.SetBandPass(inner, outer);
    showFilterShading(row);
    row.installSpectrumTool(filterToolFor(row, *this));
}
