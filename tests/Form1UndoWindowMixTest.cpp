// Undo of windowing, mixing and the reconstruction's measures: the Window
// choice as a step whose undo brings back the submenu's mark and the stored
// setting with the engines' window; a session of the mixing dialog as one
// step, a cancelled one as none; a script's WINDOW and MIX lines inside the
// script's step; the rows' line and View Difference put back with the panels.
#include "engine/FTArray.h"
#include "mainwindow/mixing/MixDialog.h"
#include "mainwindow/mixing/SpectrumMixer.h"
#include "support/UndoFixture.h"

#include <QSlider>

#include <cstring>

namespace {

// Four of the five tests compare a Seen taken around a step with one taken after undo or redo. The
// mixing tests also keep a bit copy of both spectra, and the last test works on row texts and
// panel images instead.
class UndoWindowMix : public UndoFixture {
protected:
    // Rows count from 1, as in their text, and lbROW from 0: rowText(1) reads entry 0.
    QString rowText(int row) const { return form->statusLine().lbROW.at(row - 1)->text(); }
    // Both rows' spectra, bit for bit.
    std::array<FTArray, 2> spectra() const
    {
        // Both arrays get their size before GetFTArray fills them. The pair is returned by value,
        // so a test can hold it while the engines go on computing.
        std::array<FTArray, 2> both{FTArray(256, 256), FTArray(256, 256)};
        form->cImg1().GetFTArray(both[0]);
        form->cImg2().GetFTArray(both[1]);
        return both;
    }
    static bool same(const std::array<FTArray, 2>& a, const std::array<FTArray, 2>& b)
    {
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 256; ++i)
                for (int j = 0; j < 256; ++j)
                    for (int k = 0; k < 2; ++k) {
                        // k runs over the two parts of each coefficient. Comparing bits is
                        // stricter than ==, as 0.0 and -0.0 count as different; the local copies
                        // give memcmp an address to read.
                        const float x = a[r](i, j, k), y = b[r](i, j, k);
                        if (std::memcmp(&x, &y, sizeof x) != 0) return false;
                    }
        return true;
    }
    MixDialog& openMixing()
    {
        // The menu handler returns while the dialog is still open, so the caller can move the
        // sliders at once. The pointer is dereferenced without a null check.
        form->itmOpt_Click(OptionsItem::MixSpectra);
        return *form->mixer().dialog();
    }
};

} // namespace

TEST_F(UndoWindowMix, WindowChoiceIsAStepAndItsUndoBringsBackMarkEnginesAndSetting)
{
    Form1& w = *form;
    const Seen none = seen();
    w.options().itmOptWindow[1]->trigger();   // "Hann", from the menu
    const Seen hann = seen();
    // An assertion rather than an expectation, since the undo and redo below mean nothing without
    // exactly this one step.
    ASSERT_EQ(history().undoCount(), 1);
    EXPECT_EQ(edit().itmEdit[EditItem::Undo]->text(), QStringLiteral("Undo Window Hann"));
    // The whole list is compared, so any further recorded write would fail here too.
    EXPECT_EQ(fakes.settings.writes, QStringList{QStringLiteral("WINDOW=1")});

    history().undo();
    EXPECT_EQ(differences(seen(), none), "nothing");
    EXPECT_EQ(w.cImg1().Window, SpectrumWindow::None);
    EXPECT_EQ(w.cImg2().Window, SpectrumWindow::None);
    EXPECT_TRUE(w.options().itmOptWindow[0]->isChecked());
    EXPECT_FALSE(w.options().itmOptWindow[1]->isChecked());
    EXPECT_EQ(fakes.settings.writes.last(), QStringLiteral("WINDOW=0")) << "the stored choice follows";
    EXPECT_EQ(edit().itmEdit[EditItem::Redo]->text(), QStringLiteral("Redo Window Hann"));

    history().redo();
    EXPECT_EQ(differences(seen(), hann), "nothing");
    EXPECT_EQ(w.cImg2().Window, SpectrumWindow::Hann);
    EXPECT_TRUE(w.options().itmOptWindow[1]->isChecked());
    EXPECT_EQ(fakes.settings.writes.last(), QStringLiteral("WINDOW=1"));

    // A step that leaves the window alone stores nothing when it is undone.
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    // Counted after the low-pass, so that only a write made by the undo itself could change the
    // number.
    const qsizetype writes = fakes.settings.writes.size();
    history().undo();
    EXPECT_EQ(fakes.settings.writes.size(), writes);
    EXPECT_EQ(differences(seen(), hann), "nothing");
    // The engines restored agree with their panels under the window.
    w.itmOpt_Click(OptionsItem::RecalculateAll);
    Seen recomputed = seen();
    // The status text is left out of the comparison by taking over hann's. The other parts of Seen
    // must come out of a fresh computation just as the undo restored them; an engine still holding
    // the low-pass would show up here.
    recomputed.status = hann.status;
    EXPECT_EQ(differences(recomputed, hann), "nothing");
}

