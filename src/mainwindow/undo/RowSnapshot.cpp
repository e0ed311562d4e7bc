/*
 * Copies a row's engine, panel surfaces, filter circle and menu check marks, writes them back, and
 * compares them with the row as it stands. Marks are plain booleans in the order in which
 * rowMarkItems() walks the menus, so capture, restore and comparison all depend on that walk
 * keeping its order. The size methods let the history count its memory.
 */
#include "mainwindow/undo/RowSnapshot.h"

#include "mainwindow/rows/Row.h"
#include "mainwindow/tools/PaintedShading.h"

#include <QAction>
#include <QHash>
#include <QMenu>

#include <cstring>

namespace {

// Goes depth first, so a submenu's items come where the submenu stands. An item that opens a menu
// is not collected itself. A null skipped menu leaves nothing out.
void collectMarks(const QMenu* menu, const QMenu* skipped, std::vector<QAction*>& items)
{
    for (QAction* item : menu->actions()) {
        if (item->menu()) {
            if (item->menu() != skipped) collectMarks(item->menu(), skipped, items);
        } else if (item->isCheckable()) {
            items.push_back(item);
        }
    }
}

template <typename T> bool sameCells(const EngineGrid<T>& a, const EngineGrid<T>& b)
{
    // The sizes must match before the memcmp, which reads width times height cells from both
    // grids. It relies on the columns lying one after another from column 0.
    if (a.width() != b.width() || a.height() != b.height()) return false;
    if (a.empty()) return true;
    return std::memcmp(a.column(0), b.column(0), sizeof(T) * a.width() * a.height()) == 0;
}

bool sameReconstruction(const Reconstruction& a, const Reconstruction& b)
{
    if (a.extent() != b.extent()) return false;
    const size_t count = static_cast<size_t>(a.extent()) * a.extent();
    // Bytes are compared, not values: an untouched array matches even if it holds a NaN, while 0.0
    // and -0.0 count as different.
    return count == 0 || std::memcmp(a.columns(), b.columns(), sizeof(float) * count) == 0;
}

bool sameFilter(const clComplexImage& a, const clComplexImage& b)
{
    if (a.FilterOn != b.FilterOn || a.FilterCustom != b.FilterCustom || a.FilterLowPass != b.FilterLowPass ||
        a.FilterHighPass != b.FilterHighPass || a.FilterRadial != b.FilterRadial ||
        a.FilterRadius != b.FilterRadius || a.MaskCount != b.MaskCount || a.FilterShapeKind != b.FilterShapeKind ||
        a.FilterOrder != b.FilterOrder || a.FilterBandPass != b.FilterBandPass ||
        a.FilterInnerRadius != b.FilterInnerRadius || a.FilterOuterRadius != b.FilterOuterRadius ||
        a.FilterPainted != b.FilterPainted || !(a.paintedMask == b.paintedMask))
        return false;
    // The counts are equal by now, so one bound serves both; rectangles beyond it are not
    // compared.
    for (int k = 0; k < a.MaskCount; ++k) {
        const MaskRect &m = a.mask(k), &n = b.mask(k);
        if (m.Left != n.Left || m.Top != n.Top || m.Right != n.Right || m.Bottom != n.Bottom) return false;
    }
    return true;
}

bool sameEngine(const clComplexImage& a, const clComplexImage& b)
{
    for (int panel = 0; panel < 3; ++panel)
        if (a.GetInvert(panel) != b.GetInvert(panel)) return false;
    // The short fields come first, so a difference there saves reading the large arrays. DrawMode
    // takes no part: a change of drawing tool alone does not make the engines differ.
    return a.FileName == b.FileName && a.FTView == b.FTView && a.sqrtScale() == b.sqrtScale() &&
           a.linearFactor() == b.linearFactor() && a.sqrtFactor() == b.sqrtFactor() && a.Window == b.Window &&
           a.ViewDifference == b.ViewDifference && a.Mixes == b.Mixes && sameFilter(a, b) &&
           sameCells(a.spectrum(), b.spectrum()) && sameReconstruction(a.recon(), b.recon());
}

bool sameSurface(const PictureSurface& a, const PictureSurface& b)
{
    return a.tag == b.tag && a.showsTemporaryDrawings() == b.showsTemporaryDrawings() && a.image() == b.image() &&
           a.picture() == b.picture() && a.shown() == b.shown();
}

// The pen of a surface: what the drawing tools set before they draw.
struct Pen {
    int32_t fore, fill;
    FillStyle style;
    int width;
    RasterMode mode;

