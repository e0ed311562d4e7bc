// One mouse move of a low-pass radius drag on the real window: the radius
// set, the inverse pass, the reconstruction drawn and the black surround
// drawn over the spectrum, as a student dragging with Auto-Calculate waits
// for it on every move.
#include "mainwindow/Form1.h"
#include "platform/PanelWidget.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void BM_radius_drag_move(benchmark::State& state)
{
    ensureApplication();
    QTemporaryDir home;
    FakeServices fakes;
    const AppPaths paths = MakePaths(home.filePath(QStringLiteral("data")), QStringLiteral(ORBISK_SOURCE_DIR "/data"),
                                     QStringLiteral("/opt/orbisk/orbisk"));
    SetupUserFolders(paths, fakes.prompts);
    Form1 form(fakes.services(), paths, QString());
    form.startUp();
    form.mnuFT1a_Click(10);

    PanelWidget* spectrum = form.panelView(2);
    const auto send = [spectrum](QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF position = pixel + QPointF(spectrum->frameWidth(), spectrum->frameWidth());
        QMouseEvent event(type, position, spectrum->mapToGlobal(position), button, held, Qt::NoModifier);
        QApplication::sendEvent(spectrum, &event);
    };
    send(QEvent::MouseButtonPress, QPointF(148, 128), Qt::LeftButton, Qt::LeftButton);
    // Every move changes the radius, between 30 and 45 pixels.
    int step = 0;
    for (auto _ : state) {
        send(QEvent::MouseMove, QPointF(158 + step, 128), Qt::NoButton, Qt::LeftButton);
        step = (step + 1) % 16;
    }
    send(QEvent::MouseButtonRelease, QPointF(158, 128), Qt::LeftButton, Qt::NoButton);
    if (form.cImg1.FilterRadius < 30) state.SkipWithError("the drag did not reach the filter");
}
BENCHMARK(BM_radius_drag_move)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