TEST_F(UndoWindowMix, MixingSessionIsOneStepRestoringBothRowsExactly)
{
    const Seen before = seen();
    const auto spectraBefore = spectra();
    MixDialog& dialog = openMixing();
    for (int p : {20, 45, 60}) dialog.phaseSlider()->setValue(p);   // previews
    dialog.magnitudeSlider()->setValue(30);
    EXPECT_EQ(history().undoCount(), 0) << "no step while the dialog is open";
    dialog.accept();
    const Seen after = seen();
    const auto spectraAfter = spectra();
    ASSERT_EQ(history().undoCount(), 1);
    EXPECT_EQ(history().undoCaption(), QStringLiteral("Mix Magnitudes and Phases"));
    // One entry, although the sliders moved four times: only the last positions count. Magnitude
    // 30 and phase 60 are hundredths and give {0.3, 0.6}, magnitude first.
    EXPECT_EQ(form->cImg1().Mixes, (std::vector<MixWeights>{{0.3, 0.6}}));

    history().undo();
    EXPECT_EQ(differences(seen(), before), "nothing");
    // Bit equality asks for the old spectra themselves; mixing back by arithmetic would leave
    // rounding differences.
    EXPECT_TRUE(same(spectra(), spectraBefore));
    EXPECT_TRUE(form->cImg1().Mixes.empty());
    history().redo();
    EXPECT_EQ(differences(seen(), after), "nothing");
    EXPECT_TRUE(same(spectra(), spectraAfter));
    EXPECT_EQ(form->cImg2().Mixes, (std::vector<MixWeights>{{0.3, 0.6}}));

    // The next session is a step of its own, from the mixed rows.
    MixDialog& again = openMixing();
    // The phase slider is not touched in this session. A single undo must then land on the state
    // after the first session, not on the one before both.
    again.magnitudeSlider()->setValue(100);
    again.accept();
    EXPECT_EQ(history().undoCount(), 2);
    history().undo();
    EXPECT_EQ(differences(seen(), after), "nothing");
}

TEST_F(UndoWindowMix, CancelledMixingLeavesNoStepAndTheRowsAsTheyWere)
{
    // Gives the history a step before the dialog opens, so the test also shows that cancelling
    // takes no earlier step away.
    form->mnuFT2a_Click(SpectrumItem::LowPass);
    const int steps = history().undoCount();
    const Seen before = seen();
    const auto spectraBefore = spectra();
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        MixDialog& dialog = openMixing();
        dialog.phaseSlider()->setValue(70);
        dialog.magnitudeSlider()->setValue(20);
        // The previews must have changed something, or the comparison after the cancel would pass
        // without proving anything.
        ASSERT_NE(seen(), before);
        // Escape arrives as a key event, while the other round calls reject() directly; both must
        // end the session alike.
        if (byEscape) QTest::keyClick(&dialog, Qt::Key_Escape);
        else dialog.reject();
        EXPECT_EQ(history().undoCount(), steps);
        EXPECT_EQ(differences(seen(), before), "nothing");
        EXPECT_TRUE(same(spectra(), spectraBefore));
    }
    history().undo();   // the low-pass, the step before the dialog
    EXPECT_FALSE(form->cImg2().FilterLowPass);
}

