// The drawing tools of the source panels in the real window: freehand
// clicks and strokes, lattices from three gestures, grid patterns from
// their codes, the shift drag, and the Drawing submenu's marks and tools.
#include "mainwindow/Cursors.h"
#include "mainwindow/tools/DrawingTools.h"
#include "platform/PanelWidget.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QProcess>
#include <QTest>

#include <functional>

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;
constexpr int32_t Green = 0x00FF00;

// The positions of a picture whose colour value is not the background's.
std::vector<QPoint> marked(const QImage& picture, int32_t background = 0)
{
    std::vector<QPoint> points;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb rgb = picture.pixel(x, y);
            if ((qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)) != background) points.emplace_back(x, y);
        }
    return points;
}

// Every pixel of the picture is white exactly where white(x, y) says.
::testing::AssertionResult whiteWhere(const QImage& picture, const std::function<bool(int, int)>& white)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool isWhite = (picture.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
            const bool isBlack = (picture.pixel(x, y) & 0xFFFFFFu) == 0u;
            if (!(white(x, y) ? isWhite : isBlack))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << std::hex << (picture.pixel(x, y) & 0xFFFFFFu);
        }
    return ::testing::AssertionSuccess();
}

QImage cliPattern(const QStringList& arguments)
{
    TempFolder folder;
    const QString out = folder.path(QStringLiteral("pattern.bmp"));
    QProcess process;
    process.start(QStringLiteral(ORBISK_CLI), QStringList{QStringLiteral("pattern")} + arguments +
                                                  QStringList{QStringLiteral("--out"), out});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

class Drawing : public StartedWindowFixture {
protected:
    // Mouse events at panel pixel positions (the panel has a 1-pixel frame).
    static QPoint at(int x, int y) { return QPoint(x + 1, y + 1); }
    void press(int x, int y, int panel = 1)
    {
        QTest::mousePress(form->panelView(panel), Qt::LeftButton, {}, at(x, y));
    }
    void move(int x, int y, int panel = 1)
    {
        // A move with the left button held, as a drag sends it.
        QMouseEvent event(QEvent::MouseMove, at(x, y), form->panelView(panel)->mapToGlobal(at(x, y)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form->panelView(panel), &event);
    }
    void release(int x, int y, int panel = 1)
    {
        QTest::mouseRelease(form->panelView(panel), Qt::LeftButton, {}, at(x, y));
    }
    void gesture(QPoint from, QPoint to)
    {
        press(from.x(), from.y());
        move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        move(to.x(), to.y());
        release(to.x(), to.y());
    }

    // The source panel after the grid code was typed into the prompt.
    QImage gridPattern(const QString& code, int panel = 1)
    {
        fakes.prompts.typed.push_back(code);
        if (panel == 1) form->mnuImg1b_Click(DrawingItem::GridPattern);
        else form->mnuImg2b_Click(DrawingItem::GridPattern);
        return form->panel(panel).image().copy();
    }

    QString status() const { return form->statusLine().lbSTB[2]->text(); }
    // The colour value the screen shows at a pixel of a panel.
    int32_t onScreen(int x, int y, int panel = 1) const
    {
        const QRgb rgb = form->panel(panel).shown().pixel(x, y);
        return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
    }
    std::vector<bool> marks(int panel = 1)
    {
        std::vector<bool> checked;
        for (QAction* item : panel == 1 ? form->mnuImg1b() : form->mnuImg2b()) checked.push_back(item->isChecked());
        return checked;
    }
    int cursorShape(int panel) const { return form->panelView(panel)->cursor().shape(); }
};

} // namespace

TEST_F(Drawing, FreehandIsTheModeAtStart)
{
    EXPECT_EQ(marks(1), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(form->cImg1().DrawMode, 0);
    EXPECT_NE(dynamic_cast<FreehandTool*>(form->rowOf(1).sourceTool()), nullptr);
    EXPECT_NE(dynamic_cast<FreehandTool*>(form->rowOf(4).sourceTool()), nullptr);
}

TEST_F(Drawing, AFreehandClickLeavesExactlyOnePixelAndAStrokeItsLine)
{
    Form1& w = *form;
    w.mnuImg1b_Click(DrawingItem::Freehand);
    EXPECT_EQ(w.pb1().drawWidth(), 2);
    EXPECT_EQ(cursorShape(1), Qt::BitmapCursor);   // our own pencil
    w.NewPanelImage(1);
    w.AutoCalculate = true;

    press(40, 50);
    release(40, 50);
    EXPECT_EQ(marked(w.pb1().image()), (std::vector<QPoint>{QPoint(40, 50)}));
    EXPECT_EQ(w.pb1().picture(), w.pb1().image());   // the drawing became the panel's picture
    EXPECT_EQ(w.pb2().tag, "!");                      // transformed at once with Auto-Calculate

    w.NewPanelImage(1);
    w.AutoCalculate = false;
    press(10, 100);
    move(30, 100);
    move(60, 100);
    release(60, 100);
    const QImage stroke = w.pb1().image();
    for (int x : {10, 20, 35, 59}) EXPECT_EQ(stroke.pixel(x, 100) & 0xFFFFFFu, 0xFFFFFFu) << x;
    int columnPixels = 0;
    for (int y = 0; y < 256; ++y) columnPixels += (stroke.pixel(35, y) & 0xFFFFFF) != 0;
    EXPECT_EQ(columnPixels, 2);   // the stroke is two pixels wide
    EXPECT_EQ(w.pb2().tag, "");   // without Auto-Calculate nothing is transformed
}

TEST_F(Drawing, AnInvertedSourcePanelDrawsBlackOnWhite)
{
    Form1& w = *form;
    w.SetPanelInvert(1, true);
    w.NewPanelImage(1);   // shows white
    press(7, 9);
    release(7, 9);
    EXPECT_EQ(marked(w.pb1().image(), White), (std::vector<QPoint>{QPoint(7, 9)}));
    EXPECT_EQ(w.pb1().pixel(7, 9), 0);

    w.mnuImg1b_Click(DrawingItem::Lattice);
    EXPECT_TRUE(marked(w.pb1().image(), White).empty());   // the lattice starts on white
    gesture({20, 20}, {40, 20});
    gesture({0, 0}, {20, 40});
    const std::vector<QPoint> points = marked(w.pb1().image(), White);
    EXPECT_EQ(points.size(), 13u * 13u);   // x and y = 0, 20 .. 240
    for (const QPoint& p : points) EXPECT_EQ(w.pb1().pixel(p.x(), p.y()), 0);
    EXPECT_EQ(w.pb1().image(), cliPattern({"lattice", "20,20", "40,20", "20,40", "--invert"}));
}

TEST_F(Drawing, ALatticeTakesThreeGesturesWithGuideLinesAndReadOuts)
{
    Form1& w = *form;
    w.mnuImg1b_Click(DrawingItem::Lattice);
    EXPECT_EQ(marks(1), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(w.cImg1().DrawMode, 1);
    EXPECT_EQ(cursorShape(1), Qt::ArrowCursor);
    EXPECT_EQ(w.pb1().drawWidth(), 1);
    EXPECT_TRUE(marked(w.pb1().image()).empty());
    EXPECT_EQ(w.pb2().tag, "");

    press(100, 100);
    move(110, 100);
    EXPECT_EQ(status(), QStringLiteral("a=10.0"));
    EXPECT_EQ(onScreen(105, 100), Red);   // on the screen only
    EXPECT_EQ(w.pb1().pixel(105, 100), 0);
    release(120, 100);
    EXPECT_EQ(w.drawing().lattice().count, 2.0f);

    press(7, 7);   // anywhere: the second vector is taken at the release
    move(100, 120);
    EXPECT_EQ(status(), QStringLiteral("a=20.0, b=20.0, angle=90.00 deg"));
    EXPECT_EQ(onScreen(110, 100), Red);
    EXPECT_EQ(onScreen(100, 110), Green);
    EXPECT_TRUE(marked(w.pb1().image()).empty());
    release(100, 120);

    // Every position 100 + 20 m, 100 + 20 n on the panel, and nothing else.
    EXPECT_TRUE(whiteWhere(w.pb1().shown(), [](int x, int y) { return x % 20 == 0 && y % 20 == 0; }));
    EXPECT_EQ(w.pb1().picture(), w.pb1().image());
    EXPECT_EQ(w.pb2().tag, "!");
    EXPECT_EQ(w.pb1().image(), cliPattern({"lattice", "100,100", "120,100", "100,120"}));

    // The next press starts a new lattice on an empty panel.
    press(3, 3);
    EXPECT_EQ(w.drawing().lattice().count, 1.0f);
    EXPECT_EQ(marked(w.pb1().shown()), (std::vector<QPoint>{QPoint(3, 3)}));
    EXPECT_EQ(w.pb2().tag, "");
}

TEST_F(Drawing, ALatticeWithAZeroFirstVectorIsStillCompleted)
{
    Form1& w = *form;
    w.mnuImg1b_Click(DrawingItem::Lattice);
    press(30, 40);
    release(30, 40);   // a = (0, 0)
    move(30, 52);
    EXPECT_EQ(status(), QStringLiteral("a=0.0, b=12.0, angle=90.00 deg"));
    press(30, 52);
    release(30, 52);   // b = (0, 12): both x components 0
    EXPECT_TRUE(whiteWhere(w.pb1().image(), [](int x, int y) { return x == 30 && y % 12 == 4; }));
    EXPECT_EQ(w.pb2().tag, "!");
}

TEST_F(Drawing, GridPatternAsksForItsCodeAndRemembersIt)
{
    Form1& w = *form;
    gridPattern(QStringLiteral("10.2.1.0"));
    ASSERT_EQ(fakes.prompts.inputs.size(), 1u);
    const FakePrompts::Input& asked = fakes.prompts.inputs[0];
    EXPECT_EQ(asked.title, QStringLiteral("Enter Grid Pattern Code"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Enter code in format b.w.x.i\r\n(black.white.xor.invert)\r\n"
                                           "b and w range from 1-254\r\nx and i are 0 or 1"));
    EXPECT_EQ(asked.defaultText, QStringLiteral("10.2.1.0"));
    gridPattern(QStringLiteral("4.4.1.1"));
    EXPECT_EQ(fakes.prompts.inputs[1].defaultText, QStringLiteral("10.2.1.0"));
    gridPattern(QString());   // cancelled
    EXPECT_EQ(fakes.prompts.inputs[2].defaultText, QStringLiteral("4.4.1.1"));
    EXPECT_EQ(w.drawing().LastGridCode, QStringLiteral("4.4.1.1"));
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

// After the command the pattern is the row's source image, transformed,
// and still on the clipboard; the shift tool is left behind.
TEST_F(Drawing, TheDefaultCodeGivesAPeriodTwelveCheckerboardOfBars)
{
    Form1& w = *form;
    const QImage pattern = gridPattern(QStringLiteral("10.2.1.0"));
    // Bars two pixels wide at 0, 12, 24 .. 252; where they cross, black again.
    const auto inBar = [](int v) { return v % 12 < 2; };
    EXPECT_TRUE(whiteWhere(pattern, [&](int x, int y) { return inBar(x) != inBar(y); }));
    EXPECT_EQ(fakes.clipboard.picture().convertToFormat(QImage::Format_RGB32), pattern);
    EXPECT_EQ(w.pb1().picture(), pattern);
    EXPECT_EQ(w.pb2().tag, "!");
    EXPECT_EQ(QString::fromStdString(w.cImg1().FileName), w.PasteFilePath());
    EXPECT_EQ(pattern, cliPattern({"grid", "10.2.1.0"}));

    EXPECT_EQ(marks(1), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(w.cImg1().DrawMode, 2);
    EXPECT_NE(dynamic_cast<ShiftTool*>(w.rowOf(1).sourceTool()), nullptr);
    EXPECT_EQ(cursorShape(1), Qt::SizeAllCursor);
}

TEST_F(Drawing, GridCodesWithOtherSeparatorsAndPrefixesGiveTheSamePattern)
{
    const QImage plain = gridPattern(QStringLiteral("10.2.0.0"));
    // Plain copy: a white grid on black.
    const auto inBar = [](int v) { return v % 12 < 2; };
    EXPECT_TRUE(whiteWhere(plain, [&](int x, int y) { return inBar(x) || inBar(y); }));
    for (const char* code : {"10 2 0 0", "10,2,0,0", "10-2-0-0", "G10.2.0.0", "g10.2.0.0", " 10.2.0.0 "})
        EXPECT_EQ(gridPattern(QString::fromLatin1(code)), plain) << code;
    EXPECT_NE(gridPattern(QStringLiteral("10.2.1.0")), plain);
}

TEST_F(Drawing, GridCodeEdgeCases)
{
    struct Case {
        const char* code;
        std::function<bool(int, int)> white;
    };
    const Case cases[] = {
        {"P10.2.1.0", [](int, int) { return false; }},   // bars suppressed
        {"P10.2.1.1", [](int, int) { return true; }},    // suppressed, inverted
        {"gP4.4.0.0", [](int, int) { return false; }},   // G before P
        // b = w = 1 with plain copy: only odd x with odd y stays black.
        {"0.0.0.0", [](int x, int y) { return x % 2 == 0 || y % 2 == 0; }},
        {"3.5.1.1", [](int x, int y) { return (x % 8 < 5) == (y % 8 < 5); }},   // inverted checkerboard
        // Three spaces leave two, so an empty field: b = 3, w = Val("") = 1,
        // x = 1 and i = 0 (the fields "3", "", "1", "0").
        {"3   1 0", [](int x, int y) { return (x % 4 < 1) != (y % 4 < 1); }},
    };
    for (const Case& c : cases) EXPECT_TRUE(whiteWhere(gridPattern(QString::fromLatin1(c.code)), c.white)) << c.code;
    EXPECT_TRUE(fakes.prompts.messages.empty());
}

TEST_F(Drawing, AShortAnswerIsIgnoredAndASingleNumberIsAnError)
{
    Form1& w = *form;
    const QImage before = w.pb1().image().copy();
    gridPattern(QStringLiteral("10."));
    EXPECT_EQ(w.pb1().image(), before);
    EXPECT_TRUE(w.drawing().LastGridCode.isEmpty());
    EXPECT_TRUE(fakes.prompts.messages.empty());

    gridPattern(QStringLiteral("1000"));
    ASSERT_EQ(fakes.prompts.texts(), QStringList{QStringLiteral("Error: Subscript out of range")});
    EXPECT_EQ(fakes.prompts.messages[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(w.drawing().LastGridCode, QStringLiteral("1000"));

    // A width beyond single precision.
    gridPattern(QStringLiteral("10.") + QString(40, QLatin1Char('9')));
    EXPECT_EQ(fakes.prompts.texts().last(), QStringLiteral("Error: Overflow"));
}

TEST_F(Drawing, RowTwoHasItsOwnSubmenuPanelAndTool)
{
    Form1& w = *form;
    const QImage row1 = w.pb1().image().copy();
    const QImage pattern = gridPattern(QStringLiteral("6.2.1.0"), 4);
    EXPECT_EQ(w.pb4().image(), pattern);
    EXPECT_EQ(w.pb1().image(), row1);
    EXPECT_EQ(marks(4), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(marks(1), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(w.cImg2().DrawMode, 2);
    EXPECT_EQ(w.cImg1().DrawMode, 0);
}

TEST_F(Drawing, TheShiftToolMovesThePictureCyclically)
{
    Form1& w = *form;
    w.mnuImg1b_Click(DrawingItem::NoneShift);
    EXPECT_EQ(marks(1), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(cursorShape(1), Qt::SizeAllCursor);
    w.AutoCalculate = true;
    const QImage before = w.pb1().image().copy();
    const ComplexValue first = w.cImg1().spectrum()(1, 0);
    press(100, 100);
    move(104, 99);
    move(110, 95);
    release(110, 95);
    const QImage after = w.pb1().image();
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 250), QPoint(10, 251), QPoint(255, 255), QPoint(128, 3)})
        EXPECT_EQ(after.pixel(p), before.pixel((p.x() + 246) % 256, (p.y() + 5) % 256)) << p.x() << "," << p.y();
    EXPECT_EQ(w.pb1().picture(), after);
    // The shifted picture was transformed: the first harmonic turned.
    EXPECT_NE(w.cImg1().spectrum()(1, 0).Re, first.Re);
}
