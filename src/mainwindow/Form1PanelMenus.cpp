// What the items of a row's panel menus do (Image, FT, iFT). The menus are
// built by RowMenus from their item lists; scripts run the same handlers.
#include "mainwindow/Form1.h"

#include "mainwindow/exportdialog/CopyData.h"
#include "mainwindow/undo/UndoHistory.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

void Form1::buildPanelMenus()
{
    QMenuBar* bar = menuBar();
    addMenuDivider(bar);
    for (Row& row : rows_) {
        const RowMenus::Handlers handlers{
            [this, &row](ImageItem item) { imageMenuClicked(row, item); },
            [this, &row](SpectrumItem item) { spectrumMenuClicked(row, item); },
            [this, &row](ReconstructionItem item) { reconstructionMenuClicked(row, item); },
            [this, &row](DrawingItem item) { drawing_->drawingMenuClicked(row, item); },
            [this, &row](FilterShapeItem item) { filterShapeMenuClicked(row, item); },
            [&row](Qt::KeyboardModifiers modifiers) { return row.spectrumMenuOnRight(modifiers); },
            [&row] { return row.spectrumDoubleClickTransforms(); }};
        row.menus.build(this, handlers);
        row.menus.addTo(bar);
        row.menus.attachTo(row.views, handlers);
        row.connectSpectrumTool();
        row.connectSourceTool();
    }
}

// Every item is an undoable step named after it; one that changes nothing
// leaves no step.
void Form1::imageMenuClicked(Row& row, ImageItem item)
{
    const auto step = undo().record(UndoHistory::captionOfItem(row.menus.imageItems[item]->text()));
    QCoreApplication::processEvents();
    const int source = row.panelNumber(Row::Source);
    switch (item) {
    case ImageItem::Reload: ReloadPanelImage(source); break;
    case ImageItem::Load: LoadPanelImage(source, QString()); break;
    case ImageItem::New: NewPanelImage(source); break;
    case ImageItem::Copy: CopyPanelImage(source); break;
    case ImageItem::Save: SavePanelImage(source, QString()); break;
    case ImageItem::Paste: PastePanelImage(source); break;
    case ImageItem::Invert: invertFromMenu(row.menus.imageItems[item], source); break;
    case ImageItem::Histogram: showHistogramOf(source); break;
    case ImageItem::Convolution: DoConvolution(source); break;
    case ImageItem::Deconvolution: DoDeconvolution(source); break;
    default: break;
    }
}

void Form1::spectrumMenuClicked(Row& row, SpectrumItem item)
{
    const auto step = undo().record(UndoHistory::captionOfItem(row.menus.spectrumItems[item]->text()));
    QCoreApplication::processEvents();
    const int spectrumPanel = row.panelNumber(Row::Spectrum);
    clComplexImage& engine = row.engine;
    const auto& items = row.menus.spectrumItems;

    if (item == SpectrumItem::LinearScale || item == SpectrumItem::SqrtScale) {
        items[SpectrumItem::LinearScale]->setChecked(item == SpectrumItem::LinearScale);
        items[SpectrumItem::SqrtScale]->setChecked(item == SpectrumItem::SqrtScale);
    }

    switch (item) {
    case SpectrumItem::Transform:
        engine.runFOURN(1, 0);
        if (engine.FilterCustom) DrawMasks(spectrumPanel);
        break;
    case SpectrumItem::Copy: CopyPanelImage(spectrumPanel); break;
    case SpectrumItem::Save: SavePanelImage(spectrumPanel, QString()); break;
    case SpectrumItem::Invert: invertFromMenu(items[item], spectrumPanel); break;
    case SpectrumItem::NoFilter:
    case SpectrumItem::LowPass:
    case SpectrumItem::HighPass:
    case SpectrumItem::CustomMasks:
    case SpectrumItem::BandPass:
    case SpectrumItem::PaintMask: chooseFilter(row, item); break;
    case SpectrumItem::LinearScale: engine.SetScale(0); break;
    case SpectrumItem::SqrtScale: engine.SetScale(1); break;
    case SpectrumItem::ExportData: CopyData(services, engine, GuiColor); break;
    default: break;
    }

    // Every filter choice recomputes, so that the reconstruction and the
    // status line follow the filter (custom masks start with none).
    if (item == SpectrumItem::NoFilter || item == SpectrumItem::LowPass || item == SpectrumItem::HighPass ||
        item == SpectrumItem::CustomMasks || item == SpectrumItem::BandPass || item == SpectrumItem::PaintMask)
        engine.runFOURN(0, 0);
    UpdateIntensityCaptions();
}

// Leaving the custom masks redraws the spectrum without their outlines; the
// filter items are marked as radio items.
void Form1::chooseFilter(Row& row, SpectrumItem item)
{
    constexpr SpectrumItem filters[] = {SpectrumItem::NoFilter, SpectrumItem::LowPass, SpectrumItem::HighPass,
                                        SpectrumItem::CustomMasks, SpectrumItem::BandPass, SpectrumItem::PaintMask};
    if (item != SpectrumItem::CustomMasks && row.engine.FilterCustom) {
        row.engine.FilterCustom = false;
        row.engine.RedrawFT(1, 0);
    }
    for (SpectrumItem filter : filters) row.menus.spectrumItems[filter]->setChecked(filter == item);
    if (item == SpectrumItem::BandPass) return selectBandPass(row, DefaultBandPass.first, DefaultBandPass.second);
    if (item == SpectrumItem::PaintMask) {
        choosePaintMask(row);
        return;
    }
    // The filter kinds 1-4 follow the items in their order.
    selectFilter(row, static_cast<int>(item) - static_cast<int>(SpectrumItem::NoFilter) + 1);
}

void Form1::reconstructionMenuClicked(Row& row, ReconstructionItem item)
{
    const auto step = undo().record(UndoHistory::captionOfItem(row.menus.reconstructionItems[item]->text()));
    QCoreApplication::processEvents();
    const int reconstruction = row.panelNumber(Row::Reconstruction);
    switch (item) {
    case ReconstructionItem::InverseTransform: row.engine.runFOURN(0, 0); break;
    case ReconstructionItem::Copy: CopyPanelImage(reconstruction); break;
    case ReconstructionItem::Save: SavePanelImage(reconstruction, QString()); break;
    case ReconstructionItem::Invert: invertFromMenu(row.menus.reconstructionItems[item], reconstruction); break;
    case ReconstructionItem::Histogram: showHistogramOf(reconstruction); break;
    case ReconstructionItem::ShiftHalf: shiftHalfSize(reconstruction); break;
    case ReconstructionItem::ViewSurface: row.engine.draw3DFT(); break;
    case ReconstructionItem::ViewDifference: viewDifference(row); break;
    default: break;
    }
}

// "View Difference": the mark toggled, and a reconstruction panel drawn by
// a pass shows the difference (or the reconstruction again) at once.
void Form1::viewDifference(Row& row)
{
    QAction* item = row.menus.reconstructionItems[ReconstructionItem::ViewDifference];
    item->setChecked(!item->isChecked());
    row.engine.ViewDifference = item->isChecked();
    if (!row.surface(Row::Reconstruction).tag.empty()) row.engine.RedrawFT(0, -1);
}

// "Invert Image" of any panel menu: the mark toggled, the panel inverted to match.
void Form1::invertFromMenu(QAction* item, int panelNumber)
{
    item->setChecked(!item->isChecked());
    SetPanelInvert(panelNumber, item->isChecked());
}
