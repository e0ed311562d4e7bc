// The painted mask of the engine: a brush's positions with their partners,
// restoring, and the inverse pass that clears what is painted, so that a
// painted frequency leaves the reconstruction entirely.
#include "engine/PaintedMask.h"

#include "support/PlainInverse.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>

namespace {

using Position = std::pair<int, int>;

std::set<Position> erasedPositions(const PaintedMask& mask)
{
    std::set<Position> positions;
    for (int x = 0; x < PaintedMask::Side; ++x)
        for (int y = 0; y < PaintedMask::Side; ++y)
            if (mask.erased(x, y)) positions.insert({x, y});
    return positions;
}

// A cosine of 8 periods across and 3 down over mid-grey.
int cosinePicture(int x, int y)
{
    return static_cast<int>(std::lround(128 + 100 * std::cos(2 * M_PI * (8.0 * x + 3.0 * y) / 256)));
}

float reconRange(const clComplexImage& engine)
{
    float low = 1e9f, high = -1e9f;
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            low = std::min(low, engine.recon()(x, y).Re);
            high = std::max(high, engine.recon()(x, y).Re);
        }
    return high - low;
}

} // namespace

TEST(PaintedMask, ABrushErasesTheDiscAndItsPartnerThroughTheZeroFrequency)
{
    PaintedMask mask;
    const auto changed = mask.paint(100, 60, 2, true);
    // The disc of radius 2 about (100, 60): 13 positions, and as many partners
    // about (154, 194) = (254 - 100, 254 - 60).
    std::set<Position> expected;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (dx * dx + dy * dy <= 4) {
                expected.insert({100 + dx, 60 + dy});
                expected.insert({154 - dx, 194 - dy});
            }
    EXPECT_EQ(erasedPositions(mask), expected);
    EXPECT_EQ(mask.count(), 26);
    EXPECT_EQ(changed[0].left, 98);
    EXPECT_EQ(changed[0].bottom, 62);
    EXPECT_EQ(changed[1].left, 152);
    EXPECT_EQ(changed[1].top, 192);
    EXPECT_EQ(changed[1].right, 156);

    // Drawn along a line, the brush covers all within its radius of it.
    PaintedMask line;
    line.paintAlong(10, 10, 30, 10, 2, true);
    for (int x = 10; x <= 30; ++x) {
        EXPECT_TRUE(line.erased(x, 12) && line.erased(x, 8)) << x;
        EXPECT_FALSE(line.erased(x, 13) || line.erased(x, 7)) << x;
    }
    EXPECT_TRUE(line.erased(31, 11));
    EXPECT_FALSE(line.erased(31, 12));
    EXPECT_FALSE(line.erased(33, 10));
    EXPECT_EQ(line.count(), 2 * (21 * 5 + 2 * 4));   // a half disc of 4 at each end
}

TEST(PaintedMask, PartnersShowConjugateFrequenciesAndTheEdgesWrapOrStandAlone)
{
    // The partner rule agrees with the display map of a drawn spectrum.
    TestRow row;
    row.paint(cosinePicture);
    row.engine.runFOURN(1, 0);
    for (int p : {0, 1, 100, 126, 127, 128, 200, 254, 255}) {
        const MapEntry& at = row.engine.displayMap()(p, p);
        const MapEntry& partner = row.engine.displayMap()(PaintedMask::partnerOf(p), PaintedMask::partnerOf(p));
        EXPECT_EQ((at.SrcX + partner.SrcX) % 256, 0) << p;
        EXPECT_EQ((at.SrcY + partner.SrcY) % 256, 0) << p;
    }
    EXPECT_EQ(PaintedMask::partnerOf(127), 127);   // the zero frequency
    EXPECT_EQ(PaintedMask::partnerOf(255), 255);   // the highest frequency
    EXPECT_EQ(PaintedMask::partnerOf(0), 254);

    // A brush over the corner erases only what lies on the panel.
    PaintedMask mask;
    mask.paint(255, 0, 1, true);
    EXPECT_EQ(erasedPositions(mask), (std::set<Position>{{255, 0}, {254, 0}, {255, 1}, {255, 254}, {0, 254}, {255, 253}}));
    mask.clear();
    EXPECT_TRUE(mask.paint(1e12, -1e12, 5, true)[0].empty());
    EXPECT_TRUE(mask.empty());
}

TEST(PaintedMask, RestoringClearsThePositionsWithTheirPartnersAndAChangeGetsANewStamp)
{
    PaintedMask mask;
    mask.paint(100, 60, 5, true);
    const uint64_t painted = mask.stamp();
    const int count = mask.count();
    mask.paint(100, 60, 2, false);
    EXPECT_NE(mask.stamp(), painted);
    EXPECT_EQ(mask.count(), count - 26);
    EXPECT_FALSE(mask.erased(100, 60));
    EXPECT_FALSE(mask.erased(154, 194));
    EXPECT_TRUE(mask.erased(104, 60));
    EXPECT_TRUE(mask.erased(150, 194));

    // Painting what is painted changes nothing, stamp included.
    const uint64_t before = mask.stamp();
    EXPECT_TRUE(mask.paint(104, 60, 0, true)[0].empty());
    EXPECT_EQ(mask.stamp(), before);
    mask.paint(100, 60, 10, false);
    EXPECT_TRUE(mask.empty());
}

