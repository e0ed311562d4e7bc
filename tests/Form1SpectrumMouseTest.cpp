// Filters drawn with the mouse on the spectrum panels of the real window:
// the radius drag of both radius filters, with and without Auto-Calculate,
// and mask rectangles with their reflected partners.
#include "mainwindow/Cursors.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QTest>

namespace {

// Sends press, move and release events to the spectrum panels, 2 for row 1 and 5 for row 2, and
// checks the filter that results. The menu item chosen first decides what a drag means: a radius
// measured from pixel (128, 128), or the corner of a mask rectangle. The tests follow the engine's
// radius or mask list, the reconstruction in pb3 or pb6, and two views of the spectrum: image() is
// the stored picture, while shown() also carries what is laid over it on screen.
constexpr int32_t Blue = 0xFF0000;

class SpectrumMouse : public WindowFixture {
protected:
    void SetUp() override
    {
        start();
        // Cleared after the start, so a test that counts messages sees only those caused by its
        // own mouse actions.
        fakes.prompts.messages.clear();
    }

    // Mouse events at panel pixel positions (the panel has a 1-pixel frame).
    static QPoint at(int x, int y) { return QPoint(x + 1, y + 1); }
    void press(int panel, int x, int y) { QTest::mousePress(form->panelView(panel), Qt::LeftButton, {}, at(x, y)); }
    void move(int panel, int x, int y) { QTest::mouseMove(form->panelView(panel), at(x, y)); }
    void release(int panel, int x, int y)
    {
        QTest::mouseRelease(form->panelView(panel), Qt::LeftButton, {}, at(x, y));
    }
    void drag(int panel, QPoint from, QPoint to)
    {
        // The order matters: moves count only between press and release. The stop halfway makes
        // the drag pass through an intermediate state, as a real one does.
        press(panel, from.x(), from.y());
        move(panel, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        move(panel, to.x(), to.y());
        release(panel, to.x(), to.y());
    }

    QString status() const { return form->statusLine().lbSTB[2]->text(); }
};

// The colour value (red in the low byte) of a picture's pixel.
int32_t colourAt(const QImage& picture, int x, int y)
{
    const QRgb rgb = picture.pixel(x, y);
    // QRgb keeps red in the high byte, so the channels are put together in reverse to match Blue
    // and pixel(). Pure blue becomes 255 << 16 = 0xFF0000.
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

bool sameMask(const MaskRect& m, int left, int top, int right, int bottom)
{
    return m.Left == left && m.Top == top && m.Right == right && m.Bottom == bottom;
}

} // namespace

TEST_F(SpectrumMouse, LowPassDragDrawsTheSurroundOnScreenAndTheReconstructionFollows)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::LowPass);
    const QImage stored = w.pb2().image().copy();
    // This point lies 20 pixels right of the centre. The move to x = 158 makes the distance, and
    // so the radius, 30.
    press(2, 148, 128);
    EXPECT_EQ(w.mem.tag, "low");
    EXPECT_FALSE(w.shp1(0).visible);

    QImage reconstruction = w.pb3().image().copy();
    move(2, 158, 128);
    EXPECT_EQ(w.cImg1().FilterRadius, 30.0f);
    EXPECT_EQ(status(), QStringLiteral(" (Low-pass filter r=30)"));
    EXPECT_NE(w.pb3().image(), reconstruction);   // followed during the drag
    // The surround: the kept disc runs over pixels 99 ... 157 through the centre.
    for (int x : {99, 128, 157}) EXPECT_EQ(w.pb2().shown().pixel(x, 128), stored.pixel(x, 128)) << x;
    for (int x : {0, 98, 158, 255}) EXPECT_EQ(colourAt(w.pb2().shown(), x, 128), 0) << x;
    // Off the axes the disc is the circle of radius 29.5 about pixel 128:
    // 20^2 + 21^2 = 841 lies inside, 21^2 + 21^2 = 882 outside.
    EXPECT_EQ(w.pb2().shown().pixel(148, 149), stored.pixel(148, 149));
    EXPECT_EQ(colourAt(w.pb2().shown(), 149, 149), 0);
    // The black found above proves something only if the stored picture is not black at the same
    // places.
    ASSERT_NE(stored.pixel(149, 149) & 0xFFFFFF, 0u);
    for (int x : {0, 98, 158}) ASSERT_NE(stored.pixel(x, 128) & 0xFFFFFF, 0u) << x;
    EXPECT_EQ(w.pb2().image(), stored);   // the stored spectrum is untouched

