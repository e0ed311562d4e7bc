/*
 * Lays out the panels, the lab frame, the floating boxes and the window for a zoom choice. A menu
 * item only passes its index to the settings; show() takes a choice and fitTo() a client size, and
 * both reach placePanels(), which works only when the side changes.
 */
#include "mainwindow/zoom/PanelZoom.h"

#include "mainwindow/Form1.h"
#include "mainwindow/histogram/HistogramBox.h"
#include "platform/PanelWidget.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/selector/ColourTableSelector.h"
#include "mainwindow/statusline/StatusLine.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// The panel side of a fixed zoom.
int sideOf(ZoomChoice choice)
{
    // Multiplying before dividing keeps the half: 256 * 3 / 2 is 384.
    switch (choice) {
    case ZoomChoice::OneAndHalf: return lablayout::DesignSide * 3 / 2;
    case ZoomChoice::Two: return lablayout::DesignSide * 2;
    default: return lablayout::DesignSide;
    }
}

} // namespace

QAction* PanelZoom::buildMenu(QMenu* menu)
{
    QMenu* zoom = menu->addMenu(QString::fromLatin1(windowmenus::Options[static_cast<int>(OptionsItem::Zoom)].caption));
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i] = zoom->addAction(QString::fromUtf8(ZoomCaptions[i]));
        items[i]->setCheckable(true);
        // The index is also the ZoomChoice value that show() compares, so items, captions and enum
        // must keep one order.
        QObject::connect(items[i], &QAction::triggered, zoom, [this, i] { form_.settings().zoomChosen(i); });
    }
    items[0]->setChecked(true);
    return zoom->menuAction();
}

void PanelZoom::show(ZoomChoice choice)
{
    // Stored first, because fitTo() does nothing unless Fit Window is the stored choice.
    choice_ = choice;
    // setChecked does not emit triggered, so marking the items cannot start another choice.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) items[i]->setChecked(i == static_cast<int>(choice));
    if (choice == ZoomChoice::FitWindow) {
        fitTo(form_.centralWidget()->size());
    } else {
        placePanels(sideOf(choice));
        // At side 384 the lab is 1207 × 825, which makes the window 1244 × 956.
        if (!(form_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            form_.resize(lablayout::windowSize(side_));
    }
    form_.LayoutWindow();
}

void PanelZoom::fitTo(QSize client)
{
    if (choice_ == ZoomChoice::FitWindow) placePanels(lablayout::fittingSide(client, StatusLine::Height));
}

void PanelZoom::placePanels(int side)
{
    if (side == side_) return;
    side_ = side;
    for (int panel : {1, 4}) form_.rowOf(panel).placePanels(side);
    const QSize lab = lablayout::labSize(side);
    form_.frt1->resize(lab);
    // The floating boxes stay on the lab when it shrinks.
    for (QWidget* box : {static_cast<QWidget*>(form_.histogram().pbhView), form_.selector().frLUT})
        box->move(std::clamp(box->x(), 0, std::max(0, lab.width() - box->width())),
                  std::clamp(box->y(), 0, std::max(0, lab.height() - box->height())));
}
