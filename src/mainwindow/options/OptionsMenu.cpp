/*
 * Builds the Options menu from the table windowmenus::Options and carries out what is chosen in
 * it. Plain items go through itmOpt_Click, which records an undo step, runs the command on the
 * form and then puts the low-pass surrounds back. Choices in the submenus built here go to the
 * settings object or to the form instead. Table order, enum values and positions in itmOpt have to
 * agree, because the code uses one as the index of another.
 */
#include "mainwindow/options/OptionsMenu.h"

#include "mainwindow/Form1.h"
#include "mainwindow/options/WindowSettings.h"
#include "mainwindow/undo/UndoHistory.h"
#include "mainwindow/zoom/PanelZoom.h"
#include "shell/Themes.h"

#include <QMenu>
#include <QMenuBar>

void OptionsMenu::build()
{
    mnuOpt = form_.menuBar()->addMenu(QStringLiteral("&Options"));
    // The submenus are table entries 0 and 1 and buildItems goes on from entry 2, so this order
    // makes the menu follow the table.
    buildSubmenus();
    buildItems();
}

void OptionsMenu::buildSubmenus()
{
    QMenu* themes = mnuOpt->addMenu(QString::fromLatin1(windowmenus::Options[0].caption));
    for (int i = 0; i < ThemeCount; ++i) {
        itmOpt0[i] = themes->addAction(ThemeAt(i).caption);
        itmOpt0[i]->setCheckable(true);
        QObject::connect(itmOpt0[i], &QAction::triggered, &form_, [this, i] { form_.settings().itmOpt0_Click(i); });
    }
    QMenu* tutorial = mnuOpt->addMenu(QString::fromLatin1(windowmenus::Options[1].caption));
    const QString languages[] = {QStringLiteral("English"), QStringLiteral("Fran\u00e7ais")};
    for (int i = 0; i < 2; ++i) {
        itmOpt1[i] = tutorial->addAction(languages[i]);
        itmOpt1[i]->setCheckable(true);
        QObject::connect(itmOpt1[i], &QAction::triggered, &form_, [this, i] { form_.settings().itmOpt1_Click(i); });
    }
    itmOpt0[0]->setChecked(true);
    itmOpt1[0]->setChecked(true);
    // A submenu is represented by its menu action, so that itmOpt holds an action for these
    // entries as for the plain ones.
    itmOpt.actions[0] = themes->menuAction();
    itmOpt.actions[1] = tutorial->menuAction();
}

void OptionsMenu::buildItems()
{
    for (std::size_t i = 2; i < itmOpt.size(); ++i) {
        const MenuEntry<OptionsItem>& entry = windowmenus::Options[i];
        // Zoom and Window are submenus in the middle of the table. They are built when the loop
        // reaches them, which keeps their place in the menu, and they skip the common click
        // handler below.
        if (entry.item == OptionsItem::Zoom) {
            itmOpt.actions[i] = form_.zoom().buildMenu(mnuOpt);
            continue;
        }
        if (entry.item == OptionsItem::Window) {
            itmOpt.actions[i] = buildWindowSubmenu();
            continue;
        }
        QAction* item = entry.separator() ? mnuOpt->addSeparator() : mnuOpt->addAction(QString::fromUtf8(entry.caption));
        itmOpt.actions[i] = item;
        // A hidden entry still gets its action, so the positions after it do not shift and code
        // that reads it by item finds an action there.
        item->setVisible(!entry.hidden);
        if (item->isSeparator()) continue;
        if (entry.mark != Mark::None) {
            item->setCheckable(true);
            item->setChecked(entry.mark == Mark::On);
        }
        // The handler owns the check marks: undo Qt's own toggle first.
        QObject::connect(item, &QAction::triggered, &form_, [this, item, entry](bool checked) {
            // Qt has already flipped the mark, so !checked restores the state before the click.
            // The lambda holds its own copy of the table entry.
            if (item->isCheckable()) item->setChecked(!checked);
            itmOpt_Click(entry.item);
        });
    }
}

