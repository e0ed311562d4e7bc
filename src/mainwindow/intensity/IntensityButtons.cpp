/*
 * Steps the intensity factor of two engines from a pair of caption buttons per row, repeating the
 * step by timer while a button is down. pressed makes the first step and stores the button's tag
 * in Timer1Tag, Timer1_Timer looks that tag up on each tick to find the engine and direction, and
 * released clears it. The tag "+-" on a frame marks an adjustment in progress, and
 * UpdateIntensityCaptions writes nothing without it.
 */
#include "mainwindow/intensity/IntensityButtons.h"

#include "engine/NumericRules.h"
#include "engine/clComplexImage.h"
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/WindowFonts.h"
#include "platform/PictureSurface.h"
#include "platform/Prompts.h"

namespace {

// A press on button index: [-] steps down, [+] up.
int stepOf(int index)
{
    return index == 1 ? 1 : -1;
}

} // namespace

IntensityButtons::IntensityButtons(Prompts& prompts, IntensityRow row1, IntensityRow row2,
                                   std::function<void(int row)> drawMasks)
    : prompts_(prompts), drawMasks_(std::move(drawMasks)), rows_{Row{row1, 1, lbBR1}, Row{row2, 2, lbBR2}}
{
    // The button lambdas keep references to these elements of rows_, which stay valid because the
    // array never grows and the class cannot be copied.
    for (Row& row : rows_) buildButtons(row);
    Timer1.setInterval(10);
    QObject::connect(&Timer1, &QTimer::timeout, &Timer1, [this] { Timer1_Timer(); });
}

void IntensityButtons::buildButtons(Row& row)
{
    auto& buttons = row.buttons;
    buttons[0] = new ClickLabel(QStringLiteral("[-]"), &row.parts.frame);
    buttons[0]->setGeometry(239, 0, 12, 14);
    buttons[0]->setToolTip(QStringLiteral("Decrease Intensity Factor (Right-Click for Input)"));
    buttons[1] = new ClickLabel(QStringLiteral("[+]"), &row.parts.frame);
    buttons[1]->setGeometry(251, 0, 14, 14);
    buttons[1]->setToolTip(QStringLiteral("Increase Intensity Factor (Right-Click for Input)"));
    for (int index = 0; index < 2; ++index) {
        buttons[index]->setFont(windowFont(false));
        buttons[index]->setAlignment(Qt::AlignCenter);
        buttons[index]->setCursor(Qt::PointingHandCursor);
        QObject::connect(buttons[index], &ClickLabel::pressed, buttons[index],
                         [this, &row, index](Qt::MouseButton button) { pressed(row, index, button); });
        QObject::connect(buttons[index], &ClickLabel::released, buttons[index], [this, &row] { released(row); });
        row.parts.frame.keepAtRightEdge(buttons[index]);
    }
}

void IntensityButtons::pressed(Row& row, int index, Qt::MouseButton button)
{
    clComplexImage& engine = row.parts.engine;
    if (button == Qt::RightButton) {
        const std::optional<QString> answer = prompts_.inputBox(
            QStringLiteral("Enter new Intensity Factor\n\nCurrent value = ") + QString::fromStdString(engine.getIntFac()),
            QStringLiteral("Adjust FT Brightness"));
        // Cancelling the prompt, or entering zero or a negative number, leaves the factor as it
        // was. This path returns before the timer is started, so a right press never repeats.
        if (!answer) return;
        const double value = numeric::leadingNumber(answer->toStdString());
        if (value > 0) engine.setIntFac(static_cast<float>(value));
        return;
    }
    // The tag has to be in place before the first tick, because a tick that matches no button
    // stops the timer.
    Timer1Tag = tagOf(row, index);
    Timer1.start();
    engine.ChangeBrightness(stepOf(index));
    if (engine.FilterCustom) drawMasks_(row.number);
    // Set before the call below, which returns at once unless one of the frames carries this tag.
    row.parts.frame.tag = "+-";
    UpdateIntensityCaptions();
}

void IntensityButtons::Timer1_Timer()
{
    bool held = false;
    for (Row& row : rows_)
        for (int index = 0; index < 2; ++index)
            if (Timer1Tag == tagOf(row, index)) {
                row.parts.engine.ChangeBrightness(stepOf(index));
                held = true;
            }
    if (!held) Timer1.stop();
    UpdateIntensityCaptions();
}

void IntensityButtons::UpdateIntensityCaptions()
{
    if (rows_[0].parts.frame.tag != "+-" && rows_[1].parts.frame.tag != "+-") return;
    // Both frames change to the factor even though one row is being adjusted, so the two values
    // can be compared.
    for (Row& row : rows_)
        row.parts.frame.setCaption(QStringLiteral("Intensity Factor: ") +
                                   QString::fromStdString(row.parts.engine.getIntFac()));
}

void IntensityButtons::released(Row& row)
{
    Timer1Tag.clear();
    Timer1.stop();
    // Both frames are reset because UpdateIntensityCaptions has changed both captions, whichever
    // row was pressed.
    for (Row& each : rows_) {
        each.parts.frame.setCaption(QStringLiteral("Fourier Transform"));
        each.parts.frame.tag.clear();
    }
    // The relief is drawn once here, after the last step, and not on every tick of the timer.
    if (row.parts.reconstruction.tag == "3D") row.parts.engine.draw3DFT();
}

void IntensityButtons::setColours(int32_t c0, int32_t c1)
{
    // buildButtons filled these arrays through the reference Row::buttons, so they are complete
    // once the constructor has run.
    for (ClickLabel* button : {lbBR1[0], lbBR1[1], lbBR2[0], lbBR2[1]}) button->setColours(c0, c1);
}
