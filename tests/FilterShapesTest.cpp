// The smooth filter shapes and the band-pass of the engine: each
// attenuation against its formula, the Butterworth's approach to the ideal
// cut, the band-pass of equal radii, the product before the inverse
// transform, and the ideal filters untouched.
#include "support/PlainInverse.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One filter setting that goes both to the engine, through choose(), and to the expected value,
// through formula(), so the two sides of a comparison start from the same numbers. formula() reads
// order only for the Butterworth and inner only for a band-pass; in other rows they are fillers.
struct Case {
    RadialPass pass;
    FilterShape shape;
    int order;
    float radius;   // the outer radius of a band-pass
    float inner;
};

// The formulas as the documentation states them, d2 from the centre 127.5.
double formula(const Case& c, int x, int y)
{
    // Positions are whole numbers and the centre lies between two of them, so d2 is at least 0.5
    // and the four middle positions are equally far from it.
    const double d2 = (x - 127.5) * (x - 127.5) + (y - 127.5) * (y - 127.5);
    // The low-pass is the one building block: the high-pass is its complement, and the band-pass
    // is the high-pass of the inner radius times the low-pass of the outer. Every shape but the
    // Gaussian is computed as a Butterworth, so an ideal case must not be passed here.
    const auto low = [&](double r) {
        return c.shape == FilterShape::Gaussian ? std::exp(-d2 / (2 * r * r))
                                                : 1 / (1 + std::pow(std::sqrt(d2) / r, 2 * c.order));
    };
    switch (c.pass) {
    case RadialPass::Low: return low(c.radius);
    case RadialPass::High: return 1 - low(c.radius);
    case RadialPass::Band: return (1 - low(c.inner)) * low(c.radius);
    }
    // No attenuation is negative, so a pass outside the switch could not match by chance.
    return -1;
}

// Sets the engine up for a case. The band-pass returns early because SetFilterFT would switch it
// off again.
void choose(clComplexImage& e, const Case& c)
{
    e.SetFilterShape(c.shape, c.order);
    if (c.pass == RadialPass::Band) {
        e.SetBandPass(c.inner, c.radius);
        return;
    }
    e.SetFilterFT(c.pass == RadialPass::Low ? 2 : 3);
    e.SetFilterRad(c.radius);
}

// The fourth value is the outer radius and the fifth the inner, so {Band, Gaussian, 2, 40, 10}
// passes roughly from 10 to 40.
const Case SmoothCases[] = {
    {RadialPass::Low, FilterShape::Gaussian, 2, 3, 0},        {RadialPass::Low, FilterShape::Gaussian, 2, 20, 0},
    {RadialPass::Low, FilterShape::Gaussian, 2, 61.5f, 0},    {RadialPass::High, FilterShape::Gaussian, 2, 20, 0},
    {RadialPass::Band, FilterShape::Gaussian, 2, 40, 10},     {RadialPass::Low, FilterShape::Butterworth, 1, 20, 0},
    {RadialPass::Low, FilterShape::Butterworth, 2, 7.5f, 0},  {RadialPass::Low, FilterShape::Butterworth, 4, 33, 0},
    {RadialPass::High, FilterShape::Butterworth, 8, 20, 0},   {RadialPass::Band, FilterShape::Butterworth, 3, 50, 12},
    {RadialPass::Low, FilterShape::Butterworth, 8, 100, 0},
};

} // namespace

TEST(FilterShapes, EachAttenuationFollowsItsFormula)
{
    for (const Case& c : SmoothCases) {
        clComplexImage e;
        e.SetDimensionFFT(256);
        choose(e, c);
        const AttenuationTable& table = e.shapedAttenuation();
        double worst = 0, worstTable = 0;
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                const double expected = formula(c, x, y);
                // Both routes to the attenuation are measured in one sweep: the value computed for
                // a single position, held to 1e-12, and the stored table, allowed 2e-6.
                worst = std::max(worst, std::fabs(e.FilterAttenuation(x, y) - expected));
                worstTable = std::max(worstTable, std::fabs(table.at(x, y) - expected));
            }
        const std::string which = "shape " + std::to_string(int(c.shape)) + " pass " + std::to_string(int(c.pass)) +
                                  " order " + std::to_string(c.order) + " r " + std::to_string(c.radius);
        EXPECT_LT(worst, 1e-12) << which;
        EXPECT_LT(worstTable, 2e-6) << which;
        // At the radius the Butterworth passes one half, the Gaussian exp(-1/2).
        if (c.pass == RadialPass::Low) {
            const double half = c.shape == FilterShape::Gaussian ? std::exp(-0.5) : 0.5;
            // attenuation() takes the squared distance. The radius is widened first so that the
            // square is formed in double; at d2 = r * r the Butterworth gives 1 / (1 + 1) for any
            // order.
            EXPECT_NEAR(e.radialFilter().attenuation(double(c.radius) * c.radius), half, 1e-12) << which;
        }
    }
}

