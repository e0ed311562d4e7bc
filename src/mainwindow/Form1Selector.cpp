// The colour-scheme selector: seven schemes as stripes of the picture pbLUT,
// a sample of the current scheme in btLUT, the choice applied to both
// spectra and stored.
#include "mainwindow/Form1.h"

#include "engine/ColourBytes.h"
#include "engine/ColourSchemes.h"
#include "engine/NumericRules.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ChildDrag.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/WindowFonts.h"
#include "platform/PanelWidget.h"
#include "shell/mREGISTRY.h"

#include <QLabel>

namespace {

// The selector picture: stripe k (rows 10k .. 10k + 9) shows scheme k.
QImage selectorPicture()
{
    QImage picture(256, 10 * ColourSchemeCount, QImage::Format_RGB32);
    for (int k = 0; k < ColourSchemeCount; ++k)
        for (int y = 10 * k; y < 10 * k + 10; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(picture.scanLine(y));
            for (int x = 0; x < 256; ++x) line[x] = 0xFF000000u | static_cast<uint32_t>(ColourScheme(k)[x]);
        }
    return picture;
}

} // namespace

void Form1::buildSelector()
{
    frLUT = new QWidget(frt1);
    frLUT->setGeometry(280, 296, 264, 96);
    frLUT->setAutoFillBackground(true);
    frLUT->hide();
    lbLUTCaption = new QLabel(QStringLiteral("Select Color Scheme"), frLUT);
    lbLUTCaption->setGeometry(4, 2, 200, 16);
    lbLUTCaption->setFont(windowFont(true));
    lbLUTClose = new ClickLabel(QStringLiteral(" [x] "), frLUT);
    lbLUTClose->setGeometry(frLUT->width() - 28, 2, 26, 16);
    lbLUTClose->setToolTip(QStringLiteral("Close LUT Selector"));
    new ChildDrag(frLUT, frLUT);

    pbLUT.setPicture(selectorPicture());
    pbLUT.toolTip = QStringLiteral("Click to change color scheme");
    pbLUTView_ = new PanelWidget(pbLUT, false, frLUT);
    pbLUTView_->move(4, 20);

    btLUT.toolTip = QStringLiteral("LUT Selector for FT Magnitudes");
    btLUTView_ = new PanelWidget(btLUT, false, fr2());
    btLUTView_->move(220, 1);

    connect(pbLUTView_, &PanelWidget::released, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pixel) { pbLUT_MouseUp(float(pixel.y())); });
    connect(btLUTView_, &PanelWidget::released, this, &Form1::btLUT_Click);
    connect(lbLUTClose, &ClickLabel::released, frLUT, &QWidget::hide);
}

namespace {

// Scheme k as the selector shows it, in pixel layout; the exact grey ramp
// for scheme 0 and for a number that names no stripe.
ColourTable schemeTable(const PictureSurface& selector, int k)
{
    ColourTable table{};
    const bool stripe = k > 0 && 10 * k + 5 < selector.height();
    for (int x = 0; x < 256; ++x)
        table[x] = stripe ? SwapRedBlue(selector.pixel(x, 10 * k + 5)) : static_cast<int32_t>(GreyPixel(x));
    return table;
}

} // namespace

void Form1::pbLUT_MouseUp(float y)
{
    // A release dragged off the picture chooses nothing.
    if (y < 0 || y >= pbLUT.height()) return;
    const int k = numeric::toInteger((y - 5) / 10.0);
    const ColourTable table = schemeTable(pbLUT, k);
    ShowLutSample(btLUT, table);
    cImg1().SetLUT(1, table, false);
    cImg2().SetLUT(1, table, false);
    WriteSetting(services.settings, OrbiskKey, QStringLiteral("LUT"), QString::number(k));
}

void Form1::ApplyStoredLut(int k)
{
    const ColourTable table = schemeTable(pbLUT, k);
    ShowLutSample(btLUT, table);
    cImg1().SetLUT(1, table, true);
    cImg2().SetLUT(1, table, true);
}

void Form1::ShowLutSample(PictureSurface& picture, const ColourTable& table)
{
    for (int j = 0; j <= 15; ++j) picture.drawLine(j, 0, j, picture.height(), SwapRedBlue(table[16 * j]));
    picture.refresh();
}

void Form1::btLUT_Click()
{
    frLUT->setVisible(!frLUT->isVisible());
    if (frLUT->isVisible()) frLUT->raise();
}
