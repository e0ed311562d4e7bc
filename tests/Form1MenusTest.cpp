// The panel menus of both rows through the real window: their items and
// initial marks, the pop-ups and double clicks, and the handlers' effects on
// panels, check marks and engines.
#include "mainwindow/CaptionFrame.h"
#include "mainwindow/options/OptionsMenu.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <set>

namespace {

// Fixture for tests that either act through the mouse and the menu actions or call the _Click
// handlers directly. The second way skips the toggling that Qt does itself when an action is
// triggered.
class Menus : public WindowFixture {
protected:
    void SetUp() override
    {
        start();
        // Drops whatever messages the start produced, so a test begins with an empty list.
        fakes.prompts.messages.clear();
    }

    // The blue outline colour of masks, as a shown pixel reads.
    static constexpr int32_t Blue = 0xFF0000;
};

// Takes anything that can be iterated as QAction pointers, such as a built item array, and writes
// dividers as "-".
QStringList captionsOf(const auto& items)
{
    QStringList captions;
    for (QAction* item : items) captions.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return captions;
}

// The captions of a menu's item list, as captionsOf reads them.
template <typename Item, size_t N> QStringList captionsOf(const std::array<MenuEntry<Item>, N>& entries)
{
    // For a caption list this overload is the more specialised one and is chosen over the one
    // above, whose loop would not compile for entries that are not actions.
    QStringList captions;
    for (const MenuEntry<Item>& entry : entries)
        captions.append(entry.separator() ? QStringLiteral("-") : QString::fromUtf8(entry.caption));
    return captions;
}

// Collects the items whose action passes the test, as enum values. The place in the array is cast
// straight to the enum, so enum order and menu order must agree. A set makes the comparison
// independent of the order of finding.
template <typename Items> auto itemsWhere(const Items& items, auto test)
{
    std::set<typename Items::ItemType> found;
    for (size_t i = 0; i < items.size(); ++i)
        if (test(items.actions[i])) found.insert(static_cast<typename Items::ItemType>(i));
    return found;
}

// The state is a const QAction getter such as isChecked or isCheckable, which lets one helper read
// either property.
template <typename Items> auto indexesWhere(const Items& items, bool (QAction::*state)() const)
{
    return itemsWhere(items, [state](QAction* item) { return (item->*state)(); });
}

// Separate from indexesWhere because it needs the negated getter. An action's visibility is its
// own property, so the menu need not be open for this.
template <typename Items> auto hiddenIndexes(const Items& items)
{
    return itemsWhere(items, [](QAction* item) { return !item->isVisible(); });
}

// Takes what the panel displays, which can differ from its stored image by what is laid over it.
// The deep copy keeps later drawing from changing the snapshot.
QImage shownOf(const PictureSurface& surface)
{
    return surface.shown().copy();
}

} // namespace

TEST_F(Menus, MenuBarHoldsBothRowsBetweenDividersBeforeTheOptions)
{
    // The menus of the other subsystems (File, Scripts, Help) sit around these.
    QList<QAction*> entries;
    // Entries are picked by caption, except for the Options menu, which is found by its object.
    // Menus of other subsystems therefore do not disturb the expected order.
    for (QAction* entry : form->menuBar()->actions())
        if (entry->text() == QLatin1String("|") || entry->menu() == form->options().mnuOpt || entry->text() == QLatin1String("Image") ||
            entry->text() == QLatin1String("FT") || entry->text() == QLatin1String("iFT"))
            entries.append(entry);
    QStringList titles;
    for (QAction* entry : entries) {
        titles.append(entry->text());
        if (entry->text() == QLatin1String("|")) {
            EXPECT_FALSE(entry->isEnabled());
        }
    }
    EXPECT_EQ(titles, QStringList({"|", "Image", "FT", "iFT", "|", "Image", "FT", "iFT", "|", "&Options"}));
    // Stops here on a wrong count, since the loop below reads fixed places.
    ASSERT_EQ(entries.size(), 10);
    QMenu* menus[] = {form->mnuImg1(), form->mnuFT1(), form->mnuNew1(),
                      form->mnuImg2(), form->mnuFT2(), form->mnuNew2()};
    // k / 3 steps over the divider between the rows: k = 0 to 2 gives places 1 to 3, and k = 3 to
    // 5 gives 5 to 7, leaving out place 4.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(entries[1 + k + k / 3]->menu(), menus[k]) << k;
}

