// The three panel menus of each row (Image, FT, iFT): built once, shown in
// the menu bar and as right-button pop-ups on the panels, and one handler per
// menu that acts on the item index. Scripts run the same handlers by index.
#include "mainwindow/Form1.h"

#include "platform/PanelWidget.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

namespace {

// A caption "-" is a separator.
template <size_t N> void fillMenu(QMenu* menu, std::array<QAction*, N>& items, const std::array<const char*, N>& captions)
{
    // Separators take a place in items too, so an item's index is its position in the caption
    // list: "Load Image" is 2 because the separator before it is 1.
    for (size_t i = 0; i < N; ++i)
        items[i] = std::string_view(captions[i]) == "-" ? menu->addSeparator()
                                                        : menu->addAction(QString::fromLatin1(captions[i]));
}

void makeCheckable(QAction* item, bool checked)
{
    item->setCheckable(true);
    item->setChecked(checked);
}

// The handlers own the check marks: a click reverts the toggle Qt has made
// before it calls the handler, which sets the marks itself.
template <size_t N, typename Handler>
void connectItems(QObject* context, const std::array<QAction*, N>& items, Handler handler)
{
    for (size_t i = 0; i < N; ++i) {
        QAction* item = items[i];
        // Separators and items that open a submenu get no handler. The submenu must therefore be
        // set before this runs.
        if (item->isSeparator() || item->menu()) continue;
        // The handler and i are captured by copy, since both are gone when the click comes. The
        // connection ends with the context object.
        QObject::connect(item, &QAction::triggered, context, [item, handler, i](bool checked) {
            // Here checked is the state after Qt's toggle. A marked item arrives as false, is set
            // back to true, and the handler then turns it off itself. Without this step the two
            // toggles would cancel out. setChecked does not emit triggered, so the handler runs
            // once.
            if (item->isCheckable()) item->setChecked(!checked);
            handler(static_cast<int>(i));
        });
    }
}

void addDivider(QMenuBar* bar)
{
    bar->addAction(QStringLiteral("|"))->setEnabled(false);
}

} // namespace