    reconstruction = w.pb3().image().copy();
    // Straight below the centre the distance is 10, so the radius can also shrink. Pixel (128,
    // 140) is 12 away and falls into the surround.
    move(2, 128, 138);
    EXPECT_EQ(w.cImg1().FilterRadius, 10.0f);
    EXPECT_NE(w.pb3().image(), reconstruction);
    EXPECT_EQ(colourAt(w.pb2().shown(), 128, 140), 0);

    release(2, 128, 138);
    EXPECT_TRUE(w.mem.tag.empty());
    EXPECT_EQ(colourAt(w.pb2().shown(), 128, 140), 0);   // the surround stays on screen
    reconstruction = w.pb3().image().copy();
    // Computing the inverse again by hand must give the same picture, which shows that the drag
    // left the reconstruction up to date.
    w.cImg1().runFOURN(0, 0);
    EXPECT_EQ(w.pb3().image(), reconstruction);
    // Row 2 was not touched.
    EXPECT_FALSE(w.cImg2().FilterOn);
    EXPECT_EQ(w.pb5().shown(), w.pb5().image());

    // Moving without a button changes nothing.
    move(2, 200, 200);
    EXPECT_EQ(w.cImg1().FilterRadius, 10.0f);
}

TEST_F(SpectrumMouse, WithoutAutoCalculateTheReconstructionWaitsForTheRelease)
{
    Form1& w = *form;
    // The item is a switch; the assertion confirms that this click turned it off and not on.
    w.itmOpt_Click(OptionsItem::AutoCalculate);
    ASSERT_FALSE(w.AutoCalculate);
    w.mnuFT2a_Click(SpectrumItem::LowPass);
    const QImage before = w.pb6().image().copy();
    press(5, 150, 128);
    move(5, 168, 128);
    EXPECT_EQ(w.cImg2().FilterRadius, 40.0f);
    // The radius is 168 - 128 = 40, and this pixel lies 42 from the centre.
    EXPECT_EQ(colourAt(w.pb5().shown(), 170, 128), 0);   // the surround follows anyway
    EXPECT_EQ(w.pb6().image(), before);
    release(5, 168, 128);
    EXPECT_NE(w.pb6().image(), before);
    EXPECT_EQ(status(), QStringLiteral(" (Low-pass filter r=40)"));
}

TEST_F(SpectrumMouse, HighPassDragSizesTheFilledCircleAroundTheCentre)
{
    Form1& w = *form;
    w.mnuFT2a_Click(SpectrumItem::HighPass);
    EXPECT_TRUE(w.shp1(1).visible);
    EXPECT_TRUE(w.shp1(1).filled);
    EXPECT_FALSE(w.shp1(0).visible);
    EXPECT_EQ(w.cImg2().FilterRadius, 20.0f);
    const QImage stored = w.pb5().image().copy();
    // Offsets 3 and 4 give radius 5, and 6 and 8 give 10. For the whole radii the width is 2r + 1,
    // so 5 gives 11 and 0 still gives 1; for the square root of 2 it is 2r.
    const struct {
        int x, y;
        double radius, width;
    } cases[] = {{131, 132, 5, 11}, {134, 136, 10, 21}, {129, 129, std::sqrt(2.0), 2 * std::sqrt(2.0)},
                 {98, 128, 30, 61}, {128, 128, 0, 1}};
    press(5, 140, 128);
    for (const auto& c : cases) {
        const QImage reconstruction = w.pb6().image().copy();
        move(5, c.x, c.y);
        EXPECT_FLOAT_EQ(w.cImg2().FilterRadius, float(c.radius)) << c.x << "," << c.y;
        const QRectF bounds = w.shp1(1).bounds;
        EXPECT_NEAR(bounds.width(), c.width, 1e-5) << c.x << "," << c.y;
        EXPECT_EQ(bounds.height(), bounds.width());
        // The left edge lies half a pixel outside the radius: 5 gives 122.5, and with a width of
        // 11 the circle ends at 133.5, centred on 128.
        EXPECT_NEAR(bounds.left(), 127.5 - c.radius, 1e-5);
        EXPECT_EQ(bounds.top(), bounds.left());
        // Only the radius 0 case is excused from changing the reconstruction.
        if (c.radius > 1) {
            EXPECT_NE(w.pb6().image(), reconstruction);
        }
    }
    release(5, 128, 128);
    // The circle is a separate shape over the panel, so the spectrum picture stays as stored,
    // unlike with the low-pass surround.
    EXPECT_EQ(w.pb5().shown(), stored);   // nothing drawn on the spectrum itself
    EXPECT_EQ(status(), QStringLiteral(" (High-pass filter r=0)"));
}