TEST_F(Menus, ItemsCaptionsMarksAndHiddenItemsAreTheSameInBothRows)
{
    using I = ImageItem;
    using S = SpectrumItem;
    using R = ReconstructionItem;
    using D = DrawingItem;
    // Every place of the built menus holds the caption its list gives.
    for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        const auto& img = row == 1 ? form->mnuImg1a() : form->mnuImg2a();
        const auto& ft = row == 1 ? form->mnuFT1a() : form->mnuFT2a();
        const auto& ift = row == 1 ? form->mnuNew1a() : form->mnuNew2a();
        const auto& drawing = row == 1 ? form->mnuImg1b() : form->mnuImg2b();
        EXPECT_EQ(captionsOf(img), captionsOf(panelmenus::Image));
        EXPECT_EQ(captionsOf(ft), captionsOf(panelmenus::Spectrum));
        EXPECT_EQ(captionsOf(ift), captionsOf(panelmenus::Reconstruction));
        EXPECT_EQ(captionsOf(drawing), captionsOf(panelmenus::Drawing));
        EXPECT_EQ(img[I::Drawing]->menu()->actions().size(), 4);
        // The submenu must consist of the same action objects as the drawing array, so that a mark
        // set through the array is the one the user sees.
        EXPECT_EQ(img[I::Drawing]->menu()->actions(), QList<QAction*>(drawing.begin(), drawing.end()));

        EXPECT_EQ(indexesWhere(img, &QAction::isChecked), std::set<I>{});
        // Two independent choices are marked at the start, one for the filter and one for the
        // scale.
        EXPECT_EQ(indexesWhere(ft, &QAction::isChecked), (std::set<S>{S::NoFilter, S::SqrtScale}));
        EXPECT_EQ(indexesWhere(ift, &QAction::isChecked), std::set<R>{});
        EXPECT_EQ(indexesWhere(drawing, &QAction::isChecked), std::set<D>{D::Freehand});
        EXPECT_EQ(indexesWhere(img, &QAction::isCheckable), std::set<I>{I::Invert});
        EXPECT_EQ(indexesWhere(ft, &QAction::isCheckable), (std::set<S>{S::Invert, S::NoFilter, S::LowPass, S::HighPass,
                                                                        S::CustomMasks, S::LinearScale, S::SqrtScale,
                                                                        S::BandPass, S::PaintMask}));

        // Hidden items still exist in the arrays and keep their places, so the enum values of the
        // items after them stay right.
        EXPECT_EQ(hiddenIndexes(img), std::set<I>{I::Deconvolution});
        EXPECT_EQ(hiddenIndexes(ft), (std::set<S>{S::Print, S::Histogram}));
        EXPECT_EQ(hiddenIndexes(ift), std::set<R>{R::Print});
    }
}

TEST_F(Menus, ChoosingAnItemRunsItsHandlerOnceWithItsMark)
{
    // As the user chooses it: the mark is toggled once, not twice.
    form->mnuImg2a()[ImageItem::Invert]->trigger();
    // trigger() flips a checkable item's mark before the handler runs. A handler that flipped it
    // again would leave it off, so it has to set the mark from the resulting state.
    EXPECT_TRUE(form->mnuImg2a()[ImageItem::Invert]->isChecked());
    EXPECT_TRUE(form->cImg2().GetInvert(0));
    form->mnuFT1a()[SpectrumItem::LinearScale]->trigger();
    form->mnuFT1a()[SpectrumItem::LinearScale]->trigger();
    // The second trigger makes Qt take the mark off the scale already in use, and the handler must
    // put it back.
    EXPECT_TRUE(form->mnuFT1a()[SpectrumItem::LinearScale]->isChecked());
    EXPECT_FALSE(form->mnuFT1a()[SpectrumItem::SqrtScale]->isChecked());
}

