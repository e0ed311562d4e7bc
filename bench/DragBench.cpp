// One mouse move of a low-pass radius drag on the real window: the radius
// set, the inverse pass, the reconstruction drawn, the black surround drawn
// over the spectrum and the window painted, as a student dragging with
// Auto-Calculate waits for it on every move; and the same moves taken in
// turns with the transform alone, for the ratio of the two.
#include "app/MainWindow.h"
#include "platform/PanelWidget.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "RandomSamples.h"
#include "engine/fft/Fourn.h"

namespace {

// The window classes need an application; the benchmarks run offscreen with
// their data, settings and runtime folders in a temporary folder.
void ensureApplication()
{
    if (QApplication::instance()) return;
    static QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        qputenv(variable, home.filePath(QString::fromLatin1(variable)).toLocal8Bit());
    static int argc = 1;
    static char name[] = "orbisk-bench";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: destroyed at exit, after Qt's own
    // globals, it would crash.
    new QApplication(argc, argv);
}

// The window after start-up with the low-pass filter chosen for row 1 and
// the left button pressed on its spectrum, 20 pixels right of the centre.
class DragSession {
public:
    DragSession()
        : paths_(MakePaths(home_.filePath(QStringLiteral("data")), QStringLiteral(ORBISK_SOURCE_DIR "/data"),
                           QStringLiteral("/opt/orbisk/orbisk")))
    {
        SetupUserFolders(paths_, fakes_.prompts);
        form_ = CreateMainWindow(fakes_.services(), paths_, QString());
        form_->startUp();
        form_->mnuFT1a_Click(SpectrumItem::LowPass);
        send(QEvent::MouseButtonPress, QPointF(148, 128), Qt::LeftButton, Qt::LeftButton);
    }

    ~DragSession() { send(QEvent::MouseButtonRelease, QPointF(158, 128), Qt::LeftButton, Qt::NoButton); }

    // One move; every move changes the radius, between 30 and 45 pixels.
    void move()
    {
        send(QEvent::MouseMove, QPointF(158 + step_, 128), Qt::NoButton, Qt::LeftButton);
        step_ = (step_ + 1) % 16;
    }

    bool reachedTheFilter() const { return form_->cImg1().FilterRadius >= 30; }

private:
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

void BM_radius_drag_move(benchmark::State& state)
{
    ensureApplication();
    DragSession drag;
    for (auto _ : state) drag.move();
    if (!drag.reachedTheFilter()) state.SkipWithError("the drag did not reach the filter");
}
BENCHMARK(BM_radius_drag_move)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);

double medianOf(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Moves and transforms of the same 256 x 256 size taken in turns, sixteen
// of each, every one timed on its own, so that both see the machine in the
// same state however its speed drifts (and each run of sixteen its own data
// in the caches, as repeated moves or transforms have): the counter "ratio"
// is the median move over the median transform, as the target compares them.
void BM_drag_move_against_fourn(benchmark::State& state)
{
    ensureApplication();
    DragSession drag;
    const std::vector<float> input = randomSamples();
    std::vector<float> data(1 + input.size());
    const int32_t sizes[] = {0, kBenchSide, kBenchSide};
    std::vector<double> moves, transforms;
    using Clock = std::chrono::steady_clock;
    const auto microseconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::micro>(to - from).count();
    };
    constexpr int kRun = 16;
    for (auto _ : state) {
        for (int k = 0; k < kRun; ++k) {
            const Clock::time_point start = Clock::now();
            drag.move();
            moves.push_back(microseconds(start, Clock::now()));
        }
        for (int k = 0; k < kRun; ++k) {
            std::memcpy(data.data() + 1, input.data(), input.size() * sizeof(float));
            const Clock::time_point start = Clock::now();
            fourn(data.data(), sizes, 2, 1);
            benchmark::DoNotOptimize(data.data());
            benchmark::ClobberMemory();
            transforms.push_back(microseconds(start, Clock::now()));
        }
    }
    if (!drag.reachedTheFilter()) state.SkipWithError("the drag did not reach the filter");
    const double move = medianOf(moves), transform = medianOf(transforms);
    state.counters["move_us"] = move;
    state.counters["fourn_us"] = transform;
    state.counters["ratio"] = move / transform;
}
BENCHMARK(BM_drag_move_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
