/*
 * Switches the window between its normal look and the dimmed one, and keeps the lit rectangle in
 * step with the layout. LightOff computes DimHole, darkens the lab page and shows the overlay; the
 * overlay's fade-out ends by asking the window for LightOn, which restores the look. The overlay
 * holds a reference to DimHole, not a copy, so a new value followed by Form_Resize moves the hole.
 */
#include "mainwindow/overlay/PresentationMode.h"

#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/Form1.h"
#include "mainwindow/WidgetColours.h"
#include "mainwindow/automation/WindowAutomation.h"
#include "mainwindow/docview/Views.h"
#include "mainwindow/help/HelpMenu.h"
#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/overlay/frmDIM.h"
#include "mainwindow/statusline/StatusLine.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

constexpr int DarkGreyTheme = 4;
// The margin of lit window around the panel frame.
constexpr int HoleMargin = 3;

} // namespace

PresentationMode::PresentationMode(Form1& window) : window_(window) {}

PresentationMode::~PresentationMode()
{
    // The overlay reads the hole, which goes with this object.
    delete overlay_.data();
}

QRect PresentationMode::litArea() const
{
    // A TabValue of 2 or more means the documentation view, a smaller one the lab page with its
    // panels.
    if (window_.views().TabValue >= 2) {
        // The documentation view stays lit, but for its bottom 3 pixels.
        const QWidget* view = window_.documentationView();
        return QRect(view->mapToGlobal(QPoint(0, 0)), QSize(view->width(), view->height() - 3));
    }
    const QWidget* frame = window_.frt1;
    // A frame of 100 x 50 at (10, 10) gives a hole of 106 x 56 at (7, 7).
    return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size())
        .adjusted(-HoleMargin, -HoleMargin, HoleMargin, HoleMargin);
}

void PresentationMode::LightOff()
{
    DimHole = litArea();
    // Over the documentation view the window keeps its look.
    if (window_.views().TabValue < 2) applyDarkLook();
    window_.statusLine().stb->hide();
    // An overlay that is closed but not yet deleted counts as not open, so a new one is made. An
    // open one only has its mask and menu panel placed again for the new hole.
    if (!overlayOpen()) overlay_ = new frmDIM(window_, DimHole);
    else overlay_->Form_Resize();
    overlay_->show();
    overlay_->activateWindow();
    tag = "DIM";
}

bool PresentationMode::overlayOpen() const
{
    // A closed overlay is hidden at once and deleted a moment later.
    return overlay_ && !overlay_->isHidden();
}

void PresentationMode::followWindow()
{
    if (!overlayOpen()) return;
    DimHole = litArea();
    overlay_->Form_Resize();
}

frmDIM* PresentationMode::overlay() const
{
    return overlayOpen() ? overlay_.data() : nullptr;
}

void PresentationMode::toggleLight()
{
    // close() only starts the fade-out while the overlay is visible to any degree; the normal look
    // comes back when the fade has ended.
    if (overlayOpen()) overlay_->close();
    else LightOff();
}

void PresentationMode::applyDarkLook()
{
    // Colour 3 stands in for the normal background 0, and colour 4 for the panel colour 1;
    // restoreLook puts 0 and 1 back.
    const auto& colour = window_.GuiColor;
    setBackground(window_.centralWidget(), colour[3]);
    setBackground(window_.frt1, colour[3]);
    for (int number = 1; number <= 6; ++number) {
        window_.frame(number)->setColours(colour[3], colour[1]);
        window_.frame(number)->setBorder(false);
    }
    for (int source : {1, 4}) {
        Row& row = window_.rowOf(source);
        // A row with a file loaded keeps its pictures; only the panels of an empty row are
        // darkened.
        if (!row.engine.FileName.empty()) continue;
        for (Row::Place place : {Row::Spectrum, Row::Reconstruction}) {
            row.surface(place).setBackColor(colour[4]);
            row.surface(place).refresh();
        }
    }
    window_.intensity().setColours(colour[4], colour[1]);
    window_.views().lbTAB[0]->hide();
    window_.views().lbTAB[1]->hide();
    window_.selector().showSample(false);
}

void PresentationMode::LightOn()
{
    // The overlay's closing leads here once its fade is over. Called earlier, close() merely
    // starts the fade while the look returns at once, and restoreLook runs again at the end, so it
    // must bear being repeated.
    tag.clear();
    if (overlayOpen()) overlay_->close();
    restoreLook();
}

void PresentationMode::restoreLook()
{
    const auto& colour = window_.GuiColor;
    setBackground(window_.centralWidget(), colour[0]);
    setBackground(window_.frt1, colour[0]);
    for (int number = 1; number <= 6; ++number) window_.frame(number)->setColours(colour[0], colour[1]);
    // Under theme 4 the frames stay without the borders that applyDarkLook removed.
    if (window_.settings().themeIndex() != DarkGreyTheme) window_.SetFrameBorders(true);
    // The buttons take the colour of the spectrum frame they sit on.
    window_.intensity().setColours(colour[0], colour[1]);
    for (int number : {2, 3, 5, 6}) {
        PictureSurface& panel = window_.panel(number);
        // A panel with a tag is left as it is; only untagged ones get the plain panel colour.
        if (!panel.tag.empty()) continue;
        panel.setBackColor(colour[1]);
        panel.refresh();
    }
    // The status line comes back only on the lab page.
    window_.statusLine().stb->setVisible(window_.views().TabValue < 2);
    window_.views().lbTAB[0]->show();
    window_.views().lbTAB[1]->show();
    window_.selector().showSample(true);
}

void PresentationMode::enableRemoteItems(bool on)
{
    // GUI Colors, Tutorial and the separator below them.
    const auto& options = window_.options().itmOpt;
    for (QAction* item : {options[OptionsItem::Colours], options[OptionsItem::Tutorial], options.actions[2]})
        item->setEnabled(on);
    // Check for Update and Links.
    const auto& help = window_.help().itm10;
    for (QAction* item : {help[1], help[2]}) item->setEnabled(on);
}

void PresentationMode::ShowRemotePopup(int index)
{
    // The order matches the first three labels of the overlay's menu panel, whose index arrives
    // here unchanged. An index outside 0 to 2, or a menu not built yet, is ignored.
    QMenu* const menus[] = {window_.automation().mnuSCR, window_.options().mnuOpt, window_.help().mnu10};
    if (index < 0 || index > 2 || !menus[index]) return;
    QMenu* menu = menus[index];
    // popup() returns at once, so the items are disabled before it and enabled again by
    // aboutToHide. The connection is single-shot, as each opening makes a new one and they would
    // otherwise pile up.
    enableRemoteItems(false);
    // The items come back when the menu closes.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this] { enableRemoteItems(true); },
                     Qt::SingleShotConnection);
    menu->popup(QCursor::pos());
}