TEST_F(Menus, RightButtonOpensThePanelsMenuAtTheMouse)
{
    QMenu* expected[] = {form->mnuImg1(), form->mnuFT1(), form->mnuNew1(),
                         form->mnuImg2(), form->mnuFT2(), form->mnuNew2()};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        PanelWidget* view = form->panelView(n);
        // The press has to return while the menu is still open, so the menu must pop up without
        // running a loop of its own.
        QTest::mousePress(view, Qt::RightButton, {}, QPoint(40, 50));
        QWidget* popup = QApplication::activePopupWidget();
        // An assertion, because the pointer is null when nothing popped up and is used right
        // below.
        ASSERT_EQ(popup, expected[n - 1]);
        // A pop-up is placed in screen coordinates, so the point in the panel has to be mapped
        // before comparing.
        EXPECT_EQ(popup->pos(), view->mapToGlobal(QPoint(40, 50)));
        // Closed so that the next round finds its own menu and not this one.
        popup->close();
    }
    // The left button opens nothing.
    QTest::mousePress(form->panelView(2), Qt::LeftButton, {}, QPoint(40, 50));
    QTest::mouseRelease(form->panelView(2), Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Menus, DoubleClicksRunTheTransformsOfTheirOwnRow)
{
    Form1& w = *form;
    // New source pictures that nothing has transformed yet.
    w.pb1().fillBox(0, 0, 255, 255, 0x808080);
    w.pb4().fillBox(0, 0, 255, 255, 0x808080);
    // Both corners belong to the box: 100 to 140 is 41 pixels a side. The sum expected below
    // counts on this.
    w.pb4().fillBox(100, 100, 140, 140, 0xFFFFFF);
    // Both spectra still belong to the old pictures, so a transform of either row would show as a
    // change.
    const QImage spectrum1 = shownOf(w.pb2()), spectrum2 = shownOf(w.pb5());

    QTest::mouseDClick(w.panelView(5), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_NE(shownOf(w.pb5()), spectrum2);
    EXPECT_EQ(shownOf(w.pb2()), spectrum1);
    const float dc = w.cImg2().spectrum()(0, 0).Re;
    // The first coefficient is the plain sum of all grey values. The background 0x80 is 128, and
    // 41 * 41 = 1681 pixels are 255 instead: 8388608 - 215168 + 428655 = 8602095.
    EXPECT_FLOAT_EQ(dc, 128.0f * 256 * 256 - 41 * 41 * 128 + 41 * 41 * 255);

    // The reconstruction panel's double click is the inverse pass alone.
    const QImage reconstruction = shownOf(w.pb6());
    // With source and reconstruction both painted black, the old picture can come back only from
    // the stored spectrum. A forward pass would read the black source and change the first
    // coefficient checked below.
    w.pb6().fillBox(0, 0, 255, 255, 0);
    w.pb4().fillBox(0, 0, 255, 255, 0);
    QTest::mouseDClick(w.panelView(6), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(shownOf(w.pb6()), reconstruction);
    EXPECT_EQ(w.cImg2().spectrum()(0, 0).Re, dc);

    // Source panels have no double-click action.
    const QImage spectrum1Again = shownOf(w.pb2());
    // Row 1's source was repainted grey above and never transformed, so a stray transform would
    // alter its spectrum here.
    QTest::mouseDClick(w.panelView(1), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(shownOf(w.pb2()), spectrum1Again);
}

TEST_F(Menus, LeavingCustomMasksForLowPassRedrawsTheSpectrumAndRecomputes)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::CustomMasks);
    // With custom masks on, one click in the spectrum must give two masks, as the count below
    // shows.
    QTest::mouseClick(w.panelView(2), Qt::LeftButton, {}, QPoint(101, 61));
    ASSERT_EQ(w.cImg1().MaskCount, 2);
    // A point on the outline of the mask just placed, next to the click at (101, 61). It is
    // checked first so that its disappearance later means something.
    ASSERT_EQ(w.pb2().pixel(97, 60), Blue);
    const QImage masked = w.pb3().image().copy();

    w.mnuFT1a_Click(SpectrumItem::LowPass);
    EXPECT_FALSE(w.cImg1().FilterCustom);
    EXPECT_TRUE(w.cImg1().FilterLowPass);
    EXPECT_EQ(w.cImg1().MaskCount, 0);
    EXPECT_EQ(indexesWhere(w.mnuFT1a(), &QAction::isChecked),
              (std::set{SpectrumItem::LowPass, SpectrumItem::SqrtScale}));
    // QImage has red in the high colour byte and blue in the low one, the reverse of the panel's
    // own pixel(). The same outline blue is therefore 0x0000FF here and 0xFF0000 there, and the
    // mask removes the alpha byte.
    EXPECT_NE(w.pb2().image().pixel(97, 60) & 0xFFFFFF, 0x0000FFu);   // the outline is gone from the picture
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral(" (Low-pass filter r=20)"));
    // The reconstruction is the low-pass one, not the masked one.
    const QImage lowPass = w.pb3().image().copy();
    EXPECT_NE(lowPass, masked);
    // Runs the transform again with the current filter. An equal picture shows that the menu
    // handler had already recomputed it and not just changed flags and marks.
    w.cImg1().runFOURN(0, 0);
    EXPECT_EQ(w.pb3().image(), lowPass);
    // Row 2 is untouched.
    EXPECT_FALSE(w.cImg2().FilterOn);
    EXPECT_EQ(indexesWhere(w.mnuFT2a(), &QAction::isChecked),
              (std::set{SpectrumItem::NoFilter, SpectrumItem::SqrtScale}));
}

