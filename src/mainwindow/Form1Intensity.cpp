// The intensity-factor buttons "[-]" and "[+]" of the two spectrum frames:
// pressing steps the factor and Timer1 repeats the step while the button is
// held; the right button asks for a value; releasing ends the adjustment.
#include "mainwindow/Form1.h"

#include "engine/NumericRules.h"
#include "mainwindow/CaptionFrame.h"
#include "platform/Prompts.h"

// A press leaves the row and direction in Timer1Tag, starts the timer and makes the first step
// itself, so a short click also counts. Each tick knows its engine and direction from that tag
// alone. The frame tag "+-" marks an adjustment in progress and lets the captions show the factors
// until the release clears both tags.
void Form1::intensityPressed(int row, int index, Qt::MouseButton button)
{
    clComplexImage& engine = row == 1 ? cImg1() : cImg2();
    if (button == Qt::RightButton) {
        const std::optional<QString> answer = services.prompts.inputBox(
            QStringLiteral("Enter new Intensity Factor\n\nCurrent value = ") + QString::fromStdString(engine.getIntFac()),
            QStringLiteral("Adjust FT Brightness"));
        if (!answer) return;
        const double value = numeric::leadingNumber(answer->toStdString());
        // Zero or a negative number leaves the factor unchanged.
        if (value > 0) engine.setIntFac(static_cast<float>(value));
        return;
    }
    // Tags "1"/"2": row 1 down/up; "3"/"4": row 2 down/up.
    Timer1Tag = QString::number(2 * (row - 1) + index + 1);
    Timer1.start();
    engine.ChangeBrightness(index == 1 ? 1 : -1);
    if (engine.FilterCustom) DrawMasks(row);
    (row == 1 ? fr2() : fr5())->tag = "+-";
    UpdateIntensityCaptions();
}

void Form1::Timer1_Timer()
{
    // Button index 1 of row 2 gave 2 * 1 + 1 + 1 = 4, which brightens cImg2. A cleared tag stops
    // the timer.
    if (Timer1Tag == QLatin1String("1")) cImg1().ChangeBrightness(-1);
    else if (Timer1Tag == QLatin1String("2")) cImg1().ChangeBrightness(1);
    else if (Timer1Tag == QLatin1String("3")) cImg2().ChangeBrightness(-1);
    else if (Timer1Tag == QLatin1String("4")) cImg2().ChangeBrightness(1);
    else Timer1.stop();
    UpdateIntensityCaptions();
}

void Form1::UpdateIntensityCaptions()
{
    // Without a tagged frame the normal titles stay, so the menu handlers can call this after any
    // item.
    if (fr2()->tag != "+-" && fr5()->tag != "+-") return;
    fr2()->setCaption(QStringLiteral("Intensity Factor: ") + QString::fromStdString(cImg1().getIntFac()));
    fr5()->setCaption(QStringLiteral("Intensity Factor: ") + QString::fromStdString(cImg2().getIntFac()));
}

void Form1::intensityReleased(int row)
{
    Timer1Tag.clear();
    Timer1.stop();
    fr2()->setCaption(QStringLiteral("Fourier Transform"));
    fr5()->setCaption(fr2()->caption());
    fr2()->tag.clear();
    fr5()->tag.clear();
    // The ticks do not call draw3DFT, so a panel showing the surface is redrawn here, once, with
    // the final factor.
    if (panel(row == 1 ? 3 : 6).tag == "3D") (row == 1 ? cImg1() : cImg2()).draw3DFT();
}
