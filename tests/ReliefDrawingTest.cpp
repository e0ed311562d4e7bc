// The relief written as runs into the panel's rows against the panel's own
// line primitives, which stay the reference for the pixels a line sets; the
// levels and colours it shows against the sample-by-sample computation.
#include "engine/FTArray.h"
#include "engine/ReliefDrawing.h"
#include "support/PlainSpectrumLooks.h"
#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

// Levels 0 .. 255 in turn (every height, at every place of the base grid
// in some row) mixed with random ones, some negative (lines standing
// downwards) when asked, and random colours with a stray top byte that no
// pixel may keep.
ReliefSamples mixedSamples(int width, int height, unsigned seed, bool downwards = false)
{
    ReliefSamples samples{width, height, {}, {}};
    std::mt19937 random(seed);
    for (int k = 0; k < width * height; ++k) {
        const int level = k % 3 == 0 ? random() % 256 : (k * 7 / 3) % 256;
        samples.level.push_back(static_cast<int16_t>(downwards && k % 5 == 0 ? -level : level));
        samples.pixel.push_back(static_cast<uint32_t>(random()));
    }
    return samples;
}

// Two panels in the same state: one gets the runs, the other the lines.
void expectRunsAsLines(PictureSurface& runs, PictureSurface& lines, const ReliefSamples& samples)
{
    relief::draw(runs, samples);
    relief::drawWithLines(lines, samples);
    ASSERT_EQ(runs.shown().size(), lines.shown().size());
    for (int y = 0; y < runs.height(); ++y)
        for (int x = 0; x < runs.width(); ++x)
            ASSERT_EQ(runs.shown().pixel(x, y), lines.shown().pixel(x, y)) << "at " << x << ", " << y;
    EXPECT_EQ(runs.image(), lines.image());
}

struct PanelCase {
    int panelWidth, panelHeight;   // clipped left, right, top and bottom as they differ
    int samplesWide, samplesHigh;
    bool persistent;
    bool picture;
    bool downwards = false;
};

} // namespace

TEST(ReliefDrawing, RunsSetExactlyThePixelsOfTheLines)
{
    const PanelCase cases[] = {
        {256, 256, 256, 256, true, false}, {256, 256, 256, 256, false, true}, {256, 256, 64, 64, true, true},
        {90, 70, 256, 256, true, false},   {512, 420, 512, 512, true, false}, {300, 200, 128, 300, false, false},
        {1, 1, 256, 256, true, false},     {256, 256, 1, 1, true, false},     {256, 256, 256, 256, true, false, true},
        {200, 120, 256, 256, false, true, true},
    };
    unsigned seed = 1;
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.panelWidth << "x" << c.panelHeight << " panel, " << c.samplesWide
                                          << "x" << c.samplesHigh << " samples");
        PictureSurface runs(c.panelWidth, c.panelHeight), lines(c.panelWidth, c.panelHeight);
        for (PictureSurface* panel : {&runs, &lines}) {
            panel->setBackColor(0x336699);
            if (c.picture) panel->setPicture(TestRow::picture([](int x, int y) { return (x * y) & 255; }, 200, 150));
            panel->setPersistentDrawing(c.persistent);
        }
        expectRunsAsLines(runs, lines, mixedSamples(c.samplesWide, c.samplesHigh, seed++, c.downwards));
    }
}

TEST(ReliefDrawing, PanelsThatDoNotCopyPlainlyDrawLines)
{
    for (int mode = 0; mode < 2; ++mode) {
        PictureSurface runs, lines;
        for (PictureSurface* panel : {&runs, &lines}) {
            panel->setBackColor(0x102030);
            if (mode == 0) panel->setDrawWidth(3);
            else panel->setRasterMode(RasterMode::Xor);
        }
        expectRunsAsLines(runs, lines, mixedSamples(256, 256, 99));
    }
}

namespace {

struct ReliefCase {
    int picture;
    int view;
    int scale;   // 1 square root, 0 linear
    float factor;
    bool invert;
};

int greyOf(int picture, int x, int y)
{
    switch (picture) {
    case 0: return 100;   // one tall line at the zero frequency
    case 1: return (x ^ y) & 255;
    case 2: return (x * x + 3 * y * y / 7 + x * y) % 256;
    default: return ((x / 16 + y / 16) & 1) ? 230 : 20;
    }
}

} // namespace

