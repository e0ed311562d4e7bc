// The main window's start-up, its layout, the status line and the small
// shared routines, through the real window on the offscreen platform.
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/ClickLabel.h"
#include "mainwindow/docview/Views.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QtMath>

#include <set>
#include <QTest>

namespace {

// The number of distinct grey levels of a panel: a computed picture has many.
int distinctLevels(const PictureSurface& surface)
{
    // Every third pixel in both directions is enough: a 256 x 256 panel gives 86 x 86 = 7396
    // samples. Whole pixel values are counted, so two colours of equal brightness would count as
    // two levels.
    std::set<int32_t> levels;
    for (int y = 0; y < surface.height(); y += 3)
        for (int x = 0; x < surface.width(); x += 3) levels.insert(surface.pixel(x, y));
    return static_cast<int>(levels.size());
}

using StartUp = WindowFixture;

} // namespace

// Panels 1 to 3 are the first row and 4 to 6 the second, each in the order source, spectrum,
// reconstruction.
TEST_F(StartUp, FirstStartCopiesTheDemonstrationFilesComputesBothRowsAndGreetsTheUser)
{
    Form1& w = start();
    EXPECT_TRUE(QFile::exists(paths.ImageFolder + "Pellam-Image1.jpg"));
    EXPECT_TRUE(QDir(paths.ScriptFolder).exists());

    // The titles are gathered in the order the prompts came, so the one comparison below fixes
    // their number, their order and their wording.
    const QStringList titles = [&] {
        QStringList t;
        for (const auto& m : fakes.prompts.messages) t.append(m.title);
        return t;
    }();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Folder Setup"), QStringLiteral("First Time Use")}));
    const FakePrompts::Message& greeting = fakes.prompts.messages.back();
    EXPECT_EQ(greeting.text, QStringLiteral("Right-Mouse-Click at each image box to see its menu.\n\n"
                                            "Screen must be in 32-bit Color mode !"));
    EXPECT_EQ(greeting.icon, PromptIcon::Information);

    for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.panel(n).tag, "!") << "panel " << n;
    // Only the spectra and the reconstructions are asked for many levels; panels 1 and 4 show the
    // source pictures, which are loaded and not computed.
    for (int n : {2, 3, 5, 6}) EXPECT_GT(distinctLevels(w.panel(n)), 50) << "panel " << n;
    EXPECT_EQ(w.cImg1().FileName, (paths.ImageFolder + "Pellam-Image1.jpg").toStdString());
    EXPECT_EQ(w.cImg2().FileTitle, "Pellam-Image2.jpg");
    // The reconstruction gives back the source image.
    int worst = 0;
    // Every fifth pixel is compared, 52 x 52 samples in all, and only by its lowest byte, which is
    // enough for grey pictures. The worst difference is kept, so that a single bad sample fails
    // the test.
    for (int y = 0; y < 256; y += 5)
        for (int x = 0; x < 256; x += 5)
            worst = std::max(worst, std::abs((w.pb1().pixel(x, y) & 0xFF) - (w.pb3().pixel(x, y) & 0xFF)));
    EXPECT_LE(worst, 2);

    EXPECT_EQ(w.PanelWidth, 256);
    EXPECT_EQ(w.PanelHeight, 256);
    EXPECT_TRUE(w.FirstUse);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Orbisk"));
    EXPECT_TRUE(w.StartScript.isEmpty());
    // The filter circles of a radius of 5.
    EXPECT_EQ(w.panelView(2)->circle.bounds, QRectF(122.5, 122.5, 11, 11));
    // The engine's radius is half the width of the circle: 11 / 2 = 5.5 for a chosen radius of 5.
    EXPECT_FLOAT_EQ(w.cImg2().FilterRadius, 5.5f);
}

