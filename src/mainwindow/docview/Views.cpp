/*
 * Makes the tab labels and switches the client area between the lab and the documentation. Both
 * the constructor and a left click go through lbTAB_Click, which sets visibility, fonts and menus
 * together so that they agree with TabValue.
 */
#include "mainwindow/docview/Views.h"

#include "mainwindow/ClickLabel.h"
#include "mainwindow/WindowFonts.h"
#include "mainwindow/selector/ColourTableSelector.h"

namespace {

// The chosen tab's caption in bold 9 points, the other's plain 8 points.
QFont tabFont(bool chosen)
{
    QFont font = windowFont(chosen);
    // 9 points are 9 * 96 / 72 = 12 pixels; 8 points are 10.67, rounded to 11.
    font.setPixelSize(chosen ? 12 : 11);   // 9 and 8 points at 96 dots per inch
    return font;
}

} // namespace

Views::Views(QWidget* client, Lab lab) : lab_(std::move(lab)), documentation_(client)
{
    const char* const captions[] = {"Lab", "Tutorial", "TOC"};
    const char* const tooltips[] = {"FFT Image Processing", "HTML Documents", "Table of Contents"};
    for (int i = 0; i < 3; ++i) {
        lbTAB[i] = new ClickLabel(QString::fromLatin1(captions[i]), client);
        lbTAB[i]->setGeometry(6 + 90 * i, 6, 86, 18);
        lbTAB[i]->setAlignment(Qt::AlignCenter);
        lbTAB[i]->setFont(windowFont(false));
        lbTAB[i]->setColours(0xFF8080, 0xFFC0C0);
        lbTAB[i]->setToolTip(QString::fromLatin1(tooltips[i]));
        QObject::connect(lbTAB[i], &ClickLabel::released, lbTAB[i], [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton) lbTAB_Click(i);
        });
    }
    // The tabs lie under the window's other controls, where a small window
    // makes them overlap.
    for (int i = 2; i >= 0; --i) lbTAB[i]->lower();
    // Comes last because it changes the visibility and fonts of labels that must exist by then.
    lbTAB_Click(0);
}

void Views::lbTAB_Click(int index)
{
    // TOC only reloads the start page. It has to return here, since 1 - index below would be -1
    // for index 2.
    if (index == 2) {
        TabValue = 2;
        documentation_.showStartPage();
        return;
    }
    TabValue = static_cast<int16_t>(index + 1);
    const bool lab = TabValue == 1;
    lab_.frame->setVisible(lab);
    lab_.statusLine->setVisible(lab);
    documentation_.setShown(!lab);
    lbTAB[2]->setVisible(!lab);
    lbTAB[index]->setFont(tabFont(true));
    lbTAB[1 - index]->setFont(tabFont(false));
    lab_.offerPanelMenus(lab);
    lab_.selector.showSample(lab);
    // The frame frLUT is closed on leaving the lab, and coming back does not reopen it.
    if (!lab) lab_.selector.frLUT->hide();
}
