// The reconstruction's measures: kept share, RMS error and PSNR on known
// cases, their text, and the difference picture.
#include "engine/ReconstructionQuality.h"
#include "engine/FTArray.h"
#include "support/PlainInverse.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The sum never goes negative for panel coordinates, so the remainder stays within 0 to 255: (3,
// 4) gives 1 + 20 + 7 = 28. The error tests below call it again as the source, so they hold only
// for a row painted with it.
int photoLike(int x, int y)
{
    return (x * x / 7 + y * 5 + (x ^ y)) % 256;
}

// With no filter set the results are compared exactly. An error of 0.0 is possible because the
// reconstruction is measured in whole grey levels, so the rounding noise of the two transforms
// drops out.
TEST(ReconstructionQuality, IdentityKeepsEverythingWithoutError)
{
    TestRow row;
    row.paint(photoLike);
    row.engine.CalculateAll();
    const ReconstructionQuality& q = row.engine.quality();
    ASSERT_TRUE(q.measured);
    EXPECT_EQ(q.kept, 1.0);
    EXPECT_EQ(q.rmsError, 0.0);
    // An error of zero makes the ratio 255 / rms infinite, and the text must show that as a sign
    // instead of a number.
    EXPECT_TRUE(std::isinf(q.psnr));
    EXPECT_EQ(qualityText(q, SpectrumWindow::None), "kept 100 %, RMS error 0.00, PSNR \u221e");
}

TEST(ReconstructionQuality, LowPassKeepsTheCoefficientsInsideItsCircle)
{
    const struct {
        // Radius 0 is the empty case: no squared distance is below 0, so nothing is kept and the
        // whole picture becomes error.
        float radius;
    } cases[] = {{0}, {5}, {20}, {60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        TestRow row;
        row.paint(photoLike);
        row.engine.SetFilterFT(2);
        row.engine.SetFilterRad(c.radius);
        row.engine.CalculateAll();
        // The positions strictly inside the circle about the centre, over all
        // of them (the picture has no zero coefficient).
        int inside = 0;
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                const double dx = x - double(row.engine.FilterCentreX), dy = y - double(row.engine.FilterCentreY);
                // The comparison is strict, so a position exactly on the circle is cleared: an
                // offset of (3, 4) gives 25 < 25 at radius 5. The squared distance is narrowed to
                // float first, so that both sides are compared in single precision.
                inside += static_cast<float>(dx * dx + dy * dy) < c.radius * c.radius;
            }
        const ReconstructionQuality& q = row.engine.quality();
        EXPECT_DOUBLE_EQ(q.kept, inside / 65536.0);
        // The error against the source, recomputed from the reconstruction.
        double sum = 0;
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                // Rounded to a whole level but not clamped, so a reconstruction that overshoots 0
                // or 255 counts with its full error.
                const double e = std::nearbyint(row.engine.recon()(x, y).Re) - photoLike(x, y);
                sum += e * e;
            }
        const double rms = std::sqrt(sum / 65536);
        // The tolerance is absolute for small errors and grows with large ones.
        EXPECT_NEAR(q.rmsError, rms, 1e-6 * (1 + rms));
        EXPECT_NEAR(q.psnr, 20 * std::log10(255 / rms), 1e-6);
    }
}

TEST(ReconstructionQuality, AttenuationsCountByTheirWeight)
{
    // A smooth filter's coefficients count by a = G / F.
    std::vector<float> before, after;
    // The factor between the values before and after the inverse's scaling, one over 256 x 256. As
    // a power of two it scales these floats without rounding.
    const float scale = 1.0f / 65536;
    const float weights[] = {1.0f, 0.5f, 0.25f, 0.0f, 0.75f};
    for (float a : weights) {
        before.insert(before.end(), {300.0f, -400.0f});
        after.insert(after.end(), {300.0f * scale * a, -400.0f * scale * a});
    }
    before.insert(before.end(), {0.0f, 0.0f});   // a zero coefficient is left out
    after.insert(after.end(), {0.0f, 0.0f});
    KeptSum sum;
    sum.add(before.data(), scale, after.data(), 6);
    // The coefficient with weight 0 is still counted; only the zero coefficient drops out. The
    // weights add up to 1 + 0.5 + 0.25 + 0 + 0.75 = 2.5, hence the share 2.5 / 5.
    EXPECT_EQ(sum.counted, 5);
    EXPECT_NEAR(sum.share(), 2.5 / 5, 1e-7);
    KeptSum cleared;
    // A null result stands for a spectrum cleared throughout: the coefficients count, but none
    // adds weight.
    cleared.add(before.data(), scale, nullptr, 6);
    EXPECT_EQ(cleared.share(), 0.0);
}