TEST_F(StartUp, MissingFoldersAreReportedAndStartUpGoesOn)
{
    // The setting has to be stored before start(), because the folders are looked for while the
    // window starts.
    storeSetting(QStringLiteral("PATH"), QStringLiteral("/opt/orbisk/orbisk"));
    Form1& w = start(false);
    // The whole list is compared, so a greeting or any further message would fail here as well.
    EXPECT_EQ(fakes.prompts.texts(),
              (QStringList{QStringLiteral("IMAGE FOLDER not found !"), QStringLiteral("SCRIPT FOLDER not found !")}));
    EXPECT_EQ(fakes.prompts.messages[0].icon, PromptIcon::None);
    EXPECT_EQ(fakes.prompts.messages[0].title, QStringLiteral("Orbisk"));
    // Without demonstration images the rows stay empty and the status line says why.
    EXPECT_TRUE(w.pb2().tag.empty());
    // Both file names must stand in the same status text: the failure of the second row may not
    // overwrite that of the first.
    EXPECT_TRUE(w.statusLine().lbSTB[2]->text().contains(QStringLiteral("Pellam-Image1.jpg"))) << w.statusLine().lbSTB[2]->text().toStdString();
    EXPECT_TRUE(w.statusLine().lbSTB[2]->text().contains(QStringLiteral("Pellam-Image2.jpg")));
}

TEST_F(StartUp, ADamagedDemonstrationImageLeavesOnlyItsRowEmpty)
{
    // The folders are set up before the window exists, so that there is a demonstration image to
    // spoil.
    SetupUserFolders(paths, fakes.prompts);
    QFile file(paths.ImageFolder + "Pellam-Image2.jpg");
    // Opening for writing only empties the existing file, so nothing of the real picture is left
    // behind the text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes out the buffered text; the window must find the spoiled file complete when it
    // starts.
    file.close();
    Form1& w = start(false);
    EXPECT_EQ(w.pb3().tag, "!");
    EXPECT_TRUE(w.pb6().tag.empty());
    EXPECT_TRUE(w.statusLine().lbSTB[2]->text().contains(QStringLiteral("Pellam-Image2.jpg")));
}