// The windows of the forward pass: one choice, stored by the settings.
QAction* OptionsMenu::buildWindowSubmenu()
{
    // The enum value serves as the table index here, so reordering one without the other would
    // give the submenu a wrong caption.
    QMenu* windows = mnuOpt->addMenu(QString::fromUtf8(windowmenus::Options[int(OptionsItem::Window)].caption));
    for (std::size_t k = 0; k < itmOptWindow.size(); ++k) {
        QAction* choice = windows->addAction(QString::fromUtf8(windowmenus::WindowChoices[k]));
        choice->setCheckable(true);
        choice->setChecked(k == 0);
        itmOptWindow[k] = choice;
        QObject::connect(choice, &QAction::triggered, &form_, [this, choice, k](bool checked) {
            // Picking the window that is already chosen would otherwise clear its mark, as Qt
            // toggles a checkable action on every click.
            choice->setChecked(!checked);   // the choice sets the marks
            form_.SetSpectrumWindow(static_cast<SpectrumWindow>(k));
        });
    }
    return windows->menuAction();
}

// The enum value is compared with the position in the submenu, so the order of WindowChoices must
// match SpectrumWindow.
void OptionsMenu::checkWindow(SpectrumWindow window)
{
    for (std::size_t k = 0; k < itmOptWindow.size(); ++k) itmOptWindow[k]->setChecked(k == std::size_t(window));
}

// Joins the cleaned captions of the submenu and of the choice with a space. at() throws for a
// window that has no entry.
QString OptionsMenu::windowCaption(SpectrumWindow window) const
{
    return UndoHistory::captionOfItem(itmOpt[OptionsItem::Window]->text()) + QLatin1Char(' ') +
           UndoHistory::captionOfItem(itmOptWindow.at(static_cast<std::size_t>(window))->text());
}

bool OptionsMenu::isChecked(OptionsItem item) const
{
    return itmOpt[item]->isChecked();
}

void OptionsMenu::itmOpt_Click(OptionsItem item)
{
    using O = OptionsItem;
    // The step is named after the item and taken before the command changes anything. The returned
    // object lives to the end of this method, so it spans the command and the redrawing of the
    // surrounds.
    const auto step = form_.undo().record(UndoHistory::captionOfItem(itmOpt[item]->text()));
    switch (item) {
    case O::RecalculateAll:
        form_.pb3().tag.clear();
        form_.cImg1().CalculateAll();
        form_.pb6().tag.clear();
        form_.cImg2().CalculateAll();
        break;
    case O::AutoCalculate:
        // The click handler has put the mark back, so this is the real toggle; AutoCalculate then
        // follows the mark.
        itmOpt[item]->setChecked(!itmOpt[item]->isChecked());
        form_.AutoCalculate = itmOpt[item]->isChecked();
        break;
    case O::SwapPhases: form_.DoSwapPhases(); break;
    case O::RandomizePhases: form_.DoRandomizePhases(); break;
    case O::RandomizeMagnitudes: form_.DoRandomizeMagnitudes(); break;
    case O::DiscardPhases: form_.DoDiscardPhases(); break;
    case O::DiscardMagnitudes: form_.DoDiscardMagnitudes(); break;
    case O::MixSpectra: form_.MixSpectra(); break;
    case O::ViewMagnitudes:
    case O::ViewMagnitudesPhases:
    case O::ViewPhases:
    case O::ViewRealPart:
    case O::ViewImaginaryPart: chooseView(item); break;
    default: break;
    }
    // Runs after every item, also those that leave the spectra alone, so a new command needs no
    // redraw of its own.
    redrawLowPassSurrounds();
}

// Commands may have redrawn the spectra: the low-pass surround goes back on.
void OptionsMenu::redrawLowPassSurrounds()
{
    // Each row is tested by itself: panel 2 belongs to the first row and panel 5 to the second.
    if (form_.cImg1().FilterLowPass) {
        form_.mem.tag = "low";
        form_.DrawLowPassOverlay(2, form_.pb2());
    }
    if (form_.cImg2().FilterLowPass) {
        form_.mem.tag = "low";
        form_.DrawLowPassOverlay(5, form_.pb5());
    }
}

// The five views are one choice: their marks move together, and both rows
// show the chosen view.
void OptionsMenu::chooseView(OptionsItem item)
{
    // The view number is the distance from ViewMagnitudes, which itself gives 0. The five enum
    // values must therefore stay adjacent and in the order SetFTView expects.
    const int first = static_cast<int>(OptionsItem::ViewMagnitudes), chosen = static_cast<int>(item);
    for (int i = first; i <= static_cast<int>(OptionsItem::ViewImaginaryPart); ++i)
        itmOpt.actions[i]->setChecked(i == chosen);
    form_.SetStatusText(2, itmOpt[item]->text());
    form_.cImg1().SetFTView(chosen - first, false);
    form_.cImg2().SetFTView(chosen - first, false);
}
