// One arrow-key shift of row 1's source picture on the real window, as the
// keyboard's auto-repeat asks for it while Shift and an arrow are held: the
// key event through the window, the picture copied and moved one pixel
// cyclically, and the panel repainted; taken in turns with the transform
// alone, for the ratio of the two.
#include "app/MainWindow.h"
#include "mainwindow/keyboard/Keyboard.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

#include "WindowBench.h"

namespace {

// The window after start-up, Shift and Right held.
class ShiftSession {
public:
    ShiftSession()
        : paths_(MakePaths(home_.filePath(QStringLiteral("data")), QStringLiteral(ORBISK_SOURCE_DIR "/data"),
                           QStringLiteral("/opt/orbisk/orbisk")))
    {
        SetupUserFolders(paths_, fakes_.prompts);
        form_ = CreateMainWindow(fakes_.services(), paths_, QString());
        form_->startUp();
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
    QTemporaryDir home_;
    FakeServices fakes_;
    AppPaths paths_;
    std::unique_ptr<Form1> form_;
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
