// Windowing, mixing and the reconstruction's measures through the real
// window: the Window submenu and its setting, the mixing dialog's live
// preview, OK and Cancel, the rows' line of the status line, "View
// Difference", and scripts with WINDOW and MIX recorded and replayed.
#include "engine/FTArray.h"
#include "mainwindow/mixing/MixDialog.h"
#include "mainwindow/mixing/SpectrumMixer.h"
#include "mainwindow/options/OptionsMenu.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QSlider>

#include <cstring>

namespace {

class WindowMix : public StartedWindowFixture {
protected:
    QString rowText(int row) const { return form->statusLine().lbROW.at(row - 1)->text(); }
    QStringList errorMessages() const
    {
        // Collects the text of every prompt whatever its kind, so a test clears the messages
        // before the action it wants to check.
        QStringList errors;
        for (const auto& m : fakes.prompts.messages) errors << m.text;
        return errors;
    }
};

// The array gets its size before the engine fills it, and is returned by value so that it outlasts
// later passes of the engine.
FTArray spectrumOf(const clComplexImage& engine)
{
    FTArray a(256, 256);
    engine.GetFTArray(a);
    return a;
}

// The same bits in every part (a NaN would differ from itself).
bool sameSpectrum(const FTArray& a, const FTArray& b)
{
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j)
            for (int k = 0; k < 2; ++k) {
                // The comparison is by bits, so 0.0 and -0.0 count as different.
                const float x = a(i, j, k), y = b(i, j, k);
                if (std::memcmp(&x, &y, sizeof x) != 0) return false;
            }
    return true;
}

} // namespace

TEST_F(WindowMix, WindowChoiceMarksStoresAndRecomputesBothRows)
{
    Form1& w = *form;
    const auto& choices = w.options().itmOptWindow;
    EXPECT_EQ(w.options().itmOpt[OptionsItem::Window]->menu()->title(), QStringLiteral("Window"));
    EXPECT_EQ(choices[2]->text(), QString::fromUtf8("Tukey (\u03b1 = 0.5)"));
    EXPECT_TRUE(choices[0]->isChecked());
    // Deep copies, taken before the window changes; spectrum1 is also the reference for the way
    // back at the end.
    const QImage spectrum1 = w.pb2().image().copy(), source1 = w.pb1().image().copy();

    choices[1]->trigger();   // "Hann", as chosen from the menu
    EXPECT_TRUE(choices[1]->isChecked());
    EXPECT_FALSE(choices[0]->isChecked());
    EXPECT_EQ(w.cImg1().Window, SpectrumWindow::Hann);
    EXPECT_EQ(w.cImg2().Window, SpectrumWindow::Hann);
    EXPECT_EQ(fakes.settings.writes, QStringList{QStringLiteral("WINDOW=1")});
    EXPECT_NE(w.pb2().image(), spectrum1) << "the spectrum is that of the windowed picture";
    EXPECT_EQ(w.pb1().image(), source1) << "the source panel keeps the picture";
    EXPECT_TRUE(rowText(1).endsWith(QStringLiteral(", Hann window"))) << rowText(1).toStdString();
    EXPECT_TRUE(rowText(2).endsWith(QStringLiteral(", Hann window")));

    // This time by the direct call instead of the menu. The old spectrum can only return exactly
    // if the window was never worked into the source picture itself.
    w.SetSpectrumWindow(SpectrumWindow::None);
    EXPECT_EQ(w.pb2().image(), spectrum1);
    EXPECT_EQ(rowText(1), QString::fromUtf8("Row 1: kept 100 %, RMS error 0.00, PSNR \u221e"));
}

