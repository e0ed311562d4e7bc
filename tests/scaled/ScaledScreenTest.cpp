// The real window on a screen that Qt scales by 2 (QT_SCALE_FACTOR=2): a
// window pixel is 2 × 2 device pixels and the mouse arrives in half window
// pixels. The panels are drawn without smoothing, a panel pixel on whole
// device pixels, and the pointer reads the panel pixel drawn under it, at 1×
// and zoomed.
#include "mainwindow/zoom/PanelZoom.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {

class ScaledScreen : public StartedWindowFixture {
protected:
    void SetUp() override
    {
        StartedWindowFixture::SetUp();
        ASSERT_EQ(form->panelView(1)->devicePixelRatioF(), 2.0);
    }

    // A mouse event at a position of a panel widget, in window pixels.
    void send(int panel, QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::MouseButtons held)
    {
        PanelWidget* view = form->panelView(panel);
        QMouseEvent event(type, position, view->mapToGlobal(position), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }
    // The window position of the last device pixel showing panel pixel (x, y):
    // a half window pixel in from the pixel's far edge.
    QPointF lastOf(int panel, int x, int y) const
    {
        const double zoom = form->panelView(panel)->zoom();
        return QPointF(1 + (x + 1) * zoom - 0.5, 1 + (y + 1) * zoom - 0.5);
    }
    QPointF firstOf(int panel, int x, int y) const
    {
        const double zoom = form->panelView(panel)->zoom();
        return QPointF(1 + x * zoom, 1 + y * zoom);
    }

    QString field(int index) const { return form->statusLine().lbSTB[index]->text(); }
};

} // namespace

TEST_F(ScaledScreen, APanelPixelCoversWholeDevicePixelsUnblurred)
{
    for (const ZoomChoice choice : {ZoomChoice::One, ZoomChoice::Two}) {
        form->zoom().items[static_cast<int>(choice)]->trigger();
        PanelWidget* view = form->panelView(1);
        const int perPixel = static_cast<int>(2 * view->zoom());
        const QImage drawn = view->grab().toImage();
        ASSERT_EQ(drawn.size(), view->size() * 2);
        const QImage& picture = form->pb1().image();
        int wrong = 0;
        for (int dy = 0; dy < 256 * perPixel; ++dy)
            for (int dx = 0; dx < 256 * perPixel; ++dx)
                if ((drawn.pixel(2 + dx, 2 + dy) & 0xFFFFFF) != (picture.pixel(dx / perPixel, dy / perPixel) & 0xFFFFFF))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << perPixel;
    }
}

TEST_F(ScaledScreen, AReadOutAtAKnownPointIsThePixelUnderThePointer)
{
    Form1& w = *form;
    for (const ZoomChoice choice : {ZoomChoice::One, ZoomChoice::Two}) {
        SCOPED_TRACE(static_cast<int>(choice));
        w.zoom().items[static_cast<int>(choice)]->trigger();
        // Odd pixels: a half pixel rounded to even would read the next one.
        for (const QPointF at : {firstOf(1, 13, 31), lastOf(1, 13, 31)}) {
            send(1, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            EXPECT_EQ(field(1), QStringLiteral("[13,31]  M=%1").arg(w.pb1().pixel(13, 31) & 0xFF));
        }
        send(2, QEvent::MouseMove, lastOf(2, 157, 99), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(field(1), QStringLiteral("[157,99] ") + QString::fromStdString(w.cImg1().getVXY(157, 99)));
    }
}

TEST_F(ScaledScreen, AMaskDrawnByMouseIsTheRectangleItIsUnscaled)
{
    Form1& w = *form;
    w.zoom().items[static_cast<int>(ZoomChoice::Two)]->trigger();
    w.mnuFT2a_Click(SpectrumItem::CustomMasks);
    send(5, QEvent::MouseButtonPress, firstOf(5, 201, 41), Qt::LeftButton, Qt::LeftButton);
    send(5, QEvent::MouseMove, lastOf(5, 181, 71), Qt::NoButton, Qt::LeftButton);
    send(5, QEvent::MouseButtonRelease, lastOf(5, 181, 71), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(w.cImg2().MaskCount, 2);
    const MaskRect& mask = w.cImg2().mask(0);
    EXPECT_EQ(QRect(QPoint(mask.Left, mask.Top), QPoint(mask.Right, mask.Bottom)), QRect(QPoint(181, 41), QPoint(201, 71)));
}
