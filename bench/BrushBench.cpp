// One mouse move of a Paint Mask stroke on the real window: the brush drawn
// from the last place to the new one with its partners, the shading drawn
// there, the inverse pass with the painted mask, the reconstruction drawn
// and the window painted, as a student painting with Auto-Calculate waits
// for it on every move; taken in turns with the transform alone, for the
// ratio of the two.
#include "app/MainWindow.h"
#include "platform/PanelWidget.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "WindowBench.h"

namespace {

// The window after start-up with Paint Mask chosen for row 1 and the left
// button pressed on its spectrum.
class BrushSession {
public:
    BrushSession()
        : paths_(MakePaths(home_.filePath(QStringLiteral("data")), QStringLiteral(ORBISK_SOURCE_DIR "/data"),
                           QStringLiteral("/opt/orbisk/orbisk")))
    {
        SetupUserFolders(paths_, fakes_.prompts);
        form_ = CreateMainWindow(fakes_.services(), paths_, QString());
        form_->startUp();
        form_->mnuFT1a_Click(SpectrumItem::PaintMask);
        send(QEvent::MouseButtonPress, place(), Qt::LeftButton, Qt::LeftButton);
    }

    ~BrushSession() { send(QEvent::MouseButtonRelease, place(), Qt::LeftButton, Qt::NoButton); }

    // One move of 3 pixels along a ring about the centre: every move paints
    // new frequencies (and their partners) with the default brush of radius 8.
    void move()
    {
        step_ = (step_ + 1) % Places;
        send(QEvent::MouseMove, place(), Qt::NoButton, Qt::LeftButton);
    }
    // Before a round of moves comes back to where the ring started, the
    // painting goes, so that the moves always paint anew.
    void clearOnceRound()
    {
        if (step_ == Places - 1) form_->cImg1().paintedMask.clear();
    }

    bool painted() const { return !form_->cImg1().paintedMask.empty(); }

private:
    static constexpr int Places = 60;   // 3 pixels apart on a ring of radius 30
    QPointF place() const
    {
        const double angle = 2 * 3.14159265358979 * step_ / Places;
        return QPointF(128 + 30 * std::cos(angle), 128 + 30 * std::sin(angle));
    }

    void send(QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons held)
    {
        PanelWidget* spectrum = form_->panelView(2);
        const QPointF position = pixel + QPointF(spectrum->frameWidth(), spectrum->frameWidth());
        QMouseEvent event(type, position, spectrum->mapToGlobal(position), button, held, Qt::NoModifier);
        QApplication::sendEvent(spectrum, &event);
    }

    QTemporaryDir home_;
    FakeServices fakes_;
    AppPaths paths_;
    std::unique_ptr<Form1> form_;
    int step_ = 0;
};

// Moves taken in turns with transforms: the counter "ratio" is the median
// move over the median transform.
void BM_brush_move_against_fourn(benchmark::State& state)
{
    ensureApplication();
    BrushSession brush;
    measureAgainstFourn(state, [&] { brush.move(); }, [&] { brush.clearOnceRound(); });
    if (!brush.painted()) state.SkipWithError("the brush painted nothing");
}
BENCHMARK(BM_brush_move_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
