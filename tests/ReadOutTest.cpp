// The engine's read-outs under the pointer: which coefficient a panel pixel
// names, the text of each view, and the profile of a row with its
// magnified view.
#include "support/TestRow.h"

#include "engine/FTArray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every coefficient (i, j) holds the real part 256 i + j: its read-out in
// the real-part view names it.
void numberEachCoefficient(TestRow& row)
{
    FTArray values(256, 256);
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) values(i, j, 0) = float(256 * i + j);
    row.engine.SetFTArray(values);
    row.engine.FTView = 3;
}

std::string named(int i, int j)
{
    return " Re= " + std::to_string(256 * i + j) + ".0";
}

void setCoefficient(TestRow& row, int i, int j, float re, float im)
{
    FTArray values(256, 256);
    row.engine.GetFTArray(values);
    values(i, j, 0) = re;
    values(i, j, 1) = im;
    row.engine.SetFTArray(values);
}

} // namespace

TEST(ReadOut, PixelNamesTheCoefficientByTiesToEvenAndTheSignedRemainder)
{
    TestRow row;
    numberEachCoefficient(row);
    const struct {
        float x, y;
        int i, j;
    } cases[] = {
        {128, 128, 0, 0},        // the centre pixel reads the zero frequency
        {127, 127, 255, 255},    // where the zero frequency is drawn
        {127.5f, 128, 0, 0},     // 255.5 rounds to 256
        {126.5f, 128, 254, 0},   // 254.5 rounds to 254
        {0, 0, 128, 128},
        {255, 3, 127, 131},
        {300, 128, 172, 0},      // right of the panel the index wraps
        {-128.5f, 128, 0, 0},    // -0.5 rounds to 0
    };
    for (const auto& c : cases) EXPECT_EQ(row.engine.getVXY(c.x, c.y), named(c.i, c.j)) << c.x << "," << c.y;
    // Far left of or above the panel the index is negative: no value.
    EXPECT_EQ(row.engine.getVXY(-200, 128), "");
    EXPECT_EQ(row.engine.getVXY(128, -130), "");
}

TEST(ReadOut, EachViewHasItsLabelAndTheNumberPattern)
{
    TestRow row;
    setCoefficient(row, 0, 0, 3, 4);
    setCoefficient(row, 1, 0, 123.456f, -2);
    setCoefficient(row, 2, 0, -1, -0.0001f);   // just below the positive real axis
    const struct {
        int view;
        float x;
        std::string text;
    } cases[] = {
        {0, 128, " M= 5.0"},      {1, 128, " M= 5.0"},      {2, 128, " Ph= 53.13"}, {3, 128, " Re= 3.0"},
        {4, 128, " Im= 4.0"},     {3, 129, " Re= 123.46"},  {4, 129, " Im= -2.0"},  {2, 129, " Ph= 359.07"},
        {2, 130, " Ph= 180.01"},  {2, 131, " Ph= 0.0"},     {0, 131, " M= 0.0"},    {5, 128, ""},
    };
    for (const auto& c : cases) {
        row.engine.FTView = static_cast<int16_t>(c.view);
        EXPECT_EQ(row.engine.getVXY(c.x, 128), c.text) << c.view << " at " << c.x;
    }
}

TEST(ReadOut, ProfileRunsAcrossTheRowAsThePanelShowsIt)
{
    TestRow row;
    FTArray values(256, 256);
    values(0, 2, 0) = 3000;   // the zero frequency of row 2 dominates
    for (int i = 1; i < 256; ++i) values(i, 2, 1) = float(i % 7);
    row.engine.SetFTArray(values);

    std::vector<float> profile;
    float maxValue = 0;
    row.engine.GetProfile(profile, maxValue, 40, 130);   // y = 130 is coefficient row 2
    ASSERT_EQ(profile.size(), 256u);
    EXPECT_EQ(maxValue, 3000.0f);
    EXPECT_EQ(profile[128], 3000.0f);
    for (int k : {0, 1, 127, 129, 255}) EXPECT_EQ(profile[size_t(k)], float(((128 + k) % 256) % 7)) << k;

    // A row of zeros: the maximum becomes 1.
    maxValue = 0;
    row.engine.GetProfile(profile, maxValue, 40, 140);
    EXPECT_EQ(maxValue, 1.0f);
    for (float m : profile) ASSERT_EQ(m, 0.0f);
}

TEST(ReadOut, MagnifiedViewStretchesTheSquareAboutThePointerOverTheSourcePanel)
{
    TestRow row;
    row.paint([](int x, int) { return x; });
    const QImage sourcePicture = row.source.picture();
    // Each pixel of the spectrum panel names its own place.
    QImage places(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) places.setPixel(x, y, qRgb(x, y, 7));
    row.spectrum.setPicture(places);

    std::vector<float> profile;
    float maxValue = 0;
    row.engine.GetProfile(profile, maxValue, 100, 60);
    // The 51 x 51 square from (75, 35), each pixel about 5 pixels wide.
    const QImage& shown = row.source.shown();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(75, 35, 7));
    EXPECT_EQ(shown.pixel(255, 255), qRgb(125, 85, 7));
    EXPECT_EQ(shown.pixel(128, 3), qRgb(100, 35, 7));
    EXPECT_EQ(shown.pixel(4, 0), shown.pixel(0, 0));   // not smoothed
    EXPECT_EQ(row.source.picture(), sourcePicture);

    // Near the corner the part outside the spectrum panel shows the second
    // colour of the window's scheme.
    row.guiColor[1] = 0x203040;
    row.engine.GetProfile(profile, maxValue, 5, 250);
    EXPECT_EQ(row.source.pixel(0, 0), 0x203040);
    EXPECT_EQ(row.source.pixel(255, 255), 0x203040);
    EXPECT_EQ(shown.pixel(128, 3), qRgb(5, 225, 7));
    EXPECT_EQ(shown.pixel(255, 0), qRgb(30, 225, 7));
}
