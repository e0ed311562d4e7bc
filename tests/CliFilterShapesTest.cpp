// orbisk-cli render with the filter shapes and the band-pass: the panels
// the window shows for the same filter, and the options' wrong uses.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QDir>

namespace {

// Compares the picture that the command line program renders with the one the window computes for
// the same filter. The window sets the shape and the filter on row 1 through its menu handlers,
// while the program runs as a separate process on the same source picture and writes into a
// temporary folder. Both results must agree pixel for pixel, and wrong combinations of options
// must end in the usage text.
class CliFilterShapes : public StartedWindowFixture {
protected:
    QImage renderedReconstruction(const QStringList& options)
    {
        // A new folder for each run, so a run that writes nothing cannot pass with the picture of
        // an earlier one.
        const QString out = temp.path(QStringLiteral("out%1").arg(++runs));
        const CliRun r =
            runCli(QStringList{"render", paths.ImageFolder + "Pellam-Image1.jpg", "--out", out} + options);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // QImage's comparison takes the format into account, so the loaded bitmap is converted to
        // a fixed one first.
        return QImage(QDir(out).filePath("reconstruction.bmp")).convertToFormat(QImage::Format_RGB32);
    }

    TempFolder temp;
    int runs = 0;
};

} // namespace

// The window's row 1 starts with the same picture.
TEST_F(CliFilterShapes, RenderGivesTheReconstructionTheWindowShows)
{
    Form1& w = *form;
    w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Gaussian);
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    const QImage gaussian = renderedReconstruction({"--lowpass", "20", "--shape", "gauss"});
    EXPECT_EQ(gaussian, w.pb3().image());
    // Guards against a --shape that is accepted but has no effect.
    EXPECT_NE(gaussian, renderedReconstruction({"--lowpass", "20"}));

    // Answers the prompt for the order that choosing Butterworth brings up, and must match the
    // --order given below.
    fakes.prompts.typed = {QStringLiteral("3")};
    w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Butterworth);
    w.mnuFT1a_Click(SpectrumItem::BandPass);
    EXPECT_EQ(renderedReconstruction({"--bandpass", "10,30", "--shape", "butter", "--order", "3"}), w.pb3().image());
    w.filterShapeMenuClicked(w.rowOf(1), FilterShapeItem::Ideal);
    // No second click on the band-pass: choosing a shape applies the current filter again. The
    // radii may come in either order, and leaving out --shape means the ideal one.
    EXPECT_EQ(renderedReconstruction({"--bandpass", "30,10"}), w.pb3().image());
}

TEST_F(CliFilterShapes, WrongUsesOfTheFilterOptionsShowTheUsage)
{
    const QString image = paths.ImageFolder + "Pellam-Image1.jpg";
    const QStringList faults[] = {
        {"--shape", "gauss"},
        {"--lowpass", "20", "--shape", "square"},
        {"--lowpass", "20", "--order", "3"},
        {"--lowpass", "20", "--shape", "gauss", "--order", "3"},
        {"--lowpass", "20", "--shape", "butter", "--order", "9"},
        {"--lowpass", "20", "--shape", "butter", "--order", "2.5"},
        {"--bandpass", "5"},
        {"--bandpass", "5,x"},
        {"--bandpass", "-1,5"},
        {"--bandpass", "5,10", "--highpass", "3"},
    };
    for (const QStringList& options : faults) {
        const QString out = temp.path("never");
        const CliRun r = runCli(QStringList{"render", image, "--out", out} + options);
        EXPECT_EQ(r.exitCode, 2) << options.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage:")) << options.join(' ').toStdString();
        // The options are checked before the output folder is made.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}