TEST(ReconstructionQuality, KeptOrClearedCountsAsTheGeneralSum)
{
    // Coefficients kept (times the scale) or cleared, over magnitudes from
    // zero to a full picture's, and a length that leaves a tail past the
    // vectors: the count gives what the general sum gives, bit for bit.
    const float scale = 1.0f / 65536;
    // The largest is 255 x 65536, the zero frequency of an all-white picture.
    const float magnitudes[] = {0.0f, 1e-12f, 3e-6f, 0.5f, 1.0f, 7.25f, 1234.5f, 16711680.0f};
    std::vector<float> before, after;
    for (int k = 0; k < 203; ++k) {
        // The signs and the second index run at different periods, so some coefficients have one
        // part zero and others both. At each multiple of 8 both parts are zero, which must not be
        // counted.
        const float re = magnitudes[k % 8] * ((k % 3) - 1), im = magnitudes[(k * 5) % 8] * ((k % 2) ? 1 : -1);
        // Three of every five are kept: k = 0, 1, 3 give 0, 2, 1, while k = 2, 4 give 4, 3 and are
        // cleared.
        const bool kept = (k * 7) % 5 < 3;
        before.insert(before.end(), {re, im});
        after.insert(after.end(), {kept ? re * scale : 0.0f, kept ? im * scale : 0.0f});
    }
    for (int n : {0, 3, 4, 64, 203}) {
        SCOPED_TRACE(n);
        KeptSum general, counted;
        general.add(before.data(), scale, after.data(), n);
        // No scale is passed: a coefficient that is either kept or cleared weighs 1 or 0 whatever
        // the scale.
        counted.addKeptOrCleared(before.data(), after.data(), n);
        EXPECT_EQ(counted.counted, general.counted);
        EXPECT_EQ(counted.weights, general.weights);
        KeptSum generalCleared, countedCleared;
        generalCleared.add(before.data(), scale, nullptr, n);
        countedCleared.addKeptOrCleared(before.data(), nullptr, n);
        EXPECT_EQ(countedCleared.counted, generalCleared.counted);
        EXPECT_EQ(countedCleared.weights, 0.0);
    }
}

TEST(ReconstructionQuality, APaintedMaskKeepsWhatIsNotErased)
{
    // The share of the nonzero coefficients that no erased display
    // position shows.
    TestRow row;
    row.paint(photoLike);
    row.engine.SetPaintedFilter();
    row.engine.paintedMask.paint(100, 60, 6, true);
    row.engine.paintedMask.paintAlong(20, 200, 90, 140, 3, true);
    row.engine.CalculateAll();
    // Without a single erased position the comparison below would pass while testing nothing.
    ASSERT_GT(row.engine.paintedMask.count(), 0);
    std::vector<char> cleared(65536, 0);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            if (row.engine.paintedMask.erased(x, y)) {
                // The mask is in display positions and the spectrum in its own order, so each
                // erased position is taken through the display map. A flag, not a counter, keeps a
                // coefficient reached twice from being subtracted twice.
                const MapEntry& e = row.engine.displayMap()(x, y);
                cleared[e.SrcX * 256 + e.SrcY] = 1;
            }
    int nonzero = 0, kept = 0;
    for (int u = 0; u < 256; ++u)
        for (int v = 0; v < 256; ++v) {
            const ComplexValue f = row.engine.spectrum()(u, v);
            // Negating the test also leaves out a value that is not a number.
            if (!(f.Re * f.Re + f.Im * f.Im > 0)) continue;
            ++nonzero;
            kept += !cleared[u * 256 + v];
        }
    EXPECT_EQ(row.engine.quality().kept, double(kept) / nonzero);
}

