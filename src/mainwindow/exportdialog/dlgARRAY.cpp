/*
 * Asks for the export choices in a modal dialog that is reused from call to call. The fields hold
 * the confirmed choices and the controls the pending ones: showFields copies fields to controls
 * before each run, and okAction copies them back. Confirmed tells ShowExportDialog, once exec has
 * returned, which way the dialog was closed.
 */
#include "mainwindow/exportdialog/dlgARRAY.h"

#include "mainwindow/ClickLabel.h"
#include "mainwindow/WindowFonts.h"
#include "platform/PictureSurface.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace {

void setColours(QWidget* widget, int32_t background, int32_t text)
{
    // Without this a child widget does not paint the Window colour set below.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    // Buttons fill their background with the button colour.
    p.setColor(QPalette::Window, colourOf(background));
    p.setColor(QPalette::Button, colourOf(background));
    p.setColor(QPalette::WindowText, colourOf(text));
    p.setColor(QPalette::ButtonText, colourOf(text));
    widget->setPalette(p);
}

} // namespace

dlgARRAY::dlgARRAY(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FT Data Export"));
    setFixedSize(220, 226);
    const QFont font = windowFont(false);
    const char* const kinds[] = {"1 - Complex (Re,Im)", "2 - Magnitude", "3 - Phase", "4 - Real Part",
                                 "5 - Imaginary Part"};
    // The button's index is the OutputKind value, one less than the number in its caption: "2 -
    // Magnitude" is 1, the initial choice.
    for (int i = 0; i < 5; ++i) {
        op[i] = new QRadioButton(QString::fromLatin1(kinds[i]), this);
        op[i]->setGeometry(12, 8 + 22 * i, 196, 20);
        op[i]->setFont(font);
    }
    const char* const checks[] = {"Integer Values Only", "Shift by NX/2, NY/2", "Three Column Format"};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(QString::fromLatin1(checks[i]), this);
        Check1[i]->setGeometry(12, 124 + 22 * i, 196, 20);
        Check1[i]->setFont(font);
    }
    OKButton = new ClickLabel(QStringLiteral("OK"), this);
    OKButton->setGeometry(70, 194, 80, 22);
    OKButton->setAlignment(Qt::AlignCenter);
    OKButton->setFont(windowFont(true));
    OKButton->setCursor(Qt::PointingHandCursor);
    connect(OKButton, &ClickLabel::released, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton) okAction();
    });
    showFields();
}

std::optional<ExportOptions> dlgARRAY::ShowExportDialog(int32_t background, int32_t text)
{
    colour(background, text);
    // The object outlives each use, so a 1 left by an earlier OK would make a cancelled dialog
    // look confirmed.
    Confirmed = 0;
    showFields();
    exec();
    if (Confirmed == 0) return std::nullopt;
    return ExportOptions{OutputKind, IntegerOnly != 0, ShiftHalf != 0, ThreeColumns != 0};
}

void dlgARRAY::colour(int32_t background, int32_t text)
{
    setColours(this, background, text);
    for (QRadioButton* button : op) setColours(button, background, text);
    for (QCheckBox* box : Check1) setColours(box, background, text);
    OKButton->setColours(text, background);
}

// Enter, on the keypad too, confirms; Esc and the close box reject.
void dlgARRAY::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is not passed on to QDialog, whose own handling looks for a default push button,
        // and OK is only a label.
        okAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

void dlgARRAY::okAction()
{
    Confirmed = 1;
    // Option buttons with the same parent exclude each other, so at most one index matches.
    for (int i = 0; i < 5; ++i)
        if (op[i]->isChecked()) OutputKind = static_cast<int16_t>(i);
    IntegerOnly = Check1[0]->isChecked() ? 1 : 0;
    ShiftHalf = Check1[1]->isChecked() ? 1 : 0;
    ThreeColumns = Check1[2]->isChecked() ? 1 : 0;
    accept();
}

void dlgARRAY::showFields()
{
    // OutputKind indexes op directly and must stay within 0 to 4. Checking one button unchecks the
    // others.
    op[OutputKind]->setChecked(true);
    Check1[0]->setChecked(IntegerOnly != 0);
    Check1[1]->setChecked(ShiftHalf != 0);
    Check1[2]->setChecked(ThreeColumns != 0);
}
