// One pointer move with Alt held over a spectrum panel of the real window:
// the two status fields, the profile of the row under the pointer, its
// curve and maximum drawn in the reconstruction panel, the magnified view in
// the source panel and the window painted; taken in turns with the
// transform alone, for the ratio of the two.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWindow.h"
#include "WindowBench.h"

namespace {

// The window after start-up, the pointer going down and up the spectrum
// panel of row 1 with Alt held, a new row of coefficients on every move.
class AltMoveSession {
public:
    AltMoveSession()
    {
    }

    void move()
    {
        PanelWidget* spectrum = form_->panelView(2);
        const QPointF position = QPointF(60 + step_, 40 + 3 * step_) + QPointF(1, 1);
        QMouseEvent event(QEvent::MouseMove, position, spectrum->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                          Qt::AltModifier);
        QApplication::sendEvent(spectrum, &event);
        step_ = (step_ + 1) % 50;
    }

    bool showedTheProfile() const { return form_->Line1(0).visible; }

private:
    BenchWindow window_;
    Form1* form_ = &window_.form();
    int step_ = 0;
};

void BM_profile_move_against_fourn(benchmark::State& state)
{
    ensureApplication();
    AltMoveSession session;
    measureAgainstFourn(state, [&] { session.move(); });
    if (!session.showedTheProfile()) state.SkipWithError("the move did not show the profile");
}
BENCHMARK(BM_profile_move_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
