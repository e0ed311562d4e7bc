// The export of spectrum data: the dialog "FT Data Export" itself (its
// initial choices, OK by Enter or by the label, cancel, choices kept and
// colours), and "Export Data" of the spectrum panel menus in the real
// window, whose clipboard text is the export text of orbisk-cli.
#include "analysis/ExportText.h"
#include "engine/FTArray.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/exportdialog/dlgARRAY.h"
#include "platform/PictureSurface.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Shows the dialog and, once it is up, acts on it as a user would.
std::optional<ExportOptions> showAndThen(dlgARRAY& dialog, const std::function<void(dlgARRAY&)>& act,
                                         int32_t background = 0xFFC0C0, int32_t text = 0x800000)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        if (!dialog.isVisible()) return;
        act(dialog);
        if (dialog.isVisible()) dialog.reject();   // never left open
    });
    return dialog.ShowExportDialog(background, text);
}

// A click on a button's indicator (a button takes clicks on its indicator
// and caption only).
void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void pressEnter(dlgARRAY& d)
{
    QTest::keyClick(&d, Qt::Key_Return);
}

bool sameOptions(const ExportOptions& a, const ExportOptions& b)
{
    return a.OutputKind == b.OutputKind && a.IntegerOnly == b.IntegerOnly && a.ShiftHalf == b.ShiftHalf &&
           a.ThreeColumns == b.ThreeColumns;
}

} // namespace

TEST(ExportDialog, OffersMagnitudesAsIntegersShiftedInAMatrixAtFirst)
{
    dlgARRAY dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("FT Data Export"));
    const QStringList kinds = {"1 - Complex (Re,Im)", "2 - Magnitude", "3 - Phase", "4 - Real Part",
                               "5 - Imaginary Part"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.op[i]->text(), kinds[i]);
        EXPECT_EQ(dialog.op[i]->isChecked(), i == 1);
    }
    const QStringList checks = {"Integer Values Only", "Shift by NX/2, NY/2", "Three Column Format"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.Check1[i]->text(), checks[i]);
    EXPECT_TRUE(dialog.Check1[0]->isChecked());
    EXPECT_TRUE(dialog.Check1[1]->isChecked());
    EXPECT_FALSE(dialog.Check1[2]->isChecked());
    EXPECT_EQ(dialog.OKButton->text(), QStringLiteral("OK"));

    const std::optional<ExportOptions> chosen = showAndThen(dialog, pressEnter);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(sameOptions(*chosen, ExportOptions{}));
    EXPECT_EQ(dialog.Confirmed, 1);
}

TEST(ExportDialog, IsColouredFromTheScheme)
{
    dlgARRAY dialog;
    QColor back, text, okBack, okText, boxText;
    showAndThen(
        dialog,
        [&](dlgARRAY& d) {
            back = d.palette().color(QPalette::Window);
            boxText = d.Check1[2]->palette().color(QPalette::WindowText);
            okBack = d.OKButton->palette().color(QPalette::Window);
            okText = d.OKButton->palette().color(QPalette::WindowText);
            text = d.op[3]->palette().color(QPalette::WindowText);
        },
        0x00FFFF, 0x800000);
    EXPECT_EQ(back, QColor(255, 255, 0));   // colour values: red in the low byte
    EXPECT_EQ(text, QColor(0, 0, 128));
    EXPECT_EQ(boxText, QColor(0, 0, 128));
    EXPECT_EQ(okBack, QColor(0, 0, 128));
    EXPECT_EQ(okText, QColor(255, 255, 0));
}

