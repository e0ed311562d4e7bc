#include "mainwindow/docview/Views.h"

#include "mainwindow/ClickLabel.h"
#include "mainwindow/WindowFonts.h"
#include "mainwindow/selector/ColourTableSelector.h"

namespace {

// The chosen tab's caption in bold 9 points, the other's plain 8 points.
QFont tabFont(bool chosen)
{
    QFont font = windowFont(chosen);
    font.setPixelSize(chosen ? 12 : 11);   // 9 and 8 points at 96 dots per inch
    return font;
}

} // namespace

Views::Views(QWidget* client, const std::array<ClickLabel*, 3>& tabs, Lab lab, int16_t& tabValue)
    : tabs_(tabs), lab_(std::move(lab)), documentation_(client), tabValue_(tabValue)
{
    const char* const tooltips[] = {"FFT Image Processing", "HTML Documents", "Table of Contents"};
    for (int i = 0; i < 3; ++i) {
        tabs_[i]->setToolTip(QString::fromLatin1(tooltips[i]));
        QObject::connect(tabs_[i], &ClickLabel::released, tabs_[i], [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton) lbTAB_Click(i);
        });
    }
    lbTAB_Click(0);
}

void Views::lbTAB_Click(int index)
{
    if (index == 2) {
        tabValue_ = 2;
        documentation_.showStartPage();
        return;
    }
    tabValue_ = static_cast<int16_t>(index + 1);
    const bool lab = tabValue_ == 1;
    lab_.frame->setVisible(lab);
    lab_.statusLine->setVisible(lab);
    documentation_.setShown(!lab);
    tabs_[2]->setVisible(!lab);
    tabs_[index]->setFont(tabFont(true));
    tabs_[1 - index]->setFont(tabFont(false));
    lab_.offerPanelMenus(lab);
    lab_.selector.showSample(lab);
    if (!lab) lab_.selector.frLUT->hide();
}