    explicit Pen(const PictureSurface& s)
        : fore(s.foreColor()), fill(s.fillColor()), style(s.fillStyle()), width(s.drawWidth()), mode(s.rasterMode())
    {
    }
    void applyTo(PictureSurface& s) const
    {
        s.setForeColor(fore);
        s.setFillColor(fill);
        s.setFillStyle(style);
        s.setDrawWidth(width);
        s.setRasterMode(mode);
    }
};

} // namespace

std::vector<QAction*> rowMarkItems(const Row& row)
{
    std::vector<QAction*> items;
    // Without a Drawing item or its submenu the pointer stays null and the walk skips nothing.
    const QAction* drawing = row.menus.imageItems[ImageItem::Drawing];
    const QMenu* drawingMenu = drawing ? drawing->menu() : nullptr;
    for (const QMenu* menu : {row.menus.image, row.menus.spectrum, row.menus.reconstruction})
        if (menu) collectMarks(menu, drawingMenu, items);
    return items;
}

RowSnapshot::RowSnapshot(const Row& row)
    : engine_(row.engine), surfaces_(row.surfaces), circle_(row.filterCircle())
{
    for (const QAction* item : rowMarkItems(row)) marks_.push_back(item->isChecked());
}

bool RowSnapshot::restoreInto(Row& row) const
{
    // The engine is replaced as a whole, so the current mode is saved around it: a step recorded
    // in mode 1 and undone in mode 3 leaves the row in mode 3.
    const int16_t drawMode = row.engine.DrawMode;
    row.engine = engine_;
    row.engine.DrawMode = drawMode;
    for (int place = 0; place < 3; ++place) {
        PictureSurface& surface = row.surfaces[place];
        // Read before the assignment below, which replaces the surface together with its pen.
        const Pen pen(surface);
        surface = surfaces_[place];
        pen.applyTo(surface);
        surface.refreshAll();
    }
    row.filterCircle() = circle_;
    row.view(Row::Spectrum)->update();
    // Must follow the engine's return, because it compares the restored mask's stamp with the one
    // the shading was drawn from.
    followPaintedMask(row);
    bool marksChanged = false;
    const std::vector<QAction*> items = rowMarkItems(row);
    for (size_t i = 0; i < items.size() && i < marks_.size(); ++i)
        if (items[i]->isChecked() != marks_[i]) {
            // setChecked() emits toggled but not triggered, so code tied to a click does not run.
            items[i]->setChecked(marks_[i]);
            marksChanged = true;
        }
    return marksChanged;
}

bool RowSnapshot::sameAs(const Row& row) const
{
    for (int place = 0; place < 3; ++place)
        if (!sameSurface(surfaces_[place], row.surfaces[place])) return false;
    const OverlayCircle& circle = row.filterCircle();
    if (circle.visible != circle_.visible || circle.filled != circle_.filled || circle.bounds != circle_.bounds)
        return false;
    const std::vector<QAction*> items = rowMarkItems(row);
    // Marks are matched by position, so a different number of items counts as a change.
    if (items.size() != marks_.size()) return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->isChecked() != marks_[i]) return false;
    return sameEngine(engine_, row.engine);
}

int64_t RowSnapshot::engineBytes() const
{
    // One factor is widened first, so the product is formed in 64 bits. In the same way an extent
    // of 256 counts 256 * 256 * 4 = 262144 bytes for the reconstruction.
    const auto cells = [](const auto& grid) { return int64_t{grid.width()} * grid.height(); };
    const int64_t extent = engine_.recon().extent();
    return int64_t{sizeof(clComplexImage)} + cells(engine_.spectrum()) * int64_t{sizeof(ComplexValue)} +
           extent * extent * int64_t{sizeof(float)} + cells(engine_.displayMap()) * int64_t{sizeof(MapEntry)} +
           (engine_.paintedMask.marks() ? int64_t{PaintedMask::Side} * PaintedMask::Side : 0);
}

void RowSnapshot::collectPixelBuffers(QHash<const void*, int64_t>& buffers) const
{
    // Images that share their data return the same address, so a repeated insert replaces its own
    // entry and the buffer counts once, across rows and steps too when the caller passes the same
    // hash.
    for (const PictureSurface& surface : surfaces_)
        for (const QImage* image : {&surface.picture(), &surface.image(), &surface.shown()})
            if (!image->isNull()) buffers.insert(image->constBits(), image->sizeInBytes());
}
