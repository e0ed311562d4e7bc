// One arrow-key shift of row 1's source picture on the real window, as the
// keyboard's auto-repeat asks for it while Shift and an arrow are held: the
// key event through the window, the picture copied and moved one pixel
// cyclically, and the panel repainted; taken in turns with the transform
// alone, for the ratio of the two.
#include "mainwindow/keyboard/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWindow.h"
#include "WindowBench.h"

namespace {

// The window after start-up, Shift and Right held.
class ShiftSession {
public:
    ShiftSession()
    {
    }

    // One press of Right with Shift, a repeat after the first.
    void shift()
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString(), held_);
        QApplication::sendEvent(form_->windowHandle(), &event);
        held_ = true;
    }

    bool shifted() const { return form_->keyboard().ShiftedPanel == 1; }

private:
    BenchWindow window_;
    Form1* form_ = &window_.form();
    bool held_ = false;
};

void BM_shift_against_fourn(benchmark::State& state)
{
    ensureApplication();
    ShiftSession session;
    measureAgainstFourn(state, [&] { session.shift(); });
    if (!session.shifted()) state.SkipWithError("the key did not shift the picture");
}
BENCHMARK(BM_shift_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