TEST_F(SpectrumMouse, EachFilterGivesThePanelItsCursor)
{
    const struct {
        SpectrumItem item;
        int cursor;
    } cases[] = {{SpectrumItem::LowPass, 5},
                 {SpectrumItem::HighPass, 5},
                 {SpectrumItem::CustomMasks, 4},
                 {SpectrumItem::NoFilter, 0}};
    for (const auto& c : cases) {
        form->mnuFT1a_Click(c.item);
        const QCursor shown = form->panelView(2)->cursor();
        const QCursor expected = cursors(c.cursor);
        EXPECT_EQ(shown.shape(), expected.shape()) << int(c.item);
        // Cursors made from an image share one shape value in Qt, so their pictures have to be
        // compared to tell them apart. Cursor 0 is checked by its shape alone.
        if (c.cursor) {
            EXPECT_EQ(shown.pixmap().toImage(), expected.pixmap().toImage()) << int(c.item);
        }
    }
}

TEST_F(SpectrumMouse, AClickAddsTheSquareAndItsReflectedPartner)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::CustomMasks);
    const QImage before = w.pb3().image().copy();
    press(2, 100, 60);
    release(2, 100, 60);
    ASSERT_EQ(w.cImg1().MaskCount, 2);
    // A click without movement makes a square reaching 3 pixels each way from the point.
    EXPECT_TRUE(sameMask(w.cImg1().mask(0), 97, 57, 103, 63));
    // The partner is mirrored through pixel 128, each edge becoming 256 minus the opposite one:
    // 256 - 103 = 153 and 256 - 97 = 159, 256 - 63 = 193 and 256 - 57 = 199.
    EXPECT_TRUE(sameMask(w.cImg1().mask(1), 153, 193, 159, 199));
    for (auto [x, y] : {std::pair{97, 60}, {103, 57}, {153, 196}, {159, 199}})
        EXPECT_EQ(w.pb2().pixel(x, y), Blue) << x << "," << y;
    EXPECT_NE(w.pb3().image(), before);
    EXPECT_EQ(status(), QStringLiteral(" (Custom filter)"));
}

TEST_F(SpectrumMouse, ADragAddsItsRectangleWithTheRubberBandOnTheWay)
{
    Form1& w = *form;
    w.mnuFT2a_Click(SpectrumItem::CustomMasks);
    const QImage spectrum = w.pb5().image().copy();
    press(5, 200, 40);
    move(5, 230, 90);
    // On the lower edge of the band, which runs from (200, 40) to (230, 90).
    EXPECT_EQ(w.pb5().pixel(215, 90), Blue);
    move(5, 180, 70);
    EXPECT_EQ(w.pb5().pixel(190, 70), Blue);
    EXPECT_EQ(w.pb5().pixel(215, 90), colourAt(spectrum, 215, 90));   // the earlier band is gone
    // The band is only a preview; masks enter the list at the release.
    EXPECT_EQ(w.cImg2().MaskCount, 0);
    release(5, 180, 70);
    ASSERT_EQ(w.cImg2().MaskCount, 2);
    // The drag went to the left, yet the edges are stored in order, with 180 as the left one and
    // the press point's 200 as the right.
    EXPECT_TRUE(sameMask(w.cImg2().mask(0), 180, 40, 200, 70));
    EXPECT_TRUE(sameMask(w.cImg2().mask(1), 56, 186, 76, 216));
    EXPECT_EQ(w.pb5().pixel(56, 200), Blue);
    EXPECT_EQ(w.pb5().pixel(66, 216), Blue);

    // A drag off the panel clamps the band, and the release point is the corner.
    press(5, 10, 10);
    move(5, -20, 300);
    // The move to (-20, 300) is held at the panel's border, so the band's left edge runs down
    // column 0.
    EXPECT_EQ(w.pb5().pixel(0, 100), Blue);
    release(5, 20, 30);
    // The release at (20, 30) sets the corner, not the last move. The new pair is added behind the
    // first one.
    EXPECT_TRUE(sameMask(w.cImg2().mask(2), 10, 10, 20, 30));
    EXPECT_TRUE(sameMask(w.cImg2().mask(3), 236, 226, 246, 246));
}