// Custom masks start with none: the row shows the unfiltered
// reconstruction and the custom filter's status at once, whatever filter
// came before.
TEST_F(Menus, CustomMasksRecomputeTheRowAndRemoveTheLowPassSurround)
{
    Form1& w = *form;
    // Taken before any filter is chosen, as the reference for a custom filter without masks.
    const QImage unfiltered = w.pb6().image().copy();
    // The second round starts from the custom filter the first one left, so leaving that state is
    // exercised as well.
    for (SpectrumItem before : {SpectrumItem::HighPass, SpectrumItem::LowPass}) {
        SCOPED_TRACE(static_cast<int>(before));
        w.mnuFT2a_Click(before);
        // The filter must visibly change the picture first, or its return to the unfiltered one
        // would prove nothing.
        ASSERT_NE(w.pb6().image(), unfiltered);

        w.mnuFT2a_Click(SpectrumItem::CustomMasks);
        EXPECT_TRUE(w.cImg2().FilterCustom);
        EXPECT_EQ(indexesWhere(w.mnuFT2a(), &QAction::isChecked),
                  (std::set{SpectrumItem::CustomMasks, SpectrumItem::SqrtScale}));
        EXPECT_EQ(w.pb6().image(), unfiltered);
        EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral(" (Custom filter)"));
        EXPECT_EQ(w.pb5().shown(), w.pb5().image());   // no surround, the spectrum shown
        EXPECT_TRUE(w.pb5().persistentDrawing());
        EXPECT_FALSE(w.shp1(1).visible);
    }
}

TEST_F(Menus, ScaleMarksAlwaysShowExactlyTheCurrentScale)
{
    constexpr SpectrumItem Linear = SpectrumItem::LinearScale, Sqrt = SpectrumItem::SqrtScale;
    // The window is not reset between cases, so each continues from the scale the last one left.
    // The final click alone decides: Sqrt, Linear, Linear, Sqrt, Linear ends on linear, and
    // repeating a scale changes nothing.
    const struct {
        std::vector<SpectrumItem> clicks;
        bool sqrt;
    } cases[] = {{{Linear}, false},
                 {{Linear, Linear}, false},
                 {{Sqrt}, true},
                 {{Linear, Sqrt}, true},
                 {{Sqrt, Linear, Linear, Sqrt, Linear}, false}};
    for (const auto& c : cases) {
        for (SpectrumItem item : c.clicks) form->mnuFT2a_Click(item);
        EXPECT_EQ(form->cImg2().sqrtScale(), c.sqrt);
        EXPECT_EQ(form->mnuFT2a()[SpectrumItem::SqrtScale]->isChecked(), c.sqrt);
        EXPECT_EQ(form->mnuFT2a()[SpectrumItem::LinearScale]->isChecked(), !c.sqrt);
        // Row 1 keeps its square-root scale through all of row 2's clicks.
        EXPECT_TRUE(form->cImg1().sqrtScale());
    }
}

