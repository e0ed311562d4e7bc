// The Options menu: recalculating both rows, Auto-Calculate, the five phase
// and magnitude experiments and the spectrum view of both rows. Items 0 and
// 1 are the GUI Colors and Tutorial submenus, whose choices the settings
// object stores.
#include "mainwindow/Form1.h"

#include "mainwindow/options/WindowSettings.h"
#include "shell/Themes.h"

#include <QMenu>
#include <QMenuBar>

// The GUI Colors and Tutorial submenus go in first, because buildOptionsItems finds them by their
// position in the menu. Each handler copies i, since it runs long after the loop has ended, and
// reads settings_ only at the click.
void Form1::buildOptionsMenu()
{
    mnuOpt = menuBar()->addMenu(QStringLiteral("&Options"));
    QMenu* themes = mnuOpt->addMenu(QStringLiteral("GUI Colors"));
    for (int i = 0; i < ThemeCount; ++i) {
        itmOpt0[i] = themes->addAction(ThemeAt(i).caption);
        itmOpt0[i]->setCheckable(true);
        connect(itmOpt0[i], &QAction::triggered, this, [this, i] { settings_->itmOpt0_Click(i); });
    }
    QMenu* tutorial = mnuOpt->addMenu(QStringLiteral("Tutorial"));
    const QString languages[] = {QStringLiteral("English"), QStringLiteral("Fran\u00e7ais")};
    for (int i = 0; i < 2; ++i) {
        itmOpt1[i] = tutorial->addAction(languages[i]);
        itmOpt1[i]->setCheckable(true);
        connect(itmOpt1[i], &QAction::triggered, this, [this, i] { settings_->itmOpt1_Click(i); });
    }
    // Both submenus start with their first choice marked. setChecked does not emit triggered, so
    // no settings handler runs here.
    itmOpt0[0]->setChecked(true);
    itmOpt1[0]->setChecked(true);
    buildOptionsItems();
}

void Form1::buildOptionsItems()
{
    // Positions 0 and 1 are the two submenus only if both were added before this call and nothing
    // else was.
    const QList<QAction*> submenus = mnuOpt->actions();
    itmOpt[0] = submenus.at(0);
    itmOpt[1] = submenus.at(1);
    const char* const captions[] = {"-", "Recalculate All [Enter-key]", "Auto-Calculate", "-",
                                    "1 - Swap Phase Sets", "2 - Randomize Phases", "3 - Randomize Magnitudes",
                                    "4 - Discard Phases", "5 - Discard Magnitudes", "-",
                                    "View FT Magnitudes", "View FT Mag. + Phases", "View FT Phases",
                                    "View FT Real Part", "View FT Imag Part"};
    // captions begins at item 2, hence i - 2: item 4 reads captions[2], "Auto-Calculate", and item
    // 12 reads captions[10], "View FT Magnitudes". Separators keep a place in itmOpt, so the
    // numbers used in itmOpt_Click count them too.
    for (int i = 2; i < 17; ++i) {
        const QString caption = QString::fromLatin1(captions[i - 2]);
        QAction* item = caption == QLatin1String("-") ? mnuOpt->addSeparator() : mnuOpt->addAction(caption);
        itmOpt[i] = item;
        if (item->isSeparator()) continue;
        if (i == 4 || i >= 12) {
            item->setCheckable(true);
            item->setChecked(i == 4 || i == 12);
        }
        // The handler owns the check marks: undo Qt's own toggle first.
        connect(item, &QAction::triggered, this, [this, item, i](bool checked) {
            // Qt has flipped the mark before triggered arrives, so !checked is the state before
            // the click. Without this, clicking the current view would clear its mark, and item 4
            // would be flipped twice.
            if (item->isCheckable()) item->setChecked(!checked);
            itmOpt_Click(i);
        });
    }
}

// The index is the position in the menu, separators included. Separators have no handler, and an
// index without a case still reaches the overlay check at the end.
void Form1::itmOpt_Click(int index)
{
    switch (index) {
    case 3:
        pb3().tag.clear();
        cImg1().CalculateAll();
        pb6().tag.clear();
        cImg2().CalculateAll();
        break;
    case 4:
        // The mark is back in its state before the click, so this is the one real toggle, and
        // AutoCalculate is read from the result.
        itmOpt[4]->setChecked(!itmOpt[4]->isChecked());
        AutoCalculate = itmOpt[4]->isChecked();
        break;
    case 6: DoSwapPhases(); break;
    case 7: DoRandomizePhases(); break;
    case 8: DoRandomizeMagnitudes(); break;
    case 9: DoDiscardPhases(); break;
    case 10: DoDiscardMagnitudes(); break;
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        // The five views behave as one choice, and index - 12 turns items 12 to 16 into views 0 to
        // 4: item 14 gives view 2 in both rows.
        for (int i = 12; i <= 16; ++i) itmOpt[i]->setChecked(i == index);
        SetStatusText(2, itmOpt[index]->text());
        cImg1().SetFTView(index - 12, false);
        cImg2().SetFTView(index - 12, false);
        break;
    default: break;
    }
    // Commands may have redrawn the spectra: the low-pass surround goes back on.
    if (cImg1().FilterLowPass) {
        mem.tag = "low";
        DrawLowPassOverlay(2, pb2());
    }
    if (cImg2().FilterLowPass) {
        mem.tag = "low";
        DrawLowPassOverlay(5, pb5());
    }
}