TEST_F(SpectrumMouse, MaskOutlinesComeBackAfterEverySpectrumDrawing)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::CustomMasks);
    drag(2, QPoint(30, 30), QPoint(60, 50));
    ASSERT_EQ(w.pb2().pixel(30, 40), Blue);
    // The steps run one after another on the same row, so each redraw starts from the scale,
    // inversion or view that the earlier ones left.
    const std::function<void()> redraws[] = {
        [&] { w.mnuFT1a_Click(SpectrumItem::Transform); },
        [&] { w.mnuFT1a_Click(SpectrumItem::LinearScale); },
        [&] { w.mnuFT1a_Click(SpectrumItem::Invert); },
        [&] { w.itmOpt_Click(OptionsItem::ViewPhases); },
        [&] { w.cImg1().ChangeBrightness(1); },
    };
    for (size_t k = 0; k < std::size(redraws); ++k) {
        redraws[k]();
        EXPECT_EQ(w.cImg1().MaskCount, 2) << k;
        EXPECT_EQ(w.pb2().pixel(30, 40), Blue) << k;
        // The right edge of the partner, which covers 196 to 226 across and 206 to 226 down.
        EXPECT_EQ(w.pb2().pixel(226, 216), Blue) << k;
    }
}

TEST_F(SpectrumMouse, WithoutAutoCalculateMasksWaitForARecalculation)
{
    Form1& w = *form;
    w.itmOpt_Click(OptionsItem::AutoCalculate);
    w.mnuFT1a_Click(SpectrumItem::CustomMasks);
    const QImage before = w.pb3().image().copy();
    drag(2, QPoint(100, 100), QPoint(140, 110));
    // The masks are in the list at once, but the release does not recalculate, unlike the end of a
    // radius drag. The picture changes only when the inverse transform is asked for.
    EXPECT_EQ(w.cImg1().MaskCount, 2);
    EXPECT_EQ(w.pb3().image(), before);
    w.mnuNew1a_Click(ReconstructionItem::InverseTransform);
    EXPECT_NE(w.pb3().image(), before);
}

TEST_F(SpectrumMouse, AReleaseWithoutAFilterDoesNothing)
{
    Form1& w = *form;
    const QImage spectrum = w.pb2().shown().copy(), reconstruction = w.pb3().image().copy();
    drag(2, QPoint(20, 20), QPoint(70, 90));
    EXPECT_EQ(w.cImg1().MaskCount, 0);
    EXPECT_EQ(w.pb2().shown(), spectrum);
    EXPECT_EQ(w.pb3().image(), reconstruction);
}

TEST_F(SpectrumMouse, AFullMaskListSaysSoAndAddsNoHalfPair)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::CustomMasks);
    // Masks are added one at a time here, which leaves a single free place. A click needs two, one
    // for the square and one for its partner.
    for (int k = 0; k < clComplexImage::MaxMasks - 1; ++k) w.cImg1().AddMask(0, 0, 1, 1);
    press(2, 100, 60);
    release(2, 100, 60);
    EXPECT_EQ(w.cImg1().MaskCount, clComplexImage::MaxMasks - 1);
    ASSERT_EQ(fakes.prompts.messages.size(), 1u);
    EXPECT_TRUE(fakes.prompts.messages[0].text.contains(QStringLiteral("No more masks")));
    // This pixel would be on the left edge of the refused square, so nothing of it was drawn
    // either.
    EXPECT_NE(w.pb2().pixel(97, 60), Blue);
}