// A centred filter's mirrored columns share their values; a table made
// again for a centre off the middle has every column of its own. Each value
// and the sum follow the filter's attenuation either way.
TEST(FilterShapes, TheTableFollowsTheFilterWhereverItsCentreLies)
{
    // One table serves all nine updates, so values left from an earlier shape or centre would show
    // up as errors.
    AttenuationTable table;
    for (const FilterShape shape : {FilterShape::Gaussian, FilterShape::Butterworth, FilterShape::Ideal})
        for (const float centreX : {127.5f, 100.25f, 127.5f}) {
            RadialFilter f;
            f.pass = RadialPass::Band;
            f.shape = shape;
            f.order = 3;
            f.inner = 9;
            f.outer = 30;
            f.centreX = centreX;
            table.update(f);
            double worst = 0, sum = 0;
            for (int x = 0; x < 256; ++x)
                for (int y = 0; y < 256; ++y) {
                    const double dx = x - double(centreX), dy = y - 127.5;
                    worst = std::max(worst, std::fabs(table.at(x, y) - f.attenuation(dx * dx + dy * dy)));
                    sum += table.at(x, y);
                }
            const std::string which = "shape " + std::to_string(int(shape)) + ", centre " + std::to_string(centreX);
            EXPECT_LT(worst, 2e-6) << which;
            // The tolerance is relative, since the sum runs over 65536 positions and rounding
            // grows with it.
            EXPECT_NEAR(table.sum(), sum, 1e-6 * sum) << which;   // summed in Single lanes
        }
}

TEST(FilterShapes, ButterworthOfRisingOrderApproachesTheIdealCut)
{
    // Larger than any possible gap, as each of the 65536 positions adds at most 1, so order 1
    // passes its comparison.
    double lastGap = 1e9;
    for (int order = 1; order <= 8; ++order) {
        clComplexImage e;
        e.SetDimensionFFT(256);
        choose(e, {RadialPass::Low, FilterShape::Butterworth, order, 20, 0});
        double gap = 0, farGap = 0;
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                const double d = std::hypot(x - 127.5, y - 127.5);
                // No position lies at exactly 20 from the centre, so < and <= would give the same
                // ideal cut here.
                const double off = std::fabs(e.FilterAttenuation(x, y) - (d < 20 ? 1 : 0));
                gap += off;
                // The ring from 15 to 25 is left out because the Butterworth is still falling
                // there at any order; close to the radius it stays near one half.
                if (std::fabs(d - 20) > 5) farGap = std::max(farGap, off);
            }
        EXPECT_LT(gap, lastGap) << order;
        lastGap = gap;
        if (order == 8) {
            EXPECT_LT(farGap, 0.03);   // 1 - 1 / (1 + 0.75^16), 1 / (1 + 1.25^16) at the worst
        }
    }
}

TEST(FilterShapes, ABandPassOfEqualRadiiKeepsOnlyItsRingOrAQuarterAtMost)
{
    // r^2 = 12.5: the positions at (±2.5, ±2.5) and (±0.5, ±3.5), (±3.5, ±0.5).
    const float r = std::sqrt(12.5f);
    // The ring is hit only if the rounded root squares back to exactly 12.5; otherwise the count
    // below would fail for a reason unrelated to the filter.
    ASSERT_EQ(r * r, 12.5f);
    clComplexImage ideal;
    ideal.SetDimensionFFT(256);
    ideal.SetBandPass(r, r);
    int kept = 0;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const double a = ideal.FilterAttenuation(x, y);
            const float d2 = static_cast<float>((x - 127.5) * (x - 127.5) + (y - 127.5) * (y - 127.5));
            // Both edges belong to the band: with equal radii, a position on the ring must pass
            // the inner and the outer limit at once. The float d2 is exact, being a multiple of
            // 0.5 below 32768.
            EXPECT_EQ(a, d2 == 12.5f ? 1.0 : 0.0) << x << "," << y;
            kept += a == 1.0;
        }
    EXPECT_EQ(kept, 12);

    for (FilterShape shape : {FilterShape::Gaussian, FilterShape::Butterworth}) {
        clComplexImage e;
        e.SetDimensionFFT(256);
        e.SetFilterShape(shape, 2);
        e.SetBandPass(15, 15);
        double most = 0;
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                const double low = formula({RadialPass::Low, shape, 2, 15, 0}, x, y);
                // With equal radii both factors come from the same low-pass value p, giving p * (1
                // - p). Its peak is 0.25 at p = 0.5, which the Butterworth reaches at distance 15
                // and the Gaussian near 17.7.
                EXPECT_NEAR(e.FilterAttenuation(x, y), low * (1 - low), 1e-12);
                most = std::max(most, e.FilterAttenuation(x, y));
            }
        EXPECT_LE(most, 0.25);
        EXPECT_GT(most, 0.24);
    }
}