TEST_F(StartUp, CommandLineNamesAStartScriptOnlyWhenItIsAnExistingScriptFile)
{
    // This one folder serves two cases: its name puts ".ftscr" into the path of a plain text file,
    // and it is itself a path with the right ending that is not a file.
    QDir(home.path()).mkpath(QStringLiteral("my.ftscr.d"));
    // The blank in the name is why the first case below puts the path in quotes, and the mixed
    // case of the ending shows that upper and lower case count alike.
    const QString script = home.filePath(QStringLiteral("Demo Run.FtScr"));
    const QString inFolder = home.filePath(QStringLiteral("my.ftscr.d/run.txt"));
    for (const QString& path : {script, inFolder}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("LOAD1 a.bmp\n");
    }
    // An empty expected path means that the command line names no start script, and then the
    // demonstration images must be computed as usual.
    const struct {
        QString commandLine, expected;
    } cases[] = {
        {QLatin1Char('"') + script + QLatin1Char('"'), script},
        {inFolder, inFolder},   // ".FTSCR" anywhere in the text counts
        {home.filePath(QStringLiteral("missing.ftscr")), QString()},
        {home.filePath(QStringLiteral("my.ftscr.d")), QString()},   // a folder is no file
        {QStringLiteral("-x"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        // The window of the previous case is destroyed before the next one starts, and its
        // messages are dropped, or a prompt about a.bmp from an earlier case would pass for a
        // script run in this one.
        form.reset();
        fakes.prompts.messages.clear();
        Form1& w = start(true, c.commandLine);
        EXPECT_EQ(w.StartScript, c.expected) << c.commandLine.toStdString();
        // A start script runs instead of the demonstration images: this one
        // names a missing picture, so nothing is computed.
        const bool scriptRan = fakes.prompts.texts().join('|').contains(QLatin1String("a.bmp"));
        EXPECT_EQ(scriptRan, !c.expected.isEmpty()) << c.commandLine.toStdString();
        EXPECT_EQ(w.pb2().tag, c.expected.isEmpty() ? "!" : "") << c.commandLine.toStdString();
    }
}

TEST_F(StartUp, StatusLineAndSmallRoutines)
{
    Form1& w = start();
    // The text is the two coordinates in brackets, a blank and the value as given.
    w.ShowPositionText(12, 200, QStringLiteral("0.53"));
    EXPECT_EQ(w.statusLine().lbSTB[1]->text(), QStringLiteral("[12,200] 0.53"));
    // Negative coordinates are shown as they are, and an empty value still leaves the blank after
    // the bracket.
    w.ShowPositionText(-3, 0, QString());
    EXPECT_EQ(w.statusLine().lbSTB[1]->text(), QStringLiteral("[-3,0] "));
    w.SetStatusText(0, QStringLiteral("left"));
    w.SetStatusText(2, QStringLiteral("right"));
    EXPECT_EQ(w.statusLine().lbSTB[0]->text(), QStringLiteral("left"));
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral("right"));

    // Any panel number of a row stands for the whole row: 5 clears panels 4 to 6 and leaves the
    // first row alone.
    w.ClearRowTags(5);
    EXPECT_TRUE(w.pb4().tag.empty() && w.pb5().tag.empty() && w.pb6().tag.empty());
    EXPECT_EQ(w.pb1().tag, "!");
    w.ClearRowTags(3);
    EXPECT_TRUE(w.pb1().tag.empty() && w.pb2().tag.empty() && w.pb3().tag.empty());

    // The line starts at LastX and LastY, so this one runs level from (10,20) to (50,20) and must
    // cover (30,20), its middle.
    w.drawing().LastX = 10;
    w.drawing().LastY = 20;
    // Red is in the lowest byte of a pixel value, and blue, as in 0xFF0000, in the third.
    w.pb1().setForeColor(0x0000FF);   // red
    w.DrawLineTo(50, 20, w.pb1());
    EXPECT_EQ(w.pb1().pixel(30, 20), 0x0000FF);
    EXPECT_EQ(w.drawing().LastX, 10.0f);   // the start point stays
}

TEST_F(StartUp, FilterRadiusPlacesBothCirclesAndSetsTheEngineRadius)
{
    Form1& w = start();
    // The cases share one pattern. The left and top edges are 127.5 - r, and the width is 2r, plus
    // 1 where 2r rounds to an even number. So 5 gives 10 and a width of 11, while 5.5 gives 11,
    // which is odd and stays. The engine's radius is half the width: for 0.25 the width is 0.5 + 1
    // = 1.5 and the radius 0.75.
    const struct {
        float r;
        QRectF circle;
        float radius;
    } cases[] = {
        {5, {122.5, 122.5, 11, 11}, 5.5f},
        {5.5f, {122, 122, 11, 11}, 5.5f},
        {20, {107.5, 107.5, 41, 41}, 20.5f},
        {0.25f, {127.25, 127.25, 1.5, 1.5}, 0.75f},   // 0.5 rounds to the even 0
    };
    // All cases run on the same window, and the last one leaves both engines at 0.75, which the
    // check of the untouched row below relies on.
    for (const auto& c : cases) {
        w.SetFilterRadius(c.r);
        EXPECT_EQ(w.panelView(2)->circle.bounds, c.circle) << c.r;
        EXPECT_EQ(w.panelView(5)->circle.bounds, c.circle) << c.r;
        EXPECT_FLOAT_EQ(w.cImg1().FilterRadius, c.radius);
        EXPECT_FLOAT_EQ(w.cImg2().FilterRadius, c.radius);
    }
    // The row is counted from 0 here, so 1 is the second row and only cImg2 changes.
    w.SetRowFilterRadius(1, 10);
    EXPECT_FLOAT_EQ(w.cImg2().FilterRadius, 10.5f);
    EXPECT_FLOAT_EQ(w.cImg1().FilterRadius, 0.75f);
    EXPECT_FLOAT_EQ(w.cImg1().FilterCentreX, 127.5f);
}

TEST_F(StartUp, MasksAreOutlinedInBlueOnRowsWithTheCustomFilter)
{
    Form1& w = start();
    w.cImg2().SetFilterFT(4);
    // The mask's first corner is (40,50), so (60,50) lies on its top edge, (40,70) on its left
    // edge and (60,70) inside it.
    w.cImg2().AddMask(40, 50, 80, 90);
    w.cImg2().runFOURN(1, 0);   // the forward pass redraws the spectrum and the masks
    EXPECT_EQ(w.pb5().pixel(60, 50), 0xFF0000);
    EXPECT_EQ(w.pb5().pixel(40, 70), 0xFF0000);
    // Only the outline is drawn; the spectrum inside the mask stays visible.
    EXPECT_NE(w.pb5().pixel(60, 70), 0xFF0000);
    EXPECT_NE(w.pb2().pixel(60, 50), 0xFF0000);   // row 1 has no custom filter
}

TEST_F(StartUp, LayoutFollowsTheWindowSize)
{
    Form1& w = start();
    const struct {
        int width, height;
    } sizes[] = {{1000, 800}, {860, 700}, {700, 500}};
    for (const auto& s : sizes) {
        w.resize(s.width, s.height);
        // The resize has to be delivered before any geometry is read, or the checks would see the
        // layout of the size before.
        QCoreApplication::processEvents();
        const QWidget* client = w.centralWidget();
        // The expected places are worked out from the central widget and not from the window's
        // size, since the layout fills only the client area.
        const int cw = client->width(), ch = client->height();
        EXPECT_EQ(w.statusLine().stb->geometry(), QRect(0, ch - 19, cw, 19));
        EXPECT_EQ(w.statusLine().lbSTB[2]->geometry(), QRect(441, 0, cw - 441, 20));
        // Dividing by 2.0 and rounding down matters for narrow windows: a client 700 wide gives
        // (700 - 823) / 2 = -61.5 and so -62, where integer division would give -61.
        EXPECT_EQ(w.frt1->geometry(), QRect(qFloor((cw - 823) / 2.0), qFloor((ch - 569) / 2.0), 823, 569));
        EXPECT_EQ(w.imgDIM->geometry(), QRect(cw - 22, 9, 11, 11));
        EXPECT_EQ(w.documentationView()->geometry(), QRect(6, 32, cw - 12, ch - 40));
        // Everything inside the lab frame keeps its design place.
        EXPECT_EQ(w.fr5()->geometry(), QRect(275, 287, 273, 282));
        EXPECT_EQ(w.panelView(5)->geometry(), QRect(7, 16, 258, 258));
        EXPECT_EQ(w.intensity().lbBR2[1]->geometry(), QRect(251, 0, 14, 14));
    }
    // A window narrower than the lab frame cuts it evenly on both sides.
    EXPECT_LT(w.frt1->x(), 0);
    // Rounding down allows a difference of one pixel: with a client 700 wide, 62 are cut on the
    // left and -62 + 823 - 700 = 61 on the right.
    const int cut = -w.frt1->x(), right = w.frt1->x() + 823 - w.centralWidget()->width();
    EXPECT_LE(std::abs(cut - right), 1);

    EXPECT_EQ(w.views().lbTAB[1]->geometry(), QRect(96, 6, 86, 18));
    EXPECT_EQ(w.views().lbTAB[2]->text(), QStringLiteral("TOC"));
    EXPECT_EQ(w.fr3()->caption(), QStringLiteral("Reconstruction"));
    EXPECT_EQ(w.statusLine().lbSTB[1]->geometry(), QRect(289, 0, 153, 20));
}

TEST_F(StartUp, MinimisingAndRestoringKeepsTheLayout)
{
    Form1& w = start();
    w.resize(900, 720);
    QCoreApplication::processEvents();
    const QRect lab = w.frt1->geometry(), status = w.statusLine().stb->geometry();
    w.showMinimized();
    QCoreApplication::processEvents();
    // The checks below mean something only for a minimised window, so the test stops here if it is
    // not.
    ASSERT_TRUE(w.isMinimized());
    // Some platforms shrink the client area of a minimised window; the
    // offscreen platform does not, so the test shrinks it as they do.
    w.resize(160, 40);
    QCoreApplication::processEvents();
    // A layout made for a client 160 wide would move the frame to x = -332, so the unchanged place
    // shows that no layout takes effect while the window is minimised.
    EXPECT_EQ(w.frt1->geometry(), lab);
    EXPECT_EQ(w.statusLine().stb->geometry(), status);
    w.showNormal();
    // The window goes back to the size at which the places were noted, so they must be the same
    // even if the layout is made anew.
    w.resize(900, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.frt1->geometry(), lab);
    EXPECT_EQ(w.statusLine().stb->geometry(), status);
}

TEST_F(StartUp, DraggingTheBackgroundMovesTheWindowUnlessAModifierIsHeld)
{
    Form1& w = start();
    // The spy counts only what is emitted after it is made, so it comes before the first press.
    QSignalSpy moves(&w, &Form1::windowMoveStarted);
    const QPoint background(400, 12);   // between the tabs and the lab frame
    // The point must lie on the bare background; over a child widget the presses below would prove
    // nothing about dragging it.
    ASSERT_EQ(w.centralWidget()->childAt(background), nullptr);
    QTest::mousePress(w.centralWidget(), Qt::LeftButton, Qt::ShiftModifier, background);
    QTest::mouseRelease(w.centralWidget(), Qt::LeftButton, Qt::ShiftModifier, background);
    QTest::mousePress(w.centralWidget(), Qt::RightButton, Qt::NoModifier, background);
    QTest::mouseRelease(w.centralWidget(), Qt::RightButton, Qt::NoModifier, background);
    EXPECT_EQ(moves.count(), 0);
    // The signal comes with the press itself; the mouse need not move first.
    QTest::mousePress(w.centralWidget(), Qt::LeftButton, Qt::NoModifier, background);
    EXPECT_EQ(moves.count(), 1);
    // Presses on the lab frame or a panel do not move the window.
    QTest::mousePress(w.frt1, Qt::LeftButton, Qt::NoModifier, QPoint(274, 100));
    QTest::mousePress(w.panelView(1), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(moves.count(), 1);
}

TEST_F(StartUp, EveryClickableControlShowsThePointingHand)
{
    Form1& w = start();
    // The sample is found by its place in the frame. The cast gives null if another kind of
    // widget, or none, is there.
    PanelWidget* sample = qobject_cast<PanelWidget*>(w.fr2()->childAt(225, 5));
    ASSERT_NE(sample, nullptr);
    QList<QWidget*> clickable{w.views().lbTAB[0], w.views().lbTAB[1], w.views().lbTAB[2], w.imgDIM, w.histogram().lbHIS,
                              w.selector().lbLUTClose, sample};
    for (ClickLabel* button : {w.intensity().lbBR1[0], w.intensity().lbBR1[1], w.intensity().lbBR2[0],
                               w.intensity().lbBR2[1]})
        clickable.append(button);
    for (PanelWidget* stripes : w.selector().frLUT->findChildren<PanelWidget*>()) clickable.append(stripes);
    // Seven controls and four buttons make 11, so exactly one stripes panel must have been found.
    // Without this count, an empty search would go unnoticed, as the loop below checks only what
    // is in the list.
    ASSERT_EQ(clickable.size(), 12);
    for (const QWidget* control : clickable) EXPECT_EQ(control->cursor().shape(), Qt::PointingHandCursor) << control;
}
