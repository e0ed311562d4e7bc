// The kept share of an ideal radial filter from the counts by distance,
// against the general loop over the spectrum before and after the filter
// (taken by the same filter with the mask filter on and no mask, which
// clears the same positions by another way), for radii, both sides, and
// spectra changed after the counts were taken.
#include "engine/FTArray.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

namespace {

int photoLike(int x, int y)
{
    return (x * x / 7 + y * 5 + (x ^ y)) % 256;
}

// Stripes: a spectrum mostly of exact zeros.
int stripes(int x, int)
{
    return x % 8 < 4 ? 200 : 40;
}

// The share as the general loop takes it, for the row's present filter.
double generalShare(clComplexImage& engine)
{
    engine.FilterCustom = true;
    engine.runFOURN(0, 0);
    const double kept = engine.quality().kept;
    engine.FilterCustom = false;
    return kept;
}

// The share by the counts, then by the general loop: equal to the last bit.
void expectSameShare(clComplexImage& engine)
{
    engine.runFOURN(0, 0);
    const double counted = engine.quality().kept;
    EXPECT_EQ(counted, generalShare(engine)) << "r=" << engine.FilterRadius;
}

TEST(RadialKeptCounts, ShareEqualsTheGeneralLoopForRadiiAndSides)
{
    for (auto picture : {photoLike, stripes})
        for (int kind : {2, 3}) {
            SCOPED_TRACE(kind == 2 ? "low-pass" : "high-pass");
            TestRow row;
            row.paint(picture);
            row.engine.SetFilterFT(kind);
            row.engine.CalculateAll();
            for (float radius : {0.0f, 0.5f, 1.0f, 7.3f, 20.0f, 64.0f, 90.5f, 181.0f, 400.0f}) {
                row.engine.SetFilterRad(radius);
                expectSameShare(row.engine);
            }
            // Both sides at once clear everything.
            row.engine.FilterLowPass = row.engine.FilterHighPass = true;
            expectSameShare(row.engine);
            EXPECT_EQ(row.engine.quality().kept, 0.0);
        }
}

TEST(RadialKeptCounts, SpectrumChangedAfterTheCountsIsCountedAnew)
{
    TestRow row;
    row.paint(photoLike);
    row.engine.SetFilterFT(2);
    row.engine.SetFilterRad(30);
    row.engine.CalculateAll();
    const double before = row.engine.quality().kept;

    // Half of the coefficients set to zero: fewer of them count.
    FTArray spectrum(256, 256);
    row.engine.GetFTArray(spectrum);
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 128; ++j) spectrum(i, j, 0) = spectrum(i, j, 1) = 0;
    row.engine.SetFTArray(spectrum);
    EXPECT_NE(row.engine.quality().kept, before);
    expectSameShare(row.engine);

    row.engine.RandomizePhases();
    expectSameShare(row.engine);

    // A new picture through the forward pass.
    row.paint(stripes);
    row.engine.runFOURN(1, 0);
    expectSameShare(row.engine);

    // An engine assigned from another row's keeps no counts of its own.
    TestRow other;
    other.paint(photoLike);
    other.engine.SetFilterFT(2);
    other.engine.SetFilterRad(30);
    other.engine.CalculateAll();
    row.engine = other.engine;
    expectSameShare(row.engine);
    EXPECT_EQ(row.engine.quality().kept, before);
}

}  // namespace
