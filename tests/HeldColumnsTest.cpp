// The columns an inverse pass keeps with their first-dimension transform
// between passes: every pass that reuses them gives the bits of a fresh one.
#include "support/TestRow.h"

#include "engine/FTArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

int checkerboard(int x, int y) { return ((x / 8 + y / 8) % 2) ? 200 : 40; }

} // namespace

// A high-pass radius drag transforms again only the columns its disc
// reaches: every step of a drag, and of what may come between two moves
// (another picture, a spectrum changed in place, a moved centre, another
// filter or shape), gives the bits of a fresh inverse pass of the same state.
TEST(HeldColumns, HighPassDragStepsGiveTheBitsOfFreshPasses)
{
    const auto firstPicture = [](int x, int y) { return (x * 7 + y * 13 + (x * y) % 11) % 256; };
    const auto secondPicture = [](int x, int y) { return checkerboard(x, y) + (x + 2 * y) % 9; };
    // A spectrum column that no disc of these steps reaches, doubled.
    const auto edit = [](clComplexImage& engine) {
        FTArray values(256, 256);
        engine.GetFTArray(values);
        for (int j = 0; j < 256; ++j)
            for (int k = 0; k < 2; ++k) values(64, j, k) *= 2;
        engine.SetFTArray(values);
    };
    struct Step {
        float radius;
        float centreX, centreY;
        int filter;
        bool secondPicture, edited;
        FilterShape shape = FilterShape::Ideal;
    };
    const Step steps[] = {{30, 127.5f, 127.5f, 3, false, false},
                          {45, 127.5f, 127.5f, 3, false, false},
                          {45, 127.5f, 127.5f, 3, false, false, FilterShape::Gaussian},
                          {31.5f, 127.5f, 127.5f, 3, false, false},
                          {31.5f, 127.5f, 127.5f, 3, false, true},
                          {31.5f, 90, 140, 3, false, true},         {12, 90, 140, 3, false, true},
                          {12, 90, 140, 3, true, false},            {40, 90, 140, 2, true, false},
                          {40, 90, 140, 3, true, false},            {44, 127.5f, 127.5f, 3, true, false}};
    TestRow row;
    row.paint(firstPicture);
    row.engine.CalculateAll();
    bool onSecond = false, edited = false;
    for (const Step& step : steps) {
        row.engine.SetFilterFT(step.filter);
        row.engine.SetFilterShape(step.shape, 2);
        row.engine.SetFilterRad(step.radius);
        row.engine.FilterCentreX = step.centreX;
        row.engine.FilterCentreY = step.centreY;
        if (step.secondPicture != onSecond) {
            row.paint(secondPicture);
            onSecond = step.secondPicture;
            row.engine.CalculateAll();
        } else {
            if (step.edited && !edited) edit(row.engine);
            row.engine.runFOURN(0, 0);
        }
        edited = step.edited;

        TestRow fresh;
        fresh.paint(step.secondPicture ? std::function<int(int, int)>(secondPicture) : firstPicture);
        fresh.engine.SetFilterFT(step.filter);
        fresh.engine.SetFilterShape(step.shape, 2);
        fresh.engine.SetFilterRad(step.radius);
        fresh.engine.FilterCentreX = step.centreX;
        fresh.engine.FilterCentreY = step.centreY;
        fresh.engine.NoAutoInverse = true;
        fresh.engine.runFOURN(1, 0);
        if (step.edited) edit(fresh.engine);
        fresh.engine.runFOURN(0, 0);

        const std::string where = "r " + std::to_string(step.radius) + " filter " + std::to_string(step.filter);
        const Reconstruction& a = row.engine.recon();
        const Reconstruction& b = fresh.engine.recon();
        ASSERT_EQ(a.extent(), b.extent()) << where;
        EXPECT_EQ(0, std::memcmp(a.columns(), b.columns(), sizeof(float) * a.extent() * a.extent())) << where;
        EXPECT_EQ(row.reconstruction.image(), fresh.reconstruction.image()) << where;
        EXPECT_EQ(row.engine.quality().kept, fresh.engine.quality().kept) << where;
        EXPECT_EQ(row.engine.quality().rmsError, fresh.engine.quality().rmsError) << where;
    }
}

// The held columns go with the samples, which a copy of the engine leaves
// out and an assignment keeps: a state put back (as undo does) after a
// spectrum change, and a copy's first pass, give a fresh pass's bits.
TEST(HeldColumns, SurviveCopiesAndAssignmentsOfTheEngine)
{
    const auto picture = [](int x, int y) { return (x * 5 + y * 3 + (x ^ y)) % 256; };
    TestRow row;
    row.paint(picture);
    row.engine.SetFilterFT(3);
    row.engine.SetFilterRad(30);
    row.engine.CalculateAll();
    clComplexImage before;
    before = row.engine;   // the state, holding nothing

    FTArray values(256, 256);
    row.engine.GetFTArray(values);
    for (int j = 0; j < 256; ++j) values(64, j, 0) += 1000;
    row.engine.SetFTArray(values);
    row.engine.runFOURN(0, 0);   // holds the changed column's transform

    row.engine = before;   // the spectrum as it was, the samples as they are
    row.engine.runFOURN(0, 0);
    clComplexImage copy = row.engine;
    copy.runFOURN(0, 0);

    TestRow fresh;
    fresh.paint(picture);
    fresh.engine.SetFilterFT(3);
    fresh.engine.SetFilterRad(30);
    fresh.engine.NoAutoInverse = true;
    fresh.engine.runFOURN(1, 0);
    fresh.engine.runFOURN(0, 0);
    const size_t bytes = sizeof(float) * fresh.engine.recon().extent() * fresh.engine.recon().extent();
    EXPECT_EQ(0, std::memcmp(row.engine.recon().columns(), fresh.engine.recon().columns(), bytes));
    EXPECT_EQ(0, std::memcmp(copy.recon().columns(), fresh.engine.recon().columns(), bytes));
}