TEST_F(Menus, FTItemsRefreshTheIntensityCaptionWhileItIsShown)
{
    // Puts the frame by hand into the state in which the handler refreshes the intensity caption.
    form->fr2()->tag = "+-";
    form->mnuFT1a_Click(SpectrumItem::LinearScale);
    EXPECT_EQ(form->fr2()->caption(), QStringLiteral("Intensity Factor: 100.0 (linear)"));
    // fr5 belongs to row 2, whose scale was not touched, so it reads the factor of the square-root
    // scale.
    EXPECT_EQ(form->fr5()->caption(), QStringLiteral("Intensity Factor: 1.00 (sqrt)"));
}

TEST_F(Menus, InvertingASourceTwiceRestoresItsPicture)
{
    Form1& w = *form;
    const QImage before = w.pb1().image().copy();
    // The low byte is one colour channel, which is enough for a grey pixel. A value of 40, for
    // example, has to become 215.
    const int v = w.pb1().pixel(60, 70) & 0xFF;
    w.mnuImg1a_Click(ImageItem::Invert);
    EXPECT_TRUE(w.mnuImg1a()[ImageItem::Invert]->isChecked());
    EXPECT_TRUE(w.cImg1().GetInvert(0));
    EXPECT_EQ(w.pb1().pixel(60, 70) & 0xFF, 255 - v);
    // Called directly, the handler gets no toggling from Qt, so it must take the mark off by
    // itself.
    w.mnuImg1a_Click(ImageItem::Invert);
    EXPECT_FALSE(w.mnuImg1a()[ImageItem::Invert]->isChecked());
    EXPECT_FALSE(w.cImg1().GetInvert(0));
    EXPECT_EQ(w.pb1().image(), before);
}

TEST_F(Menus, InvertingSpectrumAndReconstructionRedrawsThemInverted)
{
    Form1& w = *form;
    const int32_t spectrumPixel = w.pb5().pixel(10, 20) & 0xFF;
    w.mnuFT2a_Click(SpectrumItem::Invert);
    EXPECT_TRUE(w.mnuFT2a()[SpectrumItem::Invert]->isChecked());
    EXPECT_TRUE(w.cImg2().GetInvert(1));
    // An exact inversion can never give the old value back, since v = 255 - v has no whole-number
    // solution.
    EXPECT_NE(w.pb5().pixel(10, 20) & 0xFF, spectrumPixel);

    // With custom masks the outlines are drawn again over the inverted spectrum.
    w.mnuFT2a_Click(SpectrumItem::CustomMasks);
    // The mask is added straight to the engine, without a click. The point (10, 25) tested below
    // lies on its left edge.
    w.cImg2().AddMask(10, 10, 40, 40);
    w.mnuFT2a_Click(SpectrumItem::Invert);
    // This is the second inversion of the spectrum, so the flag is off again and the outline has
    // to survive that redraw too.
    EXPECT_FALSE(w.cImg2().GetInvert(1));
    EXPECT_EQ(w.pb5().pixel(10, 25), Blue);

    const int grey = w.pb3().pixel(100, 100) & 0xFF;
    w.mnuNew1a_Click(ReconstructionItem::Invert);
    EXPECT_TRUE(w.mnuNew1a()[ReconstructionItem::Invert]->isChecked());
    // The engine numbers its panels from 0: source, spectrum, reconstruction.
    EXPECT_TRUE(w.cImg1().GetInvert(2));
    EXPECT_EQ(w.pb3().pixel(100, 100) & 0xFF, 255 - grey);
}

TEST_F(Menus, InvertingAReconstructionKeepsTheLinearIntensityFactor)
{
    Form1& w = *form;
    w.mnuFT1a_Click(SpectrumItem::LinearScale);
    const QImage linear = w.pb2().image().copy();
    w.mnuNew1a_Click(ReconstructionItem::Invert);
    // Inverting the reconstruction redraws a picture, but it must not reset the factor that
    // belongs to the spectrum's linear scale.
    EXPECT_EQ(w.cImg1().linearFactor(), 100.0f);
    // Going to the other scale and back forces the spectrum to be drawn anew. It matches the first
    // linear picture only if the same factor is still used.
    w.mnuFT1a_Click(SpectrumItem::SqrtScale);
    w.mnuFT1a_Click(SpectrumItem::LinearScale);
    EXPECT_EQ(w.pb2().image(), linear);
}