void Form1::buildPanelMenus()
{
    // The positions in these lists are what the handlers' case labels, the check-mark lists below
    // and the scripts refer to. A caption inserted in the middle shifts every later index, so all
    // of those must change with it.
    constexpr std::array<const char*, 16> imageCaptions{
        "Reload Image", "-", "Load Image", "New Image", "-", "Copy Image", "Save Image", "Paste Image",
        "-", "Invert Image", "Histogram", "-", "Drawing", "-", "Convolution", "Deconvolution"};
    constexpr std::array<const char*, 18> spectrumCaptions{
        "Fourier Transform", "-", "Copy Image", "Save Image", "Print Image", "-",
        "Invert Image", "Histogram", "-", "No Filter", "Low-Pass", "High-Pass",
        "Custom Masks", "-", "Linear Scale", "Sqrt Scale", "-", "Export Data"};
    constexpr std::array<const char*, 11> reconstructionCaptions{
        "Inverse FT", "-", "Copy Image", "Save Image", "Print Image", "-",
        "Invert Image", "Histogram", "-", "Shift [1/2,1/2]", "View FT Surface"};
    constexpr std::array<const char*, 4> drawingCaptions{"Freehand", "Lattice", "None (Shift)", "Grid Pattern"};

    QMenuBar* bar = menuBar();
    addDivider(bar);
    for (int row = 1; row <= 2; ++row) {
        QMenu* image = new QMenu(QStringLiteral("Image"), this);
        QMenu* spectrum = new QMenu(QStringLiteral("FT"), this);
        QMenu* reconstruction = new QMenu(QStringLiteral("iFT"), this);
        // These are references, so fillMenu stores the actions in the window's own members, where
        // the handlers find them again by row.
        auto& imageItems = row == 1 ? mnuImg1a : mnuImg2a;
        auto& spectrumItems = row == 1 ? mnuFT1a : mnuFT2a;
        auto& reconstructionItems = row == 1 ? mnuNew1a : mnuNew2a;
        auto& drawingItems = row == 1 ? mnuImg1b : mnuImg2b;
        (row == 1 ? mnuImg1 : mnuImg2) = image;
        (row == 1 ? mnuFT1 : mnuFT2) = spectrum;
        (row == 1 ? mnuNew1 : mnuNew2) = reconstruction;

        fillMenu(image, imageItems, imageCaptions);
        // Item 12 is the Drawing submenu.
        QMenu* drawing = new QMenu(QStringLiteral("Drawing"), image);
        fillMenu(drawing, drawingItems, drawingCaptions);
        // This must come before connectItems, which recognises item 12 by its menu and leaves it
        // without a handler of its own.
        imageItems[12]->setMenu(drawing);
        for (size_t i = 0; i < drawingItems.size(); ++i) makeCheckable(drawingItems[i], i == 0);
        makeCheckable(imageItems[9], false);
        // Hiding takes the item out of the menu only. imageMenuClicked still acts on index 15 when
        // it is called directly.
        imageItems[15]->setVisible(false);

        fillMenu(spectrum, spectrumItems, spectrumCaptions);
        // The checkable items are Invert, the four filters and the two scales. "No Filter" (9) and
        // "Sqrt Scale" (15) start marked, one for each group of alternatives.
        for (int i : {6, 9, 10, 11, 12, 14, 15}) makeCheckable(spectrumItems[i], i == 9 || i == 15);
        // Items 4 and 7 keep their places, so the indices after them stay valid, but
        // spectrumMenuClicked has no case for either.
        spectrumItems[4]->setVisible(false);
        spectrumItems[7]->setVisible(false);

        fillMenu(reconstruction, reconstructionItems, reconstructionCaptions);
        makeCheckable(reconstructionItems[6], false);
        reconstructionItems[4]->setVisible(false);

        // row is captured by value, because the loop variable changes and then ends, while the
        // handler needs the row it was built for.
        connectItems(this, imageItems, [this, row](int i) { imageMenuClicked(row, i); });
        connectItems(this, spectrumItems, [this, row](int i) { spectrumMenuClicked(row, i); });
        connectItems(this, reconstructionItems, [this, row](int i) { reconstructionMenuClicked(row, i); });
        // The drawing modes come with the drawing tools; until then a click
        // leaves the marks as they are.
        connectItems(this, drawingItems, [](int) {});

        bar->addMenu(image);
        bar->addMenu(spectrum);
        bar->addMenu(reconstruction);
        addDivider(bar);

        // Panels are numbered along the rows, so row 2 starts at 4 and its menus go to panels 4, 5
        // and 6 in the order image, spectrum, reconstruction.
        const int first = row == 1 ? 1 : 4;
        QMenu* menus[] = {image, spectrum, reconstruction};
        for (int k = 0; k < 3; ++k) {
            PanelWidget* view = panelView(first + k);
            QMenu* menu = menus[k];
            connect(view, &PanelWidget::pressed, this,
                    [view, menu](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pixel) {
                        if (button != Qt::RightButton) return;
                        // The pixel is counted from inside the frame, while mapToGlobal expects a
                        // position in the whole widget. With a frame of 2, pixel (10, 10) is
                        // widget position (12, 12).
                        const QPointF position = pixel + QPointF(view->frameWidth(), view->frameWidth());
                        menu->popup(view->mapToGlobal(position.toPoint()));
                    });
        }
        // Double clicks on the spectrum and reconstruction panels run item 0.
        connect(panelView(first + 1), &PanelWidget::doubleClicked, this, [this, row](Qt::MouseButton button, QPointF) {
            if (button == Qt::LeftButton) spectrumMenuClicked(row, 0);
        });
        connect(panelView(first + 2), &PanelWidget::doubleClicked, this, [this, row](Qt::MouseButton button, QPointF) {
            if (button == Qt::LeftButton) reconstructionMenuClicked(row, 0);
        });
    }
}

