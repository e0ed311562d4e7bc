/*
 * Turns the constant item lists into three menus and routes clicks, right presses and double
 * clicks to the row's handlers. The position of an entry in its list is also the value of its enum
 * item, and fill, MenuItems and connectItems all rely on that. build must come first, since addTo
 * and attachTo use the menus it creates; setOffered also needs the divider that addTo makes.
 */
#include "mainwindow/menus/RowMenus.h"

#include "platform/PanelWidget.h"

#include <QMenu>
#include <QMenuBar>

namespace {

template <typename Item, std::size_t N>
void fill(QMenu* menu, MenuItems<Item, N>& items, const std::array<MenuEntry<Item>, N>& entries)
{
    for (std::size_t i = 0; i < N; ++i) {
        const MenuEntry<Item>& entry = entries[i];
        // Separators take a slot in items.actions too, which keeps every later action at the index
        // of its item.
        QAction* item = entry.separator() ? menu->addSeparator() : menu->addAction(QString::fromUtf8(entry.caption));
        if (entry.mark != Mark::None) {
            item->setCheckable(true);
            item->setChecked(entry.mark == Mark::On);
        }
        if (entry.hidden) item->setVisible(false);
        items.actions[i] = item;
    }
}

// The handlers own the check marks: a click reverts the toggle Qt has made
// before it calls the handler, which sets the marks itself.
template <typename Item, std::size_t N>
void connectItems(QObject* context, const MenuItems<Item, N>& items, const std::function<void(Item)>& handler)
{
    for (std::size_t i = 0; i < N; ++i) {
        QAction* item = items.actions[i];
        // An entry that opens a submenu has no command of its own; the submenu's items are
        // connected by their own call.
        if (item->isSeparator() || item->menu()) continue;
        QObject::connect(item, &QAction::triggered, context, [item, handler, i](bool checked) {
            // setChecked emits toggled but not triggered, so undoing the toggle does not run this
            // lambda again.
            if (item->isCheckable()) item->setChecked(!checked);
            if (handler) handler(static_cast<Item>(i));
        });
    }
}

} // namespace

void RowMenus::build(QWidget* owner, const Handlers& handlers)
{
    image = new QMenu(QStringLiteral("Image"), owner);
    spectrum = new QMenu(QStringLiteral("FT"), owner);
    reconstruction = new QMenu(QStringLiteral("iFT"), owner);
    fill(image, imageItems, panelmenus::Image);
    QMenu* drawing = new QMenu(QStringLiteral("Drawing"), image);
    fill(drawing, drawingItems, panelmenus::Drawing);
    // The submenu must be attached before connectItems runs, because connectItems recognises such
    // an entry by its menu().
    imageItems[ImageItem::Drawing]->setMenu(drawing);
    fill(spectrum, spectrumItems, panelmenus::Spectrum);
    QMenu* shapes = new QMenu(QStringLiteral("Filter Shape"), spectrum);
    fill(shapes, filterShapeItems, panelmenus::FilterShape);
    spectrumItems[SpectrumItem::FilterShape]->setMenu(shapes);
    fill(reconstruction, reconstructionItems, panelmenus::Reconstruction);

    connectItems(owner, imageItems, handlers.image);
    connectItems(owner, spectrumItems, handlers.spectrum);
    connectItems(owner, reconstructionItems, handlers.reconstruction);
    connectItems(owner, drawingItems, handlers.drawing);
    connectItems(owner, filterShapeItems, handlers.filterShape);
}

void RowMenus::addTo(QMenuBar* bar)
{
    bar->addMenu(image);
    bar->addMenu(spectrum);
    bar->addMenu(reconstruction);
    divider = addMenuDivider(bar);
}

void RowMenus::setOffered(bool offered) const
{
    // Hiding a menu's action removes its title from the bar; the panels' pop-ups open the menu
    // directly and are not affected.
    for (QMenu* menu : {image, spectrum, reconstruction}) menu->menuAction()->setVisible(offered);
    divider->setVisible(offered);
}

void RowMenus::attachTo(const std::array<PanelWidget*, 3>& views, const Handlers& handlers) const
{
    const std::array<QMenu*, 3> menus{image, spectrum, reconstruction};
    for (std::size_t k = 0; k < 3; ++k) {
        PanelWidget* view = views[k];
        QMenu* menu = menus[k];
        // The spectrum view alone, at index 1, gets a condition. The other two receive an empty
        // function, which the test below takes as permission to open.
        const auto wanted = k == 1 ? handlers.spectrumMenuOnRight : std::function<bool(Qt::KeyboardModifiers)>();
        QObject::connect(view, &PanelWidget::pressed, menu,
                         [view, menu, wanted](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF pixel) {
                             if (button != Qt::RightButton || (wanted && !wanted(modifiers))) return;
                             // popup expects screen coordinates, so the pixel is first turned into
                             // a position in the view and then into a global one.
                             menu->popup(view->mapToGlobal(view->positionOf(pixel).toPoint()));
                         });
    }
    QObject::connect(views[1], &PanelWidget::doubleClicked, spectrum, [handlers](Qt::MouseButton button, QPointF) {
        const bool transforms = !handlers.spectrumDoubleClickTransforms || handlers.spectrumDoubleClickTransforms();
        // The handler is called directly and not through the menu's action, without the test for
        // an empty function that connectItems makes, so handlers.spectrum must be set; the same
        // holds for handlers.reconstruction below.
        if (button == Qt::LeftButton && transforms) handlers.spectrum(SpectrumItem::Transform);
    });
    QObject::connect(views[2], &PanelWidget::doubleClicked, reconstruction,
                     [handlers](Qt::MouseButton button, QPointF) {
                         if (button == Qt::LeftButton) handlers.reconstruction(ReconstructionItem::InverseTransform);
                     });
}

QAction* addMenuDivider(QMenuBar* bar)
{
    // The bar owns this action; the caller keeps the pointer just to show or hide it.
    QAction* divider = bar->addAction(QStringLiteral("|"));
    divider->setEnabled(false);
    return divider;
}