TEST(ExportDialog, ChoicesConfirmedComeBackAndCancelledOnesDoNot)
{
    dlgARRAY dialog;
    // Phase, decimals, three columns, confirmed by a click on the OK label.
    const std::optional<ExportOptions> first = showAndThen(dialog, [](dlgARRAY& d) {
        click(d.op[2]);
        click(d.Check1[0]);
        click(d.Check1[2]);
        QTest::mouseClick(d.OKButton, Qt::LeftButton);
    });
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(sameOptions(*first, ExportOptions{2, false, true, true}));

    // Offered again; changed and then closed with Esc: nothing confirmed.
    bool offeredAgain = false;
    const std::optional<ExportOptions> cancelled = showAndThen(dialog, [&](dlgARRAY& d) {
        offeredAgain = d.op[2]->isChecked() && !d.Check1[0]->isChecked() && d.Check1[2]->isChecked();
        click(d.op[4]);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_TRUE(offeredAgain);
    EXPECT_FALSE(cancelled.has_value());
    EXPECT_EQ(dialog.Confirmed, 0);

    // Closed by the window's close box: cancelled too.
    EXPECT_FALSE(showAndThen(dialog, [](dlgARRAY& d) { d.close(); }).has_value());

    // Enter then confirms the last confirmed choices, not the cancelled one.
    const std::optional<ExportOptions> again = showAndThen(dialog, pressEnter);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(sameOptions(*again, *first));
}

namespace {

class ExportData : public StartedWindowFixture {};

QByteArray cliExport(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORBISK_CLI), QStringList{QStringLiteral("export")} + arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

} // namespace

TEST_F(ExportData, PutsTheExportTextOnTheClipboardAndSaysSo)
{
    Form1& w = *form;
    fakes.exportDialog.answers.push_back(ExportOptions{});
    w.mnuFT1a_Click(SpectrumItem::ExportData);

    ASSERT_EQ(fakes.exportDialog.shownIn.size(), 1u);
    EXPECT_EQ(fakes.exportDialog.shownIn[0], std::make_pair(w.GuiColor[0], w.GuiColor[1]));
    const QString text = fakes.clipboard.text();
    EXPECT_EQ(text, QString::fromStdString(BuildExportText(w.cImg1(), ExportOptions{})));
    // The same text as orbisk-cli export of the row's picture.
    EXPECT_EQ(text.toLatin1(), cliExport({QString::fromStdString(w.cImg1().FileName)}));
    // 256 lines of 256 integers, each followed by a tab; the zero frequency
    // (the sum of the grey levels) in line 129, cell 129.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 257);
    const QStringList middle = lines[128].split(QLatin1Char('\t'));
    ASSERT_EQ(middle.size(), 257);
    const ComplexValue dc = w.cImg1().spectrum()(0, 0);
    EXPECT_EQ(middle[128], QString::number(qRound64(std::hypot(double(dc.Re), double(dc.Im)))));

    ASSERT_EQ(fakes.prompts.messages.size(), 1u);
    const FakePrompts::Message& said = fakes.prompts.messages[0];
    EXPECT_EQ(said.text, QStringLiteral("Data copied to clipboard."));
    EXPECT_EQ(said.title, QStringLiteral("FT Export"));
    EXPECT_EQ(said.icon, PromptIcon::Information);
}

TEST_F(ExportData, EachChoiceOfRowTwoGivesTheTextOfTheCommandLine)
{
    Form1& w = *form;
    struct Case {
        ExportOptions options;
        QStringList arguments;
    };
    const Case cases[] = {
        {{0, false, true, false}, {"--kind", "complex", "--decimals"}},
        {{2, true, false, false}, {"--kind", "phase", "--no-shift"}},
        {{4, false, true, true}, {"--kind", "imaginary", "--decimals", "--three-columns"}},
    };
    for (const Case& c : cases) {
        fakes.exportDialog.answers.push_back(c.options);
        w.mnuFT2a_Click(SpectrumItem::ExportData);
        EXPECT_EQ(fakes.clipboard.text().toLatin1(),
                  cliExport(QStringList{QString::fromStdString(w.cImg2().FileName)} + c.arguments))
            << c.arguments.join(' ').toStdString();
    }
}

TEST_F(ExportData, CancellingExportsNothingAndShowsNothing)
{
    Form1& w = *form;
    const QImage held(4, 4, QImage::Format_RGB32);
    fakes.clipboard.setPicture(held);
    w.mnuFT1a_Click(SpectrumItem::ExportData);   // the fake dialog is cancelled
    EXPECT_EQ(fakes.exportDialog.shownIn.size(), 1u);
    EXPECT_TRUE(fakes.clipboard.hasPicture());
    EXPECT_EQ(fakes.clipboard.clears, 0);
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

// A spectrum whose magnitudes outgrow 32-bit integers (as a deconvolution
// by near-zero coefficients can make) cannot be exported as integers: the
// user is told, and the clipboard keeps what it held.
TEST_F(ExportData, AFailureSaysThatNothingWasCopied)
{
    Form1& w = *form;
    FTArray spectrum(256, 256);
    w.cImg1().GetFTArray(spectrum);
    spectrum(5, 7, 0) = 3.0e12f;
    w.cImg1().SetFTArray(spectrum);
    fakes.clipboard.setPicture(QImage(4, 4, QImage::Format_RGB32));
    fakes.exportDialog.answers.push_back(ExportOptions{});
    w.mnuFT1a_Click(SpectrumItem::ExportData);
    EXPECT_EQ(fakes.prompts.texts(), QStringList{QStringLiteral("Error: Overflow\r\nNothing was copied to the clipboard.")});
    EXPECT_EQ(fakes.prompts.messages[0].title, QStringLiteral("FT Export"));
    EXPECT_TRUE(fakes.clipboard.hasPicture());

    // With decimals the same spectrum exports.
    const ExportOptions decimals{1, false, true, false};
    fakes.exportDialog.answers.push_back(decimals);
    w.mnuFT1a_Click(SpectrumItem::ExportData);
    EXPECT_EQ(fakes.clipboard.text(), QString::fromStdString(BuildExportText(w.cImg1(), decimals)));
    EXPECT_EQ(fakes.prompts.messages.back().text, QStringLiteral("Data copied to clipboard."));
}
