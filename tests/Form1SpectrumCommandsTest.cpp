// The phase and magnitude experiments and convolution as the window runs
// them on both rows: status texts, compounding, the row without a transform
// and repeatable randomising.
#include "engine/FTArray.h"
#include "engine/SpectrumPart.h"
#include "engine/UniformRandom.h"
#include "support/WindowFixture.h"

#include <QLabel>

#include <cmath>
#include <complex>

namespace {

// Runs spectrum commands on a freshly started window and compares the complex coefficients before
// and after them. The helpers take a snapshot of an engine's spectrum, compare two snapshots
// exactly or within a relative error, and build constant spectra whose products and quotients are
// known in advance. A typical test takes snapshots, issues a command through a menu handler or a
// Do method, then checks the coefficients, the reconstruction panels pb3 and pb6 and the status
// text. Commands work on what the previous one left, so a test recalculates or restarts where it
// needs the computed spectra again.
class SpectrumCommands : public WindowFixture {
protected:
    void SetUp() override { start(); }

    QString status() const { return form->statusLine().lbSTB[2]->text(); }
};

// Fills a new array on every call, so a result taken before a command can be set against one taken
// after it.
FTArray spectrumOf(const clComplexImage& engine)
{
    FTArray a(256, 256);
    engine.GetFTArray(a);
    return a;
}

// Exact comparison, meant for results that must match bit for bit in value. A NaN differs from
// everything, itself included, so a spectrum holding one is never reported as the same.
bool sameSpectrum(const FTArray& a, const FTArray& b)
{
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j)
            if (a(i, j, 0) != b(i, j, 0) || a(i, j, 1) != b(i, j, 1)) return false;
    return true;
}

// Largest difference relative to the coefficient's own magnitude (plus a
// floor far below the spectrum's scale).
double worstRelativeDifference(const FTArray& a, const FTArray& b)
{
    double worst = 0;
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) {
            const double d = std::hypot(a(i, j, 0) - b(i, j, 0), a(i, j, 1) - b(i, j, 1));
            // The error is measured against a, so the reference spectrum must be the first
            // argument. The added 1e-3 keeps the division defined where a coefficient is zero.
            worst = std::max(worst, d / (std::hypot(a(i, j, 0), a(i, j, 1)) + 1e-3));
        }
    return worst;
}

bool allFinite(const FTArray& a)
{
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j)
            if (!std::isfinite(a(i, j, 0)) || !std::isfinite(a(i, j, 1))) return false;
    return true;
}

// With (1, 0) this is the neutral factor of a convolution, since each coefficient is multiplied by
// one; with (0, 0) it is a divisor that is zero everywhere.
FTArray constantSpectrum(float re, float im)
{
    FTArray a(256, 256);
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) {
            a(i, j, 0) = re;
            a(i, j, 1) = im;
        }
    return a;
}

} // namespace

TEST_F(SpectrumCommands, EachOptionsItemChangesBothRowsAndSaysWhatItDid)
{
    const struct {
        OptionsItem item;
        const char* text;
    } cases[] = {{OptionsItem::SwapPhases, "FT Phase Sets Swapped"},
                 {OptionsItem::RandomizePhases, "FT Phases Randomized"},
                 {OptionsItem::RandomizeMagnitudes, "FT Magnitudes Randomized"},
                 {OptionsItem::DiscardPhases, "FT Phases Discarded"},
                 {OptionsItem::DiscardMagnitudes, "FT Magnitudes Discarded"}};
    for (const auto& c : cases) {
        // Taken anew for each item, so the comparison is with the state just before the click.
        const FTArray row1 = spectrumOf(form->cImg1()), row2 = spectrumOf(form->cImg2());
        const QImage reconstruction1 = form->pb3().image().copy(), reconstruction2 = form->pb6().image().copy();
        form->itmOpt_Click(c.item);
        EXPECT_EQ(status(), QString::fromLatin1(c.text));
        EXPECT_FALSE(sameSpectrum(spectrumOf(form->cImg1()), row1)) << c.text;
        EXPECT_FALSE(sameSpectrum(spectrumOf(form->cImg2()), row2)) << c.text;
        EXPECT_NE(form->pb3().image(), reconstruction1) << c.text;
        EXPECT_NE(form->pb6().image(), reconstruction2) << c.text;
        form->itmOpt_Click(OptionsItem::RecalculateAll);   // back to the computed spectra
    }
}