TEST(FilterShapes, TheBandPassTakesItsRadiiInEitherOrderAndIsTheOnlyFilter)
{
    clComplexImage e;
    e.SetDimensionFFT(256);
    // A custom filter with a mask is set first, so the checks below show that SetBandPass clears
    // both.
    e.SetFilterFT(4);
    e.AddMask(1, 1, 2, 2);
    // The radii come in falling order and one is negative: -4 becomes 0, not 4, and is the inner
    // radius.
    e.SetBandPass(30, -4);
    EXPECT_TRUE(e.FilterOn && e.FilterRadial && e.FilterBandPass);
    EXPECT_FALSE(e.FilterLowPass || e.FilterHighPass || e.FilterCustom);
    EXPECT_EQ(e.MaskCount, 0);
    EXPECT_EQ(e.FilterInnerRadius, 0.0f);
    EXPECT_EQ(e.FilterOuterRadius, 30.0f);
    EXPECT_EQ(e.FilterRadius, 30.0f);
    EXPECT_EQ(e.FilterCentreX, 127.5f);
    e.SetFilterFT(2);
    EXPECT_FALSE(e.FilterBandPass);
    EXPECT_THROW(e.SetFilterShape(FilterShape::Butterworth, 9), std::out_of_range);
    EXPECT_THROW(e.SetFilterShape(FilterShape::Butterworth, 0), std::out_of_range);
    // The rejected orders leave the earlier one in place, here the 2 the engine started with.
    EXPECT_EQ(e.FilterOrder, 2);
}

// The reconstruction is the inverse transform of the scaled spectrum times
// the attenuation of the position showing each sample.
TEST(FilterShapes, TheInversePassTransformsTheSpectrumTimesTheAttenuation)
{
    const Case cases[] = {{RadialPass::Low, FilterShape::Gaussian, 2, 12, 0},
                          {RadialPass::Band, FilterShape::Butterworth, 4, 40, 8},
                          {RadialPass::Band, FilterShape::Ideal, 2, 30, 6}};
    for (const Case& c : cases) {
        TestRow row;
        // The xor is applied last, flipping bits in alternate 16-pixel squares: at (16, 0) it is
        // 112 ^ 90 = 42. Values stay within 0 to 255.
        row.paint([](int x, int y) { return (x * 7 + y * 3) % 251 ^ (x / 16 + y / 16) % 2 * 90; });
        choose(row.engine, c);
        row.engine.CalculateAll();
        const PlainInverse plain = againstPlainInverse(row.engine);
        EXPECT_LT(plain.worst, 2e-3) << int(c.shape);
        EXPECT_NEAR(row.engine.quality().kept, plain.keptShare, 1e-6) << int(c.shape);
    }
}

// Back to the ideal shape, the low-pass gives exactly what it gave before a
// shape was ever chosen.
TEST(FilterShapes, TheIdealShapeLeavesTheIdealFiltersAsTheyWere)
{
    for (int kind : {2, 3}) {
        TestRow before, after;
        for (TestRow* row : {&before, &after}) {
            row->paint([](int x, int y) { return (x * x + 3 * y) % 256; });
            row->engine.SetFilterFT(kind);
            row->engine.SetFilterRad(17.3f);
        }
        // The second row is first reconstructed through the Gaussian, so runFOURN has to replace
        // that result after the shape is set back. The comparison is exact, without tolerance.
        after.engine.SetFilterShape(FilterShape::Gaussian, 2);
        after.engine.CalculateAll();
        after.engine.SetFilterShape(FilterShape::Ideal, 2);
        before.engine.CalculateAll();
        after.engine.runFOURN(0, 0);
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y)
                ASSERT_EQ(before.engine.recon()(x, y).Re, after.engine.recon()(x, y).Re) << kind << " " << x << "," << y;
        EXPECT_EQ(before.status.text(), after.status.text());
    }
}

TEST(FilterShapes, TheStatusLineNamesShapeRadiiAndOrder)
{
    // Only the Butterworth names its order, the ideal shape goes unnamed, and a band is written
    // inner radius first although the case holds the outer first.
    const struct {
        Case filter;
        const char* text;
    } cases[] = {
        {{RadialPass::Low, FilterShape::Gaussian, 2, 20, 0}, " (Gaussian low-pass filter r=20)"},
        {{RadialPass::High, FilterShape::Butterworth, 4, 12.5f, 0}, " (Butterworth high-pass filter r=12.5, order 4)"},
        {{RadialPass::Band, FilterShape::Ideal, 2, 30, 10}, " (Band-pass filter r=10 to 30)"},
        {{RadialPass::Band, FilterShape::Gaussian, 2, 30, 10}, " (Gaussian band-pass filter r=10 to 30)"},
        {{RadialPass::Low, FilterShape::Ideal, 2, 20, 0}, " (Low-pass filter r=20)"},
    };
    for (const auto& c : cases) {
        TestRow row;
        row.paint([](int x, int) { return x; });
        choose(row.engine, c.filter);
        row.engine.CalculateAll();
        EXPECT_EQ(row.status.text(), c.text);
    }
}
