// orbisk-cli measure and render's window: the numbers a user reads, the
// shared filter options and their faults.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>

namespace {

// The sum wraps at 256, so each value is a grey level from 0 to 255: (10, 10) gives 30 + 20 = 50,
// and (100, 0) gives 300 - 256 = 44. y * y / 5 is an integer division.
int gradient(int x, int y)
{
    return (x * 3 + y * y / 5) % 256;
}

QString savedGradient(TempFolder& folder)
{
    return folder.save("g.png", TestRow::picture(gradient), "PNG");
}

} // namespace

TEST(CliMeasure, PrintsKeptShareErrorAndPsnrWithRendersFilterOptions)
{
    TempFolder folder;
    const QString image = savedGradient(folder);
    const CliRun exact = runCli({"measure", image});
    ASSERT_EQ(exact.exitCode, 0) << exact.err.toStdString();
    // Without a filter the whole spectrum is kept and the error prints as 0.0000, so the PSNR line
    // shows the infinity sign and no dB. Both sides are decoded from UTF-8, because that sign
    // takes several bytes.
    EXPECT_EQ(QString::fromUtf8(exact.out), QString::fromUtf8("kept 100.0000 %\nRMS error 0.0000\nPSNR \u221e\n"));

    // The same numbers as the engine's own for the same row.
    for (const QStringList& options : {QStringList{"--lowpass", "12"}, QStringList{"--highpass", "30", "--window", "tukey"},
                                       QStringList{"--lowpass", "12", "--shape", "gauss"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const CliRun run = runCli(QStringList{"measure", image} + options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        TestRow row;
        row.paint(gradient);
        // Each option list must begin with the filter and its radius, since options[0] picks the
        // filter number here and options[1] becomes the radius below.
        if (options[0] == "--lowpass") row.engine.SetFilterFT(2);
        else {
            row.engine.SetFilterFT(3);
            row.engine.Window = SpectrumWindow::Tukey;
        }
        if (options.contains("gauss")) row.engine.SetFilterShape(FilterShape::Gaussian, 2);
        row.engine.SetFilterRad(options[1].toFloat());
        // Filter, window, shape and radius are all set before this call, so that the quality read
        // next belongs to the complete set of options.
        row.engine.CalculateAll();
        const ReconstructionQuality& q = row.engine.quality();
        char expected[200];
        // kept is a share of 1, so it is multiplied by 100 for the percentage. The comparison is
        // of text, rounded to the printed decimals.
        std::snprintf(expected, sizeof expected, "kept %.4f %%\nRMS error %.4f\nPSNR %.3f dB\n", 100 * q.kept, q.rmsError,
                      q.psnr);
        EXPECT_EQ(run.out.toStdString(), expected);
    }
}

TEST(CliMeasure, WrongOptionsAndABlackPictureAreReported)
{
    TempFolder folder;
    const QString image = savedGradient(folder);
    // Faults in the arguments exit with 2. The black picture comes with correct arguments and
    // fails on its content, so it exits with 1.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"measure", image, "--window", "blackman"}, 2, "--window is none, hann or tukey"},
        {{"measure", image, "--lowpass", "5", "--highpass", "5"}, 2, "exclude each other"},
        {{"measure"}, 2, "missing IMAGE"},
        {{"measure", image, "--bogus"}, 2, "unknown option"},
        {{"measure", folder.save("black.png", TestRow::picture([](int, int) { return 0; }), "PNG")}, 1, "all black"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(CliMeasure, RenderWithAWindowKeepsTheSourceAndChangesTheSpectrum)
{
    TempFolder folder;
    const QString image = savedGradient(folder);
    const QString plain = folder.dir.filePath("plain"), windowed = folder.dir.filePath("hann");
    // The render without a window is the reference for the three comparisons below.
    ASSERT_EQ(runCli({"render", image, "--out", plain}).exitCode, 0);
    const CliRun run = runCli({"render", image, "--out", windowed, "--window", "hann"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(windowed + "/source.bmp"), QImage(plain + "/source.bmp"));
    EXPECT_NE(QImage(windowed + "/spectrum.bmp"), QImage(plain + "/spectrum.bmp"));
    EXPECT_NE(QImage(windowed + "/reconstruction.bmp"), QImage(plain + "/reconstruction.bmp"));
}