TEST_F(SpectrumCommands, DiscardingMagnitudesThenPhasesLeavesAUnitSpectrumAndAPointImage)
{
    // The first step keeps the phase and sets the magnitude to 1, the second keeps the magnitude
    // and sets the phase to 0. As an example, 3 + 4i becomes 0.6 + 0.8i and then 1 + 0i.
    form->DoDiscardMagnitudes();
    form->DoDiscardPhases();
    for (const clComplexImage* engine : {&form->cImg1(), &form->cImg2()}) {
        const FTArray a = spectrumOf(*engine);
        // A sample of the coefficients is enough here, and ASSERT stops at the first bad one
        // instead of reporting thousands.
        for (int i = 0; i < 256; i += 5)
            for (int j = 0; j < 256; j += 3) {
                ASSERT_NEAR(a(i, j, 0), 1.0f, 1e-6f) << i << "," << j;
                ASSERT_EQ(a(i, j, 1), 0.0f);
            }
    }
    // The inverse of a unit spectrum is a single bright point at the origin.
    for (const PictureSurface* panel : {&form->pb3(), &form->pb6()}) {
        // The low byte is enough to judge a grey pixel: full brightness at the origin, black
        // elsewhere.
        EXPECT_EQ(panel->pixel(0, 0) & 0xFF, 255);
        EXPECT_EQ(panel->pixel(128, 77) & 0xFF, 0);
    }
}

TEST_F(SpectrumCommands, SwappingTwiceGivesEachRowItsOwnSpectrumBack)
{
    const FTArray row1 = spectrumOf(form->cImg1()), row2 = spectrumOf(form->cImg2());
    form->DoSwapPhases();
    // After one swap each row has its own magnitudes and the other's phases.
    const FTArray swapped1 = spectrumOf(form->cImg1());
    // One coefficient stands for the rest: its magnitude must still be row 1's, while its angle
    // must now be row 2's.
    const double m = std::hypot(row1(3, 7, 0), row1(3, 7, 1));
    EXPECT_NEAR(std::hypot(swapped1(3, 7, 0), swapped1(3, 7, 1)), m, 1e-4 * m);
    EXPECT_NEAR(std::atan2(swapped1(3, 7, 1), swapped1(3, 7, 0)), std::atan2(row2(3, 7, 1), row2(3, 7, 0)), 1e-5);
    form->DoSwapPhases();
    // A tolerance is used because a coefficient rebuilt from magnitude and phase picks up rounding
    // errors, so an exact comparison would be too strict.
    EXPECT_LT(worstRelativeDifference(row1, spectrumOf(form->cImg1())), 1e-4);
    EXPECT_LT(worstRelativeDifference(row2, spectrumOf(form->cImg2())), 1e-4);
}

TEST_F(SpectrumCommands, ARowWithoutATransformIsLeftAloneWhileTheOtherChanges)
{
    // Gives row 2 a new picture in panel 4 without transforming it, so its engine has no transform
    // that belongs to the picture.
    form->NewPanelImage(4);
    using O = OptionsItem;
    // Nothing is recalculated between the items, so each one must change whatever the item before
    // it left in row 1. Swapping also changes row 1, although its partner has no transform.
    for (O item : {O::SwapPhases, O::RandomizePhases, O::RandomizeMagnitudes, O::DiscardPhases, O::DiscardMagnitudes}) {
        const FTArray row1 = spectrumOf(form->cImg1()), row2 = spectrumOf(form->cImg2());
        const QImage reconstruction2 = form->pb6().image().copy();
        // Emptied first, so a text found afterwards must come from this item and not from the one
        // before.
        form->statusLine().lbSTB[2]->setText(QString());
        form->itmOpt_Click(item);
        EXPECT_FALSE(status().isEmpty()) << int(item);
        EXPECT_FALSE(sameSpectrum(spectrumOf(form->cImg1()), row1)) << int(item);
        EXPECT_TRUE(sameSpectrum(spectrumOf(form->cImg2()), row2)) << int(item);
        EXPECT_EQ(form->pb6().image(), reconstruction2) << int(item);
    }
}

TEST_F(SpectrumCommands, RandomisingFromAFreshStartGivesTheSameSpectraEveryRun)
{
    std::vector<FTArray> runs;
    for (int run = 0; run < 2; ++run) {
        // The old window goes first, then the random sequence is rewound, then a new window
        // starts. The generator's state outlives a window, so without the restart the second run
        // would continue the sequence and differ.
        form.reset();
        uniformrandom::restart();   // as at program start
        start();
        form->itmOpt_Click(OptionsItem::RandomizePhases);
        form->itmOpt_Click(OptionsItem::RandomizeMagnitudes);
        form->itmOpt_Click(OptionsItem::RandomizePhases);
        runs.push_back(spectrumOf(form->cImg1()));
        runs.push_back(spectrumOf(form->cImg2()));
    }
    // The list holds row 1 and row 2 of the first run, then the same of the second, so 0 pairs
    // with 2 and 1 with 3.
    EXPECT_TRUE(sameSpectrum(runs[0], runs[2]));
    EXPECT_TRUE(sameSpectrum(runs[1], runs[3]));
    EXPECT_FALSE(sameSpectrum(runs[0], runs[1]));
}