TEST_F(UndoWindowMix, ScriptsWindowAndMixLinesBelongToTheScriptsStep)
{
    Form1& w = *form;
    const Seen before = seen();
    // The path is queued before the click, as the answer to the file choice that Load asks for.
    // Its three lines each change state, yet must come out as one step.
    fakes.dialogs.chosen.push_back(scriptFile(QStringLiteral("LOAD1 Blur-Kernel.bmp\nWINDOW TUKEY\nMIX 0.5 0.25\n")));
    w.itmSCR_Click(ScriptsItem::Load);
    const Seen after = seen();
    ASSERT_EQ(w.cImg1().Window, SpectrumWindow::Tukey);
    ASSERT_EQ(w.cImg1().Mixes, (std::vector<MixWeights>{{0.5, 0.25}}));
    EXPECT_EQ(history().undoCount(), 1);
    EXPECT_EQ(history().undoCaption(), QStringLiteral("Load Script"));

    history().undo();
    EXPECT_EQ(differences(seen(), before), "nothing");
    EXPECT_TRUE(w.options().itmOptWindow[0]->isChecked());
    // Reads the stored value instead of the list of writes, so it does not matter how often the
    // script and its undo wrote it.
    EXPECT_EQ(storedSetting(QStringLiteral("WINDOW")), QStringLiteral("0"));
    history().redo();
    EXPECT_EQ(differences(seen(), after), "nothing");
    EXPECT_TRUE(w.options().itmOptWindow[2]->isChecked());
    EXPECT_EQ(storedSetting(QStringLiteral("WINDOW")), QStringLiteral("2"));
}

TEST_F(UndoWindowMix, RowsLineAndViewDifferenceComeBackWithTheirSteps)
{
    Form1& w = *form;
    // Without a filter the error is 0, which makes the PSNR infinite.
    const QString exact = QString::fromUtf8("Row 1: kept 100 %, RMS error 0.00, PSNR \u221e");
    ASSERT_EQ(rowText(1), exact);
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    const QString filtered = rowText(1);
    // With radius 20 about 1257 of 65536 coefficients are kept, which is 1.9 %. The rest of the
    // text depends on the picture, so only the start is compared.
    ASSERT_TRUE(filtered.startsWith(QStringLiteral("Row 1: kept 1.9 %"))) << filtered.toStdString();
    const QImage reconstruction = w.pb3().shown().copy();
    w.mnuNew1a_Click(ReconstructionItem::ViewDifference);
    const QImage difference = w.pb3().shown().copy();
    ASSERT_NE(difference, reconstruction);

    // There are two steps to take back: this undo removes View Difference and leaves the low-pass,
    // the next one removes the low-pass.
    history().undo();
    EXPECT_FALSE(w.mnuNew1a()[ReconstructionItem::ViewDifference]->isChecked());
    EXPECT_FALSE(w.cImg1().ViewDifference);
    EXPECT_EQ(w.pb3().shown(), reconstruction);
    history().undo();
    EXPECT_EQ(rowText(1), exact);
    history().redo();
    EXPECT_EQ(rowText(1), filtered);
    history().redo();
    EXPECT_TRUE(w.mnuNew1a()[ReconstructionItem::ViewDifference]->isChecked());
    EXPECT_EQ(w.pb3().shown(), difference);
    // Still the difference when the row computes again.
    w.cImg1().runFOURN(0, 0);
    // Had the redo put back only the image and the menu's mark, this pass would have drawn the
    // plain reconstruction.
    EXPECT_EQ(w.pb3().shown(), difference);
    EXPECT_EQ(rowText(1), filtered);
}