TEST_F(Menus, HistogramBoxOpensOverThePanelsFrame)
{
    Form1& w = *form;
    // Pairs each histogram item with the frame the box should cover and the panel whose pixels it
    // should count, for both rows.
    const struct {
        std::function<void()> click;
        CaptionFrame* frame;
        const PictureSurface* panel;
    } cases[] = {{[&w] { w.mnuImg1a_Click(ImageItem::Histogram); }, w.fr1(), &w.pb1()},
                 {[&w] { w.mnuImg2a_Click(ImageItem::Histogram); }, w.fr4(), &w.pb4()},
                 {[&w] { w.mnuNew1a_Click(ReconstructionItem::Histogram); }, w.fr3(), &w.pb3()},
                 {[&w] { w.mnuNew2a_Click(ReconstructionItem::Histogram); }, w.fr6(), &w.pb6()}};
    for (const auto& c : cases) {
        // Hidden first, so that being visible afterwards is due to this click and not to the case
        // before.
        w.histogram().pbhView->hide();
        c.click();
        EXPECT_TRUE(w.histogram().pbhView->isVisible());
        // The box is placed relative to the frame, 8 to the right and 16 down from its corner.
        EXPECT_EQ(w.histogram().pbhView->pos(), c.frame->pos() + QPoint(8, 16));
        EXPECT_EQ(w.histogram().pbhView->size(), QSize(257, 102));
        int lowest = 255;
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) lowest = std::min(lowest, int(c.panel->pixel(x, y) & 0xFF));
        // The lowest grey found by reading all 256 by 256 pixels tells whether the histogram was
        // built from this case's panel.
        EXPECT_EQ(w.histogram().GrayMin, lowest);
    }
}

TEST_F(Menus, HalfShiftSwapsTheQuadrantsAndTwiceGivesThePictureBack)
{
    Form1& w = *form;
    const QImage before = w.pb3().image().copy();
    // A value from the engine's data, kept to show that the shift moves the picture alone.
    const float value = w.cImg1().recon()(3, 3).Re;
    w.mnuNew1a_Click(ReconstructionItem::ShiftHalf);
    const QImage once = w.pb3().image().copy();
    // Points on both sides of the middle test the wrapping: (127, 5) must show what was at (255,
    // 133), and (128, 200) what was at (0, 72).
    for (auto [x, y] : {std::pair{0, 0}, {127, 5}, {128, 200}, {255, 255}, {3, 130}})
        EXPECT_EQ(once.pixel(x, y), before.pixel((x + 128) % 256, (y + 128) % 256)) << x << "," << y;
    EXPECT_EQ(w.cImg1().recon()(3, 3).Re, value);   // the data stay where they are
    // Two shifts by 128 make 256, a full turn, so the picture must return exactly.
    w.mnuNew1a_Click(ReconstructionItem::ShiftHalf);
    EXPECT_EQ(w.pb3().image(), before);
}

TEST_F(Menus, ShiftPictureWrapsAndRoundsItsOffsetsToEven)
{
    Form1& w = *form;
    const QImage before = w.pb1().image().copy();
    // Halves go to the even neighbour, 2.5 to 2, 3.5 to 4 and -1.5 to -2. Other values go to the
    // nearest whole number, which may be odd, as 250.6 to 251. The rest cover negative offsets and
    // one that rounds to 0.
    const struct {
        float dx, dy;
        int sx, sy;
    } cases[] = {{2.5f, 0, 2, 0}, {3.5f, 0, 4, 0}, {-1.5f, 7, -2, 7}, {0, -200, 0, -200}, {250.6f, 0.4f, 251, 0}};
    for (const auto& c : cases) {
        // The shift reads its picture from mem, so mem is filled with the original again for each
        // case and the shifts do not add up.
        w.mem.resize(256, 256);
        w.mem.setPicture(before);
        w.ShiftPicture(c.dx, c.dy, w.pb1());
        const QImage shifted = w.pb1().image();
        for (auto [x, y] : {std::pair{0, 0}, {100, 37}, {255, 255}, {1, 254}}) {
            // The remainder of a negative number is negative in C++, hence the added 256 and the
            // second remainder: x = 0 with a shift of 2 gives -2, then 254.
            const int fromX = ((x - c.sx) % 256 + 256) % 256, fromY = ((y - c.sy) % 256 + 256) % 256;
            EXPECT_EQ(shifted.pixel(x, y), before.pixel(fromX, fromY)) << c.dx << "," << c.dy << " at " << x << "," << y;
        }
    }
}