// The shares of a painted mask and of a smooth filter alone leave out the
// spectrum's zero coefficients, those of each new spectrum: a block of them
// under the painting and the filter's centre, then a whole new picture.
TEST(ReconstructionQuality, PaintedAndSmoothSharesLeaveOutTheZeroCoefficientsOfEachSpectrum)
{
    enum class Filter { Painted, Gaussian, HighButterworth };
    for (Filter filter : {Filter::Painted, Filter::Gaussian, Filter::HighButterworth}) {
        SCOPED_TRACE(static_cast<int>(filter));
        TestRow row;
        row.paint(photoLike);
        if (filter == Filter::Painted) {
            row.engine.SetPaintedFilter();
            row.engine.paintedMask.paint(127, 127, 9, true);
            row.engine.paintedMask.paint(40, 200, 5, true);
        } else {
            row.engine.SetFilterShape(filter == Filter::Gaussian ? FilterShape::Gaussian : FilterShape::Butterworth, 3);
            // Low-pass for the Gaussian and high-pass for the Butterworth, so the zeroed block
            // below falls once where the weights are high and once where they are low.
            row.engine.SetFilterFT(filter == Filter::Gaussian ? 2 : 3);
            row.engine.SetFilterRad(14);
        }
        row.engine.CalculateAll();
        EXPECT_NEAR(row.engine.quality().kept, againstPlainInverse(row.engine).keptShare, 1e-6);

        FTArray spectrum(256, 256);
        row.engine.GetFTArray(spectrum);
        // Indices wrap, so 254 and 255 are the neighbours of 0 and the block straddles the zero
        // frequency.
        for (int i : {0, 1, 2, 3, 254, 255})
            for (int j = 0; j < 40; ++j) spectrum(i, j, 0) = spectrum(i, j, 1) = 0;
        row.engine.SetFTArray(spectrum);
        const PlainInverse withZeros = againstPlainInverse(row.engine);
        // Read with no pass started in between: setting the spectrum must itself bring the share
        // up to date.
        EXPECT_NEAR(row.engine.quality().kept, withZeros.keptShare, 1e-6);
        if (filter == Filter::Painted) {
            // Painted weights are just 0 or 1, so this share is a ratio of two counts and must
            // match exactly; smooth weights are sums of rounded fractions.
            EXPECT_EQ(row.engine.quality().kept, withZeros.keptShare);
        }

        // Squares of 8 pixels repeat every 16, so most frequencies of this picture cancel out.
        row.paint([](int x, int y) { return (x / 8 + y / 8) % 2 * 200; });
        row.engine.runFOURN(1, 0);
        row.engine.runFOURN(0, 0);
        EXPECT_NEAR(row.engine.quality().kept, againstPlainInverse(row.engine).keptShare, 1e-6);
    }
}

TEST(ReconstructionQuality, TextsShowTheNumbersAndTheWindow)
{
    const ReconstructionQuality q{true, 0.03125, 4.2071, 35.6513};
    EXPECT_EQ(qualityText(q, SpectrumWindow::None), "kept 3.1 %, RMS error 4.21, PSNR 35.7 dB");
    EXPECT_EQ(qualityText(q, SpectrumWindow::Hann), "kept 3.1 %, RMS error 4.21, PSNR 35.7 dB, Hann window");
    EXPECT_EQ(qualityText(q, SpectrumWindow::Tukey), "kept 3.1 %, RMS error 4.21, PSNR 35.7 dB, Tukey window");
    // A default result is not measured, and then even the window's name is left out.
    EXPECT_EQ(qualityText({}, SpectrumWindow::Hann), "");
    EXPECT_NEAR(psnrOf(255), 0, 1e-12);
    // 255 / 2.55 = 100, and 20 log10(100) = 40.
    EXPECT_NEAR(psnrOf(2.55), 40, 1e-12);
}

TEST(ReconstructionQuality, BlackSourceHasNoMeasure)
{
    TestRow row;
    row.paint(photoLike);
    // This first run leaves a valid measure, so the test also shows that the black picture
    // withdraws it.
    row.engine.CalculateAll();
    row.paint([](int, int) { return 0; });
    row.engine.runFOURN(1, 0);
    EXPECT_FALSE(row.engine.quality().measured);
}

TEST(ReconstructionQuality, DifferenceIsMidGreyAtZeroAndStretchedSymmetrically)
{
    TestRow row;
    row.paint(photoLike);
    row.engine.ViewDifference = true;
    row.engine.CalculateAll();
    for (const auto& [x, y] : {std::pair{0, 0}, {100, 37}, {255, 255}})
        EXPECT_EQ(TestRow::pixelOf(row.reconstruction, x, y), 0x808080u) << "identity: no difference";

    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(10);
    // Only the filter has changed, so the inverse pass alone is enough; the spectrum is still that
    // of the painted picture.
    row.engine.runFOURN(0, 0);
    double largest = 0;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y)
            largest = std::max(largest, std::fabs(std::nearbyint(double(row.engine.recon()(x, y).Re)) - photoLike(x, y)));
    int lowest = 255, highest = 0;
    for (const auto& [x, y] : {std::pair{3, 4}, {60, 200}, {128, 9}}) {
        const double d = std::nearbyint(row.engine.recon()(x, y).Re) - photoLike(x, y);
        // The extremes map to the ends: d = -largest gives 0, d = largest gives 255, and half of
        // largest gives 191.
        const uint32_t level = static_cast<uint32_t>(std::nearbyint(127.5 + 127.5 * d / largest));
        EXPECT_EQ(TestRow::pixelOf(row.reconstruction, x, y), level * 0x010101u) << x << "," << y;
    }
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const int level = static_cast<int>(TestRow::pixelOf(row.reconstruction, x, y) & 0xFF);
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
    // One magnitude scales both signs, so only the side holding the largest difference is sure to
    // reach its end.
    EXPECT_TRUE(lowest == 0 || highest == 255) << "the largest difference reaches black or white";
    EXPECT_EQ(row.reconstruction.tag, "!");
}

} // namespace