TEST_F(WindowMix, StoredWindowIsBackAtTheNextStartAndNamesNoWindowOtherwise)
{
    // "7" names no window and must give None instead of an index past the submenu's end.
    const struct {
        QString stored;
        SpectrumWindow window;
    } cases[] = {{"2", SpectrumWindow::Tukey}, {"1", SpectrumWindow::Hann}, {"7", SpectrumWindow::None}, {"", SpectrumWindow::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // The old window is destroyed before the value is stored, so the new one finds it as a
        // real start would.
        form.reset();
        storeSetting(QStringLiteral("WINDOW"), c.stored);
        start();
        EXPECT_EQ(form->cImg1().Window, c.window);
        EXPECT_EQ(form->cImg2().Window, c.window);
        // The enum's value serves as index into the submenu and as the stored number: 0 None, 1
        // Hann, 2 Tukey. Reordering one of them breaks the others.
        EXPECT_TRUE(form->options().itmOptWindow[static_cast<int>(c.window)]->isChecked());
        // Both sides are bools: the text ends in a window's name exactly when one is in use.
        EXPECT_EQ(rowText(1).endsWith(QStringLiteral(" window")), c.window != SpectrumWindow::None);
    }
}

TEST_F(WindowMix, RowsLineShowsEachRowsQualityAndGoesWithTheStatusLine)
{
    Form1& w = *form;
    EXPECT_EQ(rowText(2), QString::fromUtf8("Row 2: kept 100 %, RMS error 0.00, PSNR \u221e"));
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    // About pi 20^2 of the 65536 coefficients, and an error.
    EXPECT_TRUE(rowText(1).startsWith(QStringLiteral("Row 1: kept 1.9 %, RMS error "))) << rowText(1).toStdString();
    EXPECT_TRUE(rowText(1).endsWith(QStringLiteral(" dB")));
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral(" (Low-pass filter r=20)")) << "the messages stay";
    const QRect line = w.statusLine().rowLine->geometry(), status = w.statusLine().stb->geometry();
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below it:
    // the two lines touch without gap or overlap.
    EXPECT_EQ(line.bottom() + 1, status.top());
    EXPECT_EQ(line.width(), status.width());
    EXPECT_FALSE(line.intersects(w.frt1->geometry())) << "the rows' line covers no panel";
    w.lbTAB_Click(1);
    // isHidden() tells whether the line itself was hidden, whatever its parents do.
    EXPECT_TRUE(w.statusLine().rowLine->isHidden());
    w.lbTAB_Click(0);
    EXPECT_FALSE(w.statusLine().rowLine->isHidden());
}

TEST_F(WindowMix, ViewDifferenceIsCheckedAndShowsMidGreyForAnExactReconstruction)
{
    Form1& w = *form;
    QAction* item = w.mnuNew1a()[ReconstructionItem::ViewDifference];
    EXPECT_EQ(item->text(), QStringLiteral("View Difference"));
    EXPECT_TRUE(item->isCheckable());
    const QImage reconstruction = w.pb3().image().copy();
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(w.cImg1().ViewDifference);
    // A difference of 0 is drawn as 0x80 in each channel. The mask drops the alpha byte.
    EXPECT_EQ(w.pb3().image().pixel(40, 200) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(w.pb3().image().pixel(128, 17) & 0xFFFFFF, 0x808080u);
    w.mnuFT1a_Click(SpectrumItem::LowPass);   // every pass shows the difference while on
    // The start values are the wrong way round on purpose, so that the first pixel replaces both.
    int lowest = 255, highest = 0;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const int level = qBlue(w.pb3().image().pixel(x, y));
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
    // The differences lie on both sides of 128 and are spread until the largest reaches an end of
    // the scale. Which end depends on the sign of the largest error, so either 0 or 255 will do.
    EXPECT_TRUE((lowest == 0 || highest == 255) && lowest < 128 && highest > 128) << lowest << " " << highest;
    // The filter goes first, while the difference is still shown; switching the difference off
    // must then draw the exact reconstruction again.
    w.mnuFT1a_Click(SpectrumItem::NoFilter);
    w.mnuNew1a_Click(ReconstructionItem::ViewDifference);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(w.pb3().image(), reconstruction);
    EXPECT_FALSE(w.mnuNew2a()[ReconstructionItem::ViewDifference]->isChecked()) << "each row has its own";
}

TEST_F(WindowMix, DialogPreviewsWhileSlidersMoveAndCancelGivesTheSpectraBack)
{
    Form1& w = *form;
    const FTArray before1 = spectrumOf(w.cImg1()), before2 = spectrumOf(w.cImg2());
    const QImage recon1 = w.pb3().image().copy();
    w.itmOpt_Click(OptionsItem::MixSpectra);   // opens the dialog and returns
    MixDialog* dialog = w.mixer().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(w.options().itmOpt[OptionsItem::MixSpectra]->text(), QString::fromUtf8("Mix Magnitudes and Phases\u2026"));

    // setValue() emits its signal before it returns, so the preview has to be there on the next
    // line without running the event loop.
    dialog->phaseSlider()->setValue(40);
    EXPECT_FALSE(sameSpectrum(spectrumOf(w.cImg1()), before1)) << "the preview shows at once";
    EXPECT_FALSE(sameSpectrum(spectrumOf(w.cImg2()), before2));
    EXPECT_NE(w.pb3().image(), recon1);
    // Only the magnitude moves now, and the phase keeps its 40: the text shows both sliders
    // divided by 100.
    dialog->magnitudeSlider()->setValue(70);
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral("FT Magnitudes and Phases Mixed (m = 0.70, p = 0.40)"));
    // Two previews have run by now. Bit equality below asks for the saved spectra to be put back,
    // as mixing in reverse would leave rounding differences.
    dialog->reject();
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg1()), before1));
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg2()), before2));
    EXPECT_EQ(w.pb3().image(), recon1);
    EXPECT_TRUE(w.cImg1().Mixes.empty());
}