TEST(ReliefDrawing, EngineReliefIsTheLinesOfItsSamples)
{
    const ReliefCase cases[] = {
        {0, 0, 0, 100, false}, {0, 0, 0, 100, true}, {1, 0, 1, 1, false}, {1, 1, 1, 2.5f, true},
        {2, 2, 1, 1, false},   {2, 3, 0, 40, false}, {3, 4, 0, 7, true},  {3, 0, 1, 0.3f, false},
        {1, 3, 1, 9, true},    {2, 1, 0, 300, false},
    };
    for (const ReliefCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "picture " << c.picture << ", view " << c.view << ", scale " << c.scale
                                          << ", factor " << c.factor << (c.invert ? ", inverted" : ""));
        TestRow row;
        row.reconstruction.setBackColor(0x804020);
        row.paint([&](int x, int y) { return greyOf(c.picture, x, y); });
        row.engine.CalculateAll();
        row.engine.SetFTView(c.view, false);
        row.engine.SetScale(c.scale);
        row.engine.setIntFac(c.factor);
        row.engine.SetInvert(1, c.invert);
        row.engine.draw3DFT();
        ASSERT_EQ(row.reconstruction.tag, "3D");

        ReliefSamples samples;
        ASSERT_TRUE(row.engine.reliefSamples(samples));
        PictureSurface lines;
        lines.setBackColor(0x804020);
        relief::drawWithLines(lines, samples);
        EXPECT_EQ(row.reconstruction.image(), lines.image());
    }
}

// The spectrum panel and the relief's samples against the sample-by-sample
// computation, on pictures, every view, both scales, factors and inversions,
// and a spectrum with infinite, huge and not-a-number values.
TEST(SpectrumLooks, SpectrumPanelAndReliefShowThePlainLevelsAndColours)
{
    for (int picture = 0; picture < 5; ++picture)
        for (int view = 0; view < 5; ++view)
            for (int scale = 0; scale < 2; ++scale)
                for (float factor : {1.0f, 0.37f, 40.0f})
                    for (bool invert : {false, true}) {
                        SCOPED_TRACE(::testing::Message() << "picture " << picture << ", view " << view << ", scale "
                                                          << scale << ", factor " << factor << (invert ? ", inverted" : ""));
                        TestRow row;
                        row.paint([&](int x, int y) { return greyOf(picture % 4, x, y); });
                        row.engine.CalculateAll();
                        if (picture == 4) {   // the special values the statistics and levels must pass alike
                            FTArray spectrum(256, 256);
                            row.engine.GetFTArray(spectrum);
                            spectrum(3, 5, 0) = std::numeric_limits<float>::infinity();
                            spectrum(7, 1, 1) = std::numeric_limits<float>::quiet_NaN();
                            spectrum(200, 9, 0) = -3e38f;
                            spectrum(9, 200, 1) = 1e-42f;
                            row.engine.SetFTArray(spectrum);
                        }
                        row.engine.SetFTView(view, true);
                        row.engine.SetScale(scale);
                        row.engine.SetInvert(1, invert);
                        row.engine.setIntFac(factor);   // draws the spectrum panel

                        const PlainLooks plain = plainSpectrumLooks(row.engine);
                        ReliefSamples samples;
                        if (plain.pixel.empty()) {   // the uniform picture's phases are all 0
                            EXPECT_FALSE(row.engine.reliefSamples(samples));
                            continue;
                        }
                        bool samePanel = true;
                        for (int y = 0; y < 256 && samePanel; ++y)
                            for (int x = 0; x < 256 && samePanel; ++x)
                                samePanel = TestRow::pixelOf(row.spectrum, x, y) == (plain.pixel[y * 256 + x] & 0xFFFFFFu);
                        EXPECT_TRUE(samePanel);

                        ASSERT_TRUE(row.engine.reliefSamples(samples));
                        EXPECT_TRUE(std::equal(plain.level.begin(), plain.level.end(), samples.level.begin()));
                        EXPECT_EQ(plain.pixel, samples.pixel);
                    }
}
