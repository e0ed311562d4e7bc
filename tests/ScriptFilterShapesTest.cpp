// The SHAPE and BANDPASS script lines read by the interpreter and written by
// the recorder, on the window-less host.
#include "automation/ScriptInterpreter.h"
#include "automation/ScriptRecorder.h"

#include "support/FakeAutomationHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Ties an interpreter and a recorder to one fake host, so that script lines can be followed into
// the row engines and engine settings back out into script lines. The interpreter changes the
// engines and the recorder reads them. The folder comes before the host, and the host before its
// two users, because members are built in the order they are declared.
struct ShapeScripts {
    TempFolder folder;
    FakeAutomationHost host{folder.path("Images/"), folder.path("Scripts/")};
    ScriptInterpreter interpreter{host};
    ScriptRecorder recorder{host, [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); }};

    bool run(const QByteArray& text) { return interpreter.ReadScript(folder.write("s.ftscr", text)); }
    // The script of row 1 alone, named a.bmp.
    QString recorded()
    {
        host.engines[0].FileName = "a.bmp";
        const QString path = folder.path("r.ftscr");
        recorder.WriteScript(path, QStringLiteral("t"));
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(file.readAll());
    }
};

} // namespace

TEST(ScriptFilterShapes, TheLinesSetTheShapeAndTheBandPassOfTheirRow)
{
    ShapeScripts s;
    // Keywords match in either case, and words part at tabs or blanks. BOTTOM sends the later
    // lines to engines[1]. The band-pass line gives 40 before 12,5, yet 12.5 has to end up as the
    // inner radius.
    ASSERT_TRUE(s.run("SHAPE\tgauss\r\nBOTTOM\r\nshape BUTTER 3\r\nBANDPASS 40 12,5\r\n"));
    EXPECT_EQ(s.host.engines[0].FilterShapeKind, FilterShape::Gaussian);
    EXPECT_EQ(s.host.engines[1].FilterShapeKind, FilterShape::Butterworth);
    EXPECT_EQ(s.host.engines[1].FilterOrder, 3);
    EXPECT_TRUE(s.host.engines[1].FilterBandPass);
    EXPECT_EQ(s.host.engines[1].FilterInnerRadius, 12.5f);
    EXPECT_EQ(s.host.engines[1].FilterOuterRadius, 40.0f);
    EXPECT_FALSE(s.host.engines[0].FilterBandPass);
    EXPECT_TRUE(s.host.callsAfterReset().contains("BandPass 4 40 12.5"));
}

// Rows go back to the ideal shape when a script starts; rows already ideal
// see no call, so that an old script makes exactly the calls it always made.
TEST(ScriptFilterShapes, TheResetTouchesOnlyRowsWithAShape)
{
    ShapeScripts plain;
    plain.run("' nothing\r\n");
    EXPECT_TRUE(plain.host.calls.filter("FilterShape").isEmpty());

    ShapeScripts shaped;
    shaped.host.engines[1].SetFilterShape(FilterShape::Butterworth, 6);
    shaped.run("' nothing\r\n");
    // Panel 4 is the first of row 2. The shape goes back to 0 while the order stays at 6, and row
    // 1, already ideal, gets no call.
    EXPECT_EQ(shaped.host.calls.filter("FilterShape"), QStringList({"FilterShape 4 0 6"}));
    EXPECT_EQ(shaped.host.engines[1].FilterShapeKind, FilterShape::Ideal);
}

TEST(ScriptFilterShapes, TheRecorderWritesTheLinesOnlyWhenTheyAreUsed)
{
    // A shape also changes how radii are written: 12.5 becomes 12 for an ideal low-pass but stays
    // 12.5 for a Gaussian one. An inner radius of 0 is still written, and a shape is kept even for
    // a row without a filter.
    const struct {
        FilterShape shape;
        int order;
        int kind;   // 2 low-pass, 3 high-pass, 5 band-pass, 1 none
        float radius, inner;
        const char* lines;
    } cases[] = {
        {FilterShape::Ideal, 2, 2, 12.5f, 0, "LOWPASS\t12\r\n"},
        {FilterShape::Gaussian, 2, 2, 12.5f, 0, "SHAPE\tGAUSS\r\nLOWPASS\t12.5\r\n"},
        {FilterShape::Butterworth, 4, 3, 20.25f, 0, "SHAPE\tBUTTER\t4\r\nHIGHPASS\t20.25\r\n"},
        {FilterShape::Ideal, 2, 5, 30, 10.5f, "BANDPASS\t10.5\t30\r\n"},
        {FilterShape::Gaussian, 2, 5, 30, 0, "SHAPE\tGAUSS\r\nBANDPASS\t0\t30\r\n"},
        {FilterShape::Gaussian, 2, 1, 0, 0, "SHAPE\tGAUSS\r\n"},
    };
    for (const auto& c : cases) {
        ShapeScripts s;
        clComplexImage& e = s.host.engines[0];
        e.SetFilterShape(c.shape, c.order);
        if (c.kind == 5) {
            // For a band-pass, radius is the outer one, and one call sets both; the other kinds
            // choose the filter first and then its radius.
            e.SetBandPass(c.inner, c.radius);
        } else {
            e.SetFilterFT(c.kind);
            e.SetFilterRad(c.radius);
        }
        EXPECT_EQ(s.recorded(), QString("TITLE\tt\r\nLOAD1\ta.bmp\r\n") + c.lines) << c.lines;
    }
}