TEST_F(WindowMix, DialogAtFullPhaseWeightKeepsExactlyTheSwap)
{
    Form1& w = *form;
    w.itmOpt_Click(OptionsItem::MixSpectra);
    MixDialog* dialog = w.mixer().dialog();
    // The magnitude slider stays at 0, so the weights are (0, 1): each row keeps its own
    // magnitudes and takes all of the other's phases, which is what a swap does.
    dialog->phaseSlider()->setValue(100);
    dialog->accept();
    const FTArray mixed1 = spectrumOf(w.cImg1()), mixed2 = spectrumOf(w.cImg2());
    EXPECT_EQ(w.cImg1().Mixes, (std::vector<MixWeights>{{0, 1}}));

    // Brings back the unmixed spectra. Without this pass the swap would start from the mixed ones
    // and give the phases back.
    w.itmOpt_Click(OptionsItem::RecalculateAll);
    EXPECT_TRUE(w.cImg1().Mixes.empty()) << "a forward pass forgets the mixes";
    w.DoSwapPhases();
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg1()), mixed1));
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg2()), mixed2));

    // Opened again, the dialog starts at (0, 0) from the spectra as they are.
    w.MixSpectra();
    // The pointer from the first opening is used again, so the test relies on the mixer keeping
    // one dialog object. Accepting at (0, 0) must leave the bits alone.
    EXPECT_EQ(dialog->weights(), (MixWeights{0, 0}));
    dialog->accept();
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg1()), mixed1));
}