void Form1::imageMenuClicked(int row, int index)
{
    // Pending events run first, so the closed menu can disappear before a long calculation. Other
    // handlers may run here as well, so state is read after this call.
    QCoreApplication::processEvents();
    const int source = row == 1 ? 1 : 4;
    auto& items = row == 1 ? mnuImg1a : mnuImg2a;
    switch (index) {
    case 0: ReloadPanelImage(source); break;
    case 2: LoadPanelImage(source, QString()); break;
    case 3: NewPanelImage(source); break;
    case 5: CopyPanelImage(source); break;
    case 6: SavePanelImage(source, QString()); break;
    case 7: PastePanelImage(source); break;
    case 9:
        // The mark is toggled here and then passed on as the new state, so a click and a script's
        // call by index have the same effect.
        items[9]->setChecked(!items[9]->isChecked());
        SetPanelInvert(source, items[9]->isChecked());
        break;
    case 10: showHistogramOf(source); break;
    case 14: DoConvolution(source); break;
    case 15: DoDeconvolution(source); break;
    default: break;
    }
}

void Form1::spectrumMenuClicked(int row, int index)
{
    QCoreApplication::processEvents();
    const int spectrumPanel = row == 1 ? 2 : 5;
    clComplexImage& engine = row == 1 ? cImg1 : cImg2;
    auto& items = row == 1 ? mnuFT1a : mnuFT2a;

    // The two scales exclude each other. Both marks are set outright, so choosing the marked scale
    // again keeps it marked.
    if (index == 14 || index == 15) {
        items[14]->setChecked(index == 14);
        items[15]->setChecked(index == 15);
    }
    if (index == 6) items[6]->setChecked(!items[6]->isChecked());

    switch (index) {
    case 0:
        engine.runFOURN(1, 0);
        // The mask outlines are drawn after the transform, so that they lie on top of the new
        // spectrum.
        if (engine.FilterCustom) DrawMasks(spectrumPanel);
        break;
    case 2: CopyPanelImage(spectrumPanel); break;
    case 3: SavePanelImage(spectrumPanel, QString()); break;
    case 6: SetPanelInvert(spectrumPanel, items[6]->isChecked()); break;
    case 9:
    case 10:
    case 11:
    case 12:
        // Leaving the custom masks clears the flag before the redraw, so the spectrum is redrawn
        // with the masks already off. Choosing item 12 again keeps them.
        if (index != 12 && engine.FilterCustom) {
            engine.FilterCustom = false;
            engine.RedrawFT(1, 0);
        }
        for (int i = 9; i <= 12; ++i) items[i]->setChecked(i == index);
        // Items 9 to 12 become filter kinds 1 to 4; "High-Pass", item 11, gives 3.
        SelectFilter(spectrumPanel, index - 8);
        break;
    case 14: engine.SetScale(0); break;
    case 15: engine.SetScale(1); break;
    default: break;   // 17 "Export Data" comes with the data export
    }

    // The first three filters are applied at once. Item 12 is left out, so choosing the custom
    // masks starts no transform here.
    if (index >= 9 && index <= 11) engine.runFOURN(0, 0);
    UpdateIntensityCaptions();
}

void Form1::reconstructionMenuClicked(int row, int index)
{
    QCoreApplication::processEvents();
    const int reconstruction = row == 1 ? 3 : 6;
    auto& items = row == 1 ? mnuNew1a : mnuNew2a;
    clComplexImage& engine = row == 1 ? cImg1 : cImg2;
    switch (index) {
    // This is the same call that follows a filter choice, so the item repeats that calculation on
    // demand.
    case 0: engine.runFOURN(0, 0); break;
    case 2: CopyPanelImage(reconstruction); break;
    case 3: SavePanelImage(reconstruction, QString()); break;
    case 6:
        items[6]->setChecked(!items[6]->isChecked());
        SetPanelInvert(reconstruction, items[6]->isChecked());
        break;
    case 7: showHistogramOf(reconstruction); break;
    case 9: shiftHalfSize(reconstruction); break;
    case 10: engine.draw3DFT(); break;
    default: break;
    }
}
