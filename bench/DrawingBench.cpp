// The lattice of the drawing tools for a = (10, 0), b = (0, 10) (loop
// bounds of about 271,000 positions, 625 pixels set on the panel's surface)
// against the transform, taken in turns; and "Export Data" of a whole
// 256 x 256 spectrum, from the confirmed dialog to the text on the system
// clipboard.
#include "analysis/patterns/Lattice.h"
#include "mainwindow/exportdialog/CopyData.h"
#include "platform/ExportDialog.h"
#include "platform/PictureSurface.h"
#include "platform/QtClipboard.h"
#include "support/FakeServices.h"
#include "support/TestRow.h"

#include <benchmark/benchmark.h>

#include "WindowBench.h"

namespace {

void BM_lattice_against_fourn(benchmark::State& state)
{
    PictureSurface panel;
    const LatticePoints points{QPointF(128, 128), QPointF(138, 128), QPointF(128, 138)};
    measureAgainstFourn(state, [&] { DrawLattice(panel, points, 0xFFFFFF); });
}
BENCHMARK(BM_lattice_against_fourn)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The dialog confirmed with its initial choices: magnitudes as integers,
// shifted, in the matrix format.
class ConfirmedExportDialog : public ExportDialog {
public:
    std::optional<ExportOptions> ShowExportDialog(int32_t, int32_t) override { return ExportOptions{}; }
};

void BM_export_to_clipboard(benchmark::State& state)
{
    ensureApplication();
    TestRow row;
    row.paint([](int x, int y) { return (x * x + 3 * y * y / 7 + x * y) % 256; });
    row.engine.CalculateAll();
    FakeServices fakes;
    QtClipboard clipboard;
    ConfirmedExportDialog dialog;
    const Services services{fakes.prompts, fakes.dialogs, clipboard, fakes.shell, fakes.settings, dialog};
    const std::array<int32_t, 5> colours{0xFFC0C0, 0x800000, 0, 0, 0};
    for (auto _ : state) {
        CopyData(services, row.engine, colours);
        fakes.prompts.messages.clear();
    }
}
BENCHMARK(BM_export_to_clipboard)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