TEST_F(WindowMix, ScriptWithWindowAndMixIsRecordedAndReplayed)
{
    Form1& w = *form;
    // The window is set before the mixes, since a forward pass empties Mixes. The second mix works
    // on the result of the first, so their order counts and has to be recorded.
    w.SetSpectrumWindow(SpectrumWindow::Tukey);
    w.mixer().mix({0.25, 0.5});
    w.mixer().mix({0.5, 0.1});
    const FTArray mixed1 = spectrumOf(w.cImg1()), mixed2 = spectrumOf(w.cImg2());
    const QImage recon2 = w.pb6().image().copy();
    w.WriteScript(script("mixed.ftscr"), QStringLiteral("Mixed"));
    const QString text = readText(script("mixed.ftscr"));
    // The window line stands before the mixes, and these in the order they were made, so a replay
    // can run from top to bottom. A tab follows the keyword, a space parts the weights, and lines
    // end in CR LF.
    EXPECT_TRUE(text.endsWith(QStringLiteral("WINDOW\tTUKEY\r\nMIX\t0.25 0.5\r\nMIX\t0.5 0.1\r\n"))) << text.toStdString();

    w.SetSpectrumWindow(SpectrumWindow::None);
    // Makes sure the engines have left the recorded state, or a replay that did nothing could
    // pass.
    ASSERT_FALSE(sameSpectrum(spectrumOf(w.cImg1()), mixed1));
    // Leaves only messages of the replay for the check below.
    fakes.prompts.messages.clear();
    EXPECT_TRUE(w.ReadScript(script("mixed.ftscr")));
    EXPECT_TRUE(errorMessages().isEmpty()) << errorMessages().join('\n').toStdString();
    EXPECT_EQ(w.cImg1().Window, SpectrumWindow::Tukey);
    EXPECT_TRUE(w.options().itmOptWindow[2]->isChecked());
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg1()), mixed1));
    EXPECT_TRUE(sameSpectrum(spectrumOf(w.cImg2()), mixed2));
    EXPECT_EQ(w.pb6().image(), recon2);
    // The title handed to WriteScript comes back as the status text after the replay.
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral("Mixed"));
}

TEST_F(WindowMix, OldScriptComputesAsBeforeWhateverTheWindowAndRecordsNoNewLine)
{
    Form1& w = *form;
    // The first run, with no window chosen and no mixes, gives the reference images and the state
    // that is written out again.
    w.ReadScript(script("Lowpass-Demo.ftscr"));
    const QImage recon1 = w.pb3().image().copy(), spectrum2 = w.pb5().image().copy();
    w.WriteScript(script("plain.ftscr"), QString());
    const QString text = readText(script("plain.ftscr"));
    EXPECT_FALSE(text.contains(QStringLiteral("WINDOW")) || text.contains(QStringLiteral("MIX")));

    // A window and a mix are put in the way on purpose. The script names neither, so reading it
    // must reset both for the images to match the first run.
    w.SetSpectrumWindow(SpectrumWindow::Hann);
    w.mixer().mix({0.5, 0.5});
    w.ReadScript(script("Lowpass-Demo.ftscr"));
    EXPECT_EQ(w.cImg1().Window, SpectrumWindow::None);
    EXPECT_TRUE(w.options().itmOptWindow[0]->isChecked());
    EXPECT_EQ(w.pb3().image(), recon1);
    EXPECT_EQ(w.pb5().image(), spectrum2);
    EXPECT_TRUE(w.cImg2().Mixes.empty());
}

TEST_F(WindowMix, BadWindowAndMixArgumentsAreScriptErrors)
{
    Form1& w = *form;
    // An unknown window name, a missing second weight, a first weight above 1 and a second one
    // below 0: both weights must be given and lie within 0 to 1.
    const struct {
        const char* line;
        const char* keyword;
    } cases[] = {{"WINDOW\tBLACKMAN", "[WINDOW]"}, {"MIX\t0.5", "[MIX]"}, {"MIX\t1.5 0", "[MIX]"}, {"MIX\t0 -1", "[MIX]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QFile file(script("bad.ftscr"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The valid LOAD1 line comes first, so the error can be traced to the line under test.
        file.write(QByteArray("LOAD1\tPellam-Image1.jpg\r\n") + c.line + "\r\n");
        // Closing writes out the buffered data before ReadScript opens the same path.
        file.close();
        fakes.prompts.messages.clear();
        EXPECT_FALSE(w.ReadScript(script("bad.ftscr")));
        // Exactly one prompt for each bad script; the assertion also guards the access to entry 0
        // below.
        ASSERT_EQ(fakes.prompts.messages.size(), 1u);
        EXPECT_TRUE(fakes.prompts.messages[0].text.startsWith(QStringLiteral("Error in Read Script: ") + c.keyword))
            << fakes.prompts.messages[0].text.toStdString();
        EXPECT_EQ(w.cImg1().Window, SpectrumWindow::None);
    }
}