TEST_F(SpectrumCommands, ConvolvingWithAUnitSpectrumKeepsTheOtherRow)
{
    const FTArray row1 = spectrumOf(form->cImg1());
    const QImage reconstruction1 = form->pb3().image().copy();
    form->cImg2().SetFTArray(constantSpectrum(1, 0));

    form->mnuImg1a_Click(ImageItem::Convolution);
    EXPECT_EQ(status(), QStringLiteral("Convolution Performed"));
    // Multiplying by 1 + 0i loses nothing to rounding, so exact equality can be asked for, and the
    // picture must match as well.
    EXPECT_TRUE(sameSpectrum(spectrumOf(form->cImg1()), row1));
    EXPECT_EQ(form->pb3().image(), reconstruction1);

    // From row 2's menu the same product goes into row 2.
    form->mnuImg2a_Click(ImageItem::Convolution);
    EXPECT_TRUE(sameSpectrum(spectrumOf(form->cImg2()), row1));
    EXPECT_EQ(form->pb6().image(), reconstruction1);
}

TEST_F(SpectrumCommands, DeconvolutionUndoesConvolution)
{
    const FTArray a = spectrumOf(form->cImg1());
    // The argument is a panel number that names the target row: 1 for row 1 and 4 for row 2.
    form->DoConvolution(1);   // row 1 holds A * B
    form->DoDeconvolution(4);   // row 2 gets (A * B) / B
    EXPECT_EQ(status(), QStringLiteral("Deconvolution Performed"));
    EXPECT_LT(worstRelativeDifference(a, spectrumOf(form->cImg2())), 1e-3);

    // Into row 1 the quotient is scaled by 1 / N and divides by the reflected B.
    const FTArray product = spectrumOf(form->cImg1());
    form->mnuImg1a_Click(ImageItem::Deconvolution);
    const FTArray c = spectrumOf(form->cImg1());
    const FTArray row2 = spectrumOf(form->cImg2());
    // The sample includes both ends of the index range, where reflection pairs 0 with 255; (3,
    // 250) is divided by the coefficient at (252, 5).
    for (auto [i, j] : {std::pair{0, 0}, {3, 250}, {128, 17}, {255, 255}}) {
        // 65536 is 256 * 256, the number of coefficients.
        const std::complex<double> num(product(i, j, 0) / 65536.0, product(i, j, 1) / 65536.0);
        const std::complex<double> den(row2(255 - i, 255 - j, 0), row2(255 - i, 255 - j, 1));
        const std::complex<double> expected = num / den;
        // The margin follows the size of the whole quotient, so a part close to zero is not held
        // to its own tiny size; 1e-12 covers quotients near zero.
        EXPECT_NEAR(c(i, j, 0), expected.real(), 1e-4 * std::abs(expected) + 1e-12) << i << "," << j;
        EXPECT_NEAR(c(i, j, 1), expected.imag(), 1e-4 * std::abs(expected) + 1e-12) << i << "," << j;
    }
}

TEST_F(SpectrumCommands, DividingByAZeroSpectrumGivesZeroAndNothingNotANumber)
{
    const QImage reconstruction1 = form->pb3().image().copy();
    form->cImg2().SetFTArray(constantSpectrum(0, 0));
    // The first pass divides row 1's real spectrum by zero and leaves zeros there, so the second
    // pass divides zero by zero. Both must give zero.
    for (int target : {1, 4}) {
        form->DoDeconvolution(target);
        const FTArray result = spectrumOf(target == 1 ? form->cImg1() : form->cImg2());
        EXPECT_TRUE(allFinite(result));
        EXPECT_TRUE(sameSpectrum(result, constantSpectrum(0, 0)));
    }
    // An all-zero spectrum has nothing to draw: the panels keep their pictures.
    EXPECT_EQ(form->pb3().image(), reconstruction1);
}

// Convolving again and again saturates the spectrum at its limit: no
// infinity enters it, no drawing fails, and the reconstruction is drawn.
TEST_F(SpectrumCommands, RepeatedConvolutionSaturatesAndKeepsTheRowDrawn)
{
    fakes.prompts.messages.clear();
    // Each round multiplies row 1 by row 2 again, giving A * B^8 at the end. If both were 1e6 at
    // some frequency, that would be 1e54, far beyond the range of a float.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        form->mnuImg1a_Click(ImageItem::Convolution);
        ASSERT_TRUE(fakes.prompts.messages.empty()) << fakes.prompts.texts().join('\n').toStdString();
        EXPECT_EQ(status(), QStringLiteral("Convolution Performed"));
    }
    const FTArray result = spectrumOf(form->cImg1());
    EXPECT_TRUE(allFinite(result));
    EXPECT_EQ(result(0, 0, 0), SpectrumPartLimit);   // the zero frequency, held at the limit
    const QImage reconstruction = form->pb3().image();
    // Every third pixel in both directions is looked at until one is not black; a saturated
    // spectrum must not end as an empty picture.
    bool anyLight = false;
    for (int y = 0; y < 256 && !anyLight; y += 3)
        for (int x = 0; x < 256 && !anyLight; x += 3) anyLight = (reconstruction.pixel(x, y) & 0xFF) != 0;
    EXPECT_TRUE(anyLight);
}
