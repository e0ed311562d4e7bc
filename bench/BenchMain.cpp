// Runs every registered benchmark, then prints the ratios that the targets
// name: one radius-drag move, one Alt move over a spectrum, one arrow-key
// shift and one lattice drawn, each against the transform alone (from the
// runs that take them in turns), the export to the clipboard in
// milliseconds, and, as the last line, "fourn/fftw ratio: R" for the
// 256 x 256 transform (from the medians of their own runs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <string>

namespace {

// The usual console table (coloured on a terminal), recording the median
// time of each benchmark by name as the runs are reported.
class MedianRecorder : public benchmark::ConsoleReporter {
public:
    MedianRecorder() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianSeconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end()) ratios[run.run_name.function_name] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medianSeconds;
    std::map<std::string, double> ratios;   // the "ratio" counters by benchmark
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    // The ratios that the targets name; the fourn/fftw ratio stays the last line.
    const auto printRatio = [&](const char* label, const char* numerator, const char* denominator) {
        const auto a = recorder.medianSeconds.find(numerator);
        const auto b = recorder.medianSeconds.find(denominator);
        if (a == recorder.medianSeconds.end() || b == recorder.medianSeconds.end())
            std::cout << label << " ratio: not measured\n";
        else
            std::cout << label << " ratio: " << std::fixed << std::setprecision(2) << a->second / b->second << '\n';
    };
    // The interleaved rounds of window work against the transform.
    const auto printCounter = [&](const char* label, const char* benchmarkName) {
        const auto ratio = recorder.ratios.find(benchmarkName);
        if (ratio == recorder.ratios.end())
            std::cout << label << " ratio: not measured\n";
        else
            std::cout << label << " ratio: " << std::fixed << std::setprecision(2) << ratio->second << '\n';
    };
    printCounter("drag move/fourn", "BM_drag_move_against_fourn");
    printCounter("profile move/fourn", "BM_profile_move_against_fourn");
    printCounter("shift/fourn", "BM_shift_against_fourn");
    printCounter("lattice/fourn", "BM_lattice_against_fourn");
    const auto exportTime = recorder.medianSeconds.find("BM_export_to_clipboard");
    if (exportTime != recorder.medianSeconds.end())
        std::cout << "export to clipboard: " << std::fixed << std::setprecision(1) << exportTime->second * 1000
                  << " ms\n";
    printRatio("fourn/fftw", "BM_fourn_256x256", "BM_fftw_256x256");
    return 0;
}