TEST(PaintedMask, APaintedFrequencyLeavesTheReconstructionWithItsPartner)
{
    TestRow row;
    row.paint(cosinePicture);
    row.engine.SetPaintedFilter();
    row.engine.CalculateAll();
    EXPECT_GT(reconRange(row.engine), 190);
    EXPECT_EQ(row.status.text(), " (Painted mask)");

    // The cosine's frequency (8, 3) is shown at (135, 130); one dab there
    // takes it, and through its partner the conjugate (-8, -3), away: the
    // reconstruction is flat but for the rounding of the picture's grey
    // levels. (Half of the cosine would stay with the partner missing, or
    // taken from the wrong place.)
    row.engine.paintedMask.paint(135, 130, 1, true);
    EXPECT_EQ(row.engine.FilterAttenuation(135, 130), 0);
    EXPECT_EQ(row.engine.FilterAttenuation(119, 124), 0);   // the partner
    EXPECT_EQ(row.engine.FilterAttenuation(135, 132), 1);
    row.engine.runFOURN(0, 0);
    EXPECT_LT(reconRange(row.engine), 2);
    EXPECT_NEAR(row.engine.recon()(10, 10).Re, 128, 0.5);

    // The stored spectrum is untouched, and a copy of the engine carries
    // the painting.
    clComplexImage copy = row.engine;
    EXPECT_EQ(copy.paintedMask, row.engine.paintedMask);
    EXPECT_TRUE(copy.FilterPainted);
    EXPECT_GT(std::abs(row.engine.spectrum()(8, 3).Re) + std::abs(row.engine.spectrum()(8, 3).Im), 1e5f);

    // Only while the painted filter is chosen: any choice of filter empties it.
    row.engine.SetFilterFT(1);
    EXPECT_FALSE(row.engine.FilterPainted);
    EXPECT_TRUE(row.engine.paintedMask.empty());
    row.engine.runFOURN(0, 0);
    EXPECT_GT(reconRange(row.engine), 190);
}

// Dabs on both sides of the display's centre row and column and at the
// edges, where display and sample positions part: the reconstruction is
// the inverse transform of the spectrum with exactly the erased positions
// cleared.
TEST(PaintedMask, TheInversePassClearsExactlyTheSamplesShownAtErasedPositions)
{
    TestRow row;
    row.paint([](int x, int y) { return (x * 5 + y * y / 7) % 256 ^ (x / 32 + y / 8) % 2 * 60; });
    row.engine.SetPaintedFilter();
    row.engine.CalculateAll();
    for (const auto& [x, y, r] : {std::tuple{126, 40, 0}, {127, 200, 0}, {0, 0, 0}, {255, 126, 0}, {60, 127, 3},
                                  {200, 250, 2}, {131, 131, 4}})
        row.engine.paintedMask.paint(x, y, r, true);
    row.engine.runFOURN(0, 0);

    // An erased position attenuates by 0, any other by 1: the share is a count.
    const PlainInverse plain = againstPlainInverse(row.engine);
    EXPECT_LT(plain.worst, 2e-3);
    EXPECT_EQ(row.engine.quality().kept, plain.keptShare);
}

namespace {

// The reconstruction of the row's inverse pass, bit for bit as a copy of
// the engine (which holds no lines) makes it from scratch.
void expectFreshPassBits(clComplexImage& engine, const char* step)
{
    SCOPED_TRACE(step);
    engine.runFOURN(0, 0);
    clComplexImage fresh = engine;
    fresh.runFOURN(0, 0);
    const Reconstruction& held = engine.recon();
    const Reconstruction& made = fresh.recon();
    ASSERT_EQ(held.extent(), made.extent());
    const size_t count = static_cast<size_t>(held.extent()) * held.extent();
    EXPECT_EQ(std::memcmp(held.columns(), made.columns(), count * sizeof(float)), 0);
    EXPECT_EQ(held.range().low, made.range().low);
    EXPECT_EQ(held.range().high, made.range().high);
}

} // namespace

// A stroke transforms only the lines whose display columns it changed; the
// others keep what the last pass made of them. Every step gives the bits of
// a pass that holds nothing: strokes across the centre, the edges and the
// blocks' bounds, a restore, and what must make every line anew (a new
// spectrum, a pass without the painting, an engine assigned another's).
TEST(PaintedMask, AStrokeGivesTheBitsOfAPassThatHoldsNothing)
{
    TestRow row;
    row.paint(cosinePicture);
    clComplexImage& e = row.engine;
    e.SetPaintedFilter();
    e.CalculateAll();
    expectFreshPassBits(e, "unpainted");
    e.paintedMask.paint(100, 60, 6, true);
    expectFreshPassBits(e, "a dab");
    e.paintedMask.paintAlong(100, 60, 112, 70, 4, true);
    expectFreshPassBits(e, "a stroke");
    for (const auto& [x, y] : {std::pair{127, 127}, {0, 0}, {255, 126}, {134, 40}, {135, 200}, {119, 90}}) {
        e.paintedMask.paint(x, y, 2, true);
        expectFreshPassBits(e, "a dab at the centre, an edge or a block's bound");
    }
    e.paintedMask.paint(104, 62, 3, false);
    expectFreshPassBits(e, "restored");
    expectFreshPassBits(e, "unchanged");

    e.RandomizePhases();
    expectFreshPassBits(e, "a new spectrum");
    e.FilterPainted = false;
    e.runFOURN(0, 0);
    e.FilterPainted = true;
    expectFreshPassBits(e, "after a pass without the painting");

    TestRow other;
    other.paint([](int x, int y) { return (x * 3 + y * y) % 256; });
    other.engine.SetPaintedFilter();
    other.engine.CalculateAll();
    other.engine.paintedMask = e.paintedMask;
    e = other.engine;
    expectFreshPassBits(e, "assigned another row's engine");
    other.paint([](int x, int y) { return (x ^ y) % 200; });   // e draws on other's panels now
    e.runFOURN(1, 0);
    expectFreshPassBits(e, "a new picture");
}