TEST_F(Menus, NewImageEmptiesTheRowAndKeepsTheOtherOne)
{
    Form1& w = *form;
    w.mnuFT2a_Click(SpectrumItem::CustomMasks);
    // Gives the row a mask, so the count of zero below shows that emptying the row removes it.
    w.cImg2().AddMask(1, 1, 5, 5);
    const QImage row1 = w.pb3().image().copy();
    w.mnuImg2a_Click(ImageItem::New);
    EXPECT_EQ(w.cImg2().MaskCount, 0);
    // Emptying the source also empties the spectrum and reconstruction derived from it.
    for (int n : {4, 5, 6}) {
        EXPECT_FALSE(w.panel(n).hasPicture()) << n;
        EXPECT_TRUE(w.panel(n).tag.empty()) << n;
    }
    // The source becomes black, a surface to draw on, while the two result panels take the
    // window's colour.
    EXPECT_EQ(w.pb4().pixel(100, 100), 0);
    EXPECT_EQ(w.pb4().backColor(), 0);
    EXPECT_EQ(w.pb5().backColor(), w.GuiColor[1]);
    EXPECT_EQ(w.pb6().pixel(100, 100), w.GuiColor[1]);
    EXPECT_EQ(w.pb3().image(), row1);
    EXPECT_EQ(w.pb1().tag, "!");

    // An emptied row is not changed by the spectrum experiments.
    const float kept = w.cImg2().spectrum()(5, 5).Re;
    // The coefficient is read after the row was emptied, so equality shows that the experiment
    // skips this row.
    w.DoDiscardPhases();
    EXPECT_EQ(w.cImg2().spectrum()(5, 5).Re, kept);
}

TEST_F(Menus, NewImageOnAnInvertedSourceShowsWhiteExceptForLattices)
{
    Form1& w = *form;
    // Draw mode 1 is the exception: its new picture is black although the source is inverted. The
    // other three modes start white.
    const struct {
        int drawMode;
        int32_t shown;
    } cases[] = {{0, 0xFFFFFF}, {1, 0}, {2, 0xFFFFFF}, {3, 0xFFFFFF}};
    for (const auto& c : cases) {
        // Set anew in each round, so no case depends on what the previous new image did to the
        // flag.
        w.cImg1().SetInvert(0, true);
        w.cImg1().SetDrawMode(c.drawMode);
        w.NewPanelImage(1);
        EXPECT_EQ(w.pb1().pixel(128, 128), c.shown) << c.drawMode;
    }
}

TEST_F(Menus, SetPanelInvertOutsideThePanelsOnlySetsTheFillColours)
{
    Form1& w = *form;
    // Different colours for the two source panels, so the fill colours below show that each takes
    // its own foreground colour.
    w.pb1().setForeColor(0x123456);
    w.pb4().setForeColor(0x654321);
    const QImage before = w.pb1().image().copy();
    // 7 and 0 lie just outside the panel numbers 1 to 6. No picture and no invert flag of either
    // row may change for them.
    w.SetPanelInvert(7, true);
    w.SetPanelInvert(0, true);
    EXPECT_EQ(w.pb1().fillColor(), 0x123456);
    EXPECT_EQ(w.pb4().fillColor(), 0x654321);
    EXPECT_EQ(w.pb1().image(), before);
    for (int p = 0; p < 3; ++p) {
        EXPECT_FALSE(w.cImg1().GetInvert(p));
        EXPECT_FALSE(w.cImg2().GetInvert(p));
    }
}

TEST_F(Menus, ConvolutionItemsOfBothSourceMenus)
{
    Form1& w = *form;
    w.mnuImg1a_Click(ImageItem::Convolution);
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral("Convolution Performed"));
    // This item is hidden in the menu, yet its handler works when called. Both rows write to the
    // same status field, so the second text replaces the first.
    w.mnuImg2a_Click(ImageItem::Deconvolution);
    EXPECT_EQ(w.statusLine().lbSTB[2]->text(), QStringLiteral("Deconvolution Performed"));
}
