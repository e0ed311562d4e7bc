// What a drag paints on every mouse move, through the real window: each
// move's own paint leaves the screen exactly as the window drawn afresh
// shows it (panels, surround and status texts), with no event loop run
// between the moves, as a student dragging fast sees it.
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace {

class DragPainting : public StartedWindowFixture {
protected:
    // A mouse event on row 1's spectrum at a panel pixel, sent straight to
    // the panel.
    void send(QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons held)
    {
        PanelWidget* spectrum = form->panelView(2);
        const QPointF position = spectrum->positionOf(pixel);
        QMouseEvent event(type, position, spectrum->mapToGlobal(position), button, held, Qt::NoModifier);
        QApplication::sendEvent(spectrum, &event);
    }

    // The window as the screen holds it, and as it draws itself anew.
    QImage onScreen() const
    {
        return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage drawnAnew() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

TEST_F(DragPainting, EveryMoveLeavesTheScreenAsTheWindowDrawsItself)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (SpectrumItem filter : {SpectrumItem::LowPass, SpectrumItem::HighPass}) {
        form->mnuFT1a_Click(filter);
        QCoreApplication::sendPostedEvents();
        send(QEvent::MouseButtonPress, QPointF(148, 128), Qt::LeftButton, Qt::LeftButton);
        for (int x : {160, 175, 174, 150, 190}) {
            send(QEvent::MouseMove, QPointF(x, 128), Qt::NoButton, Qt::LeftButton);
            ASSERT_EQ(form->cImg1().FilterRadius, float(x - 128));
            const QImage screen = onScreen(), fresh = drawnAnew();
            ASSERT_EQ(screen.size(), fresh.size());
            EXPECT_EQ(screen, fresh) << "radius " << x - 128;
        }
        send(QEvent::MouseButtonRelease, QPointF(190, 128), Qt::LeftButton, Qt::NoButton);
    }
}
