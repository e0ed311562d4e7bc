/*
 * Lets the user pick a colour scheme by clicking a stripe of a picture, and applies it to both
 * engines. The picture is also the source of the tables: schemeTable reads a stripe's pixels back,
 * so the picture must be drawn before a choice or ApplyStoredLut, which the constructor sees to. A
 * click and a stored number then take the same path, from table to sample to engines, but only the
 * click writes the setting. Clicking the sample opens and closes the frame.
 */
#include "mainwindow/selector/ColourTableSelector.h"

#include "engine/ColourBytes.h"
#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ChildDrag.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/WidgetColours.h"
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
            // Format_RGB32 expects the top byte to be FF, so it is set on top of the scheme's
            // colour.
            for (int x = 0; x < 256; ++x) line[x] = 0xFF000000u | static_cast<uint32_t>(ColourScheme(k)[x]);
        }
    return picture;
}

} // namespace

ColourTableSelector::ColourTableSelector(QWidget* lab, CaptionFrame* sampleFrame, clComplexImage& row1,
                                         clComplexImage& row2, SettingsStore& settings)
    : engines_{&row1, &row2}, settings_(settings)
{
    buildFrame(lab);
    btLUT.toolTip = QStringLiteral("LUT Selector for FT Magnitudes");
    btLUTView_ = new PanelWidget(btLUT, false, sampleFrame);
    btLUTView_->move(220, 1);
    sampleFrame->keepAtRightEdge(btLUTView_);
    btLUTView_->setCursor(Qt::PointingHandCursor);
    QObject::connect(btLUTView_, &PanelWidget::released, btLUTView_, [this] { btLUT_Click(); });
}

void ColourTableSelector::showSample(bool visible)
{
    btLUTView_->setVisible(visible);
}

void ColourTableSelector::buildFrame(QWidget* lab)
{
    frLUT = new QWidget(lab);
    frLUT->setGeometry(280, 296, 264, 96);
    frLUT->setAutoFillBackground(true);
    frLUT->hide();
    lbLUTCaption = new QLabel(QStringLiteral("Select Color Scheme"), frLUT);
    lbLUTCaption->setGeometry(4, 2, 200, 16);
    lbLUTCaption->setFont(windowFont(true));
    lbLUTClose = new ClickLabel(QStringLiteral(" [x] "), frLUT);
    lbLUTClose->setGeometry(frLUT->width() - 28, 2, 26, 16);
    lbLUTClose->setToolTip(QStringLiteral("Close LUT Selector"));
    lbLUTClose->setCursor(Qt::PointingHandCursor);
    new ChildDrag(frLUT, frLUT);

    pbLUT.setPicture(selectorPicture());
    pbLUT.toolTip = QStringLiteral("Click to change color scheme");
    pbLUTView_ = new PanelWidget(pbLUT, false, frLUT);
    pbLUTView_->move(4, 20);
    pbLUTView_->setCursor(Qt::PointingHandCursor);
    QObject::connect(pbLUTView_, &PanelWidget::released, pbLUTView_,
                     [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pixel) { pbLUT_MouseUp(float(pixel.y())); });
    QObject::connect(lbLUTClose, &ClickLabel::released, frLUT, &QWidget::hide);
}

namespace {

// Scheme k as the selector shows it, in pixel layout; the exact grey ramp
// for scheme 0 and for a number that names no stripe.
ColourTable schemeTable(const PictureSurface& selector, int k)
{
    ColourTable table{};
    // The stripe's middle row is read. With a picture 70 high, k = 6 reads row 65, while k = 7
    // would need row 75 and gets the grey ramp, as does a negative k.
    const bool stripe = k > 0 && 10 * k + 5 < selector.height();
    for (int x = 0; x < 256; ++x)
        table[x] = stripe ? SwapRedBlue(selector.pixel(x, 10 * k + 5)) : static_cast<int32_t>(GreyPixel(x));
    return table;
}

} // namespace

void ColourTableSelector::pbLUT_MouseUp(float y)
{
    // A release dragged off the picture chooses nothing.
    if (y < 0 || y >= pbLUT.height()) return;
    // Taking off half a stripe before dividing puts the middle of a stripe on a whole number: y =
    // 25 gives 20 / 10 = 2, the stripe of rows 20 to 29.
    const int k = numeric::toInteger((y - 5) / 10.0);
    const ColourTable table = schemeTable(pbLUT, k);
    ShowLutSample(btLUT, table);
    for (clComplexImage* engine : engines_) engine->SetLUT(1, table, false);
    WriteSetting(settings_, OrbiskKey, QStringLiteral("LUT"), QString::number(k));
}

void ColourTableSelector::ApplyStoredLut(int k)
{
    // A stored number outside the stripes needs no check here, since schemeTable answers it with
    // the grey ramp.
    const ColourTable table = schemeTable(pbLUT, k);
    ShowLutSample(btLUT, table);
    for (clComplexImage* engine : engines_) engine->SetLUT(1, table, true);
}

void ColourTableSelector::ShowLutSample(PictureSurface& picture, const ColourTable& table)
{
    // Sixteen columns take every sixteenth entry, 0 to 240, so the sample spans the table. The
    // colours are swapped back from the table's layout to the surface's.
    for (int j = 0; j <= 15; ++j) picture.drawLine(j, 0, j, picture.height(), SwapRedBlue(table[16 * j]));
    picture.refresh();
}

void ColourTableSelector::btLUT_Click()
{
    frLUT->setVisible(!frLUT->isVisible());
    if (frLUT->isVisible()) frLUT->raise();
}

void ColourTableSelector::setColours(int32_t c0, int32_t c1)
{
    setBackground(frLUT, c1);
    setTextColour(lbLUTCaption, c0);
    setTextColour(lbLUTClose, c0);
}

bool ColourTableSelector::sampleShown() const
{
    // Asking relative to the parent tells whether the sample itself is switched on, even while the
    // window or its frame is hidden; isVisible would then say false.
    return btLUTView_->isVisibleTo(btLUTView_->parentWidget());
}
