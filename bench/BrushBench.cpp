// One mouse move of a Paint Mask stroke on the real window: the brush drawn
// from the last place to the new one with its partners, the shading drawn
// there, the inverse pass with the painted mask, the reconstruction drawn
// and the window painted, as a student painting with Auto-Calculate waits
// for it on every move; taken in turns with the transform alone, for the
// ratio of the two.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "BenchWindow.h"
#include "WindowBench.h"

namespace {

// The window after start-up with Paint Mask chosen for row 1 and the left
// button pressed on its spectrum.
class BrushSession {
public:
    BrushSession()
    {
        form_->mnuFT1a_Click(SpectrumItem::PaintMask);
        window_.mouse(2, QEvent::MouseButtonPress, place(), Qt::LeftButton, Qt::LeftButton);
    }

    ~BrushSession() { window_.mouse(2, QEvent::MouseButtonRelease, place(), Qt::LeftButton, Qt::NoButton); }

    // One move of 3 pixels along a ring about the centre: every move paints
    // new frequencies (and their partners) with the default brush of radius 8.
    void move()
    {
        step_ = (step_ + 1) % Places;
        window_.mouse(2, QEvent::MouseMove, place(), Qt::NoButton, Qt::LeftButton);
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

    BenchWindow window_;
    Form1* form_ = &window_.form();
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
