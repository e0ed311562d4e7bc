// One mouse move of a radius drag on the real window: the radius set, the
// inverse pass, the reconstruction drawn, the black surround (low-pass) or
// disc (high-pass) drawn over the spectrum and the window painted, as a
// student dragging with Auto-Calculate waits for it on every move; and the
// same moves taken in turns with the transform alone, for the ratio of the
// two, for either filter.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWindow.h"
#include "WindowBench.h"

namespace {

// The window after start-up with a radius filter chosen for row 1 and the
// left button pressed on its spectrum, 20 pixels right of the centre.
class DragSession {
public:
    explicit DragSession(SpectrumItem filter = SpectrumItem::LowPass, FilterShapeItem shape = FilterShapeItem::Ideal)
    {
        if (shape != FilterShapeItem::Ideal) form_->filterShapeMenuClicked(form_->rowOf(1), shape);
        form_->mnuFT1a_Click(filter);
        window_.mouse(2, QEvent::MouseButtonPress, QPointF(148, 128), Qt::LeftButton, Qt::LeftButton);
    }

    ~DragSession() { window_.mouse(2, QEvent::MouseButtonRelease, QPointF(158, 128), Qt::LeftButton, Qt::NoButton); }

    // One move; every move changes the radius, between 30 and 45 pixels.
    void move()
    {
        window_.mouse(2, QEvent::MouseMove, QPointF(158 + step_, 128), Qt::NoButton, Qt::LeftButton);
        step_ = (step_ + 1) % 16;
    }

    bool reachedTheFilter() const { return form_->cImg1().FilterRadius >= 30; }

private:
    BenchWindow window_;
    Form1* form_ = &window_.form();
    int step_ = 0;
};

void BM_radius_drag_move(benchmark::State& state)
{
    ensureApplication();
    DragSession drag;
    for (auto _ : state) drag.move();
    if (!drag.reachedTheFilter()) state.SkipWithError("the drag did not reach the filter");
}
BENCHMARK(BM_radius_drag_move)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);

// Moves taken in turns with transforms: the counter "ratio" is the median
// move over the median transform.
void BM_drag_move_against_fourn(benchmark::State& state)
{
    ensureApplication();
    DragSession drag;
    measureAgainstFourn(state, [&] { drag.move(); });
    if (!drag.reachedTheFilter()) state.SkipWithError("the drag did not reach the filter");
}
BENCHMARK(BM_drag_move_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_high_pass_drag_move_against_fourn(benchmark::State& state)
{
    ensureApplication();
    DragSession drag(SpectrumItem::HighPass);
    measureAgainstFourn(state, [&] { drag.move(); });
    if (!drag.reachedTheFilter()) state.SkipWithError("the drag did not reach the filter");
}
BENCHMARK(BM_high_pass_drag_move_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The low-pass with the Gaussian shape: no column is cleared whole, so the
// whole inverse transform runs, after the product with the attenuation
// (made once per radius) and with the shading drawn over the spectrum.
void BM_smooth_drag_move_against_fourn(benchmark::State& state)
{
    ensureApplication();
    DragSession drag(SpectrumItem::LowPass, FilterShapeItem::Gaussian);
    measureAgainstFourn(state, [&] { drag.move(); });
    if (!drag.reachedTheFilter()) state.SkipWithError("the drag did not reach the filter");
}
BENCHMARK(BM_smooth_drag_move_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
