// Runs every registered benchmark, then prints the ratios of median times
// that the targets name: one radius-drag move against the transform alone,
// and, as the last line, "fourn/fftw ratio: R" for the 256 x 256 transform.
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
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianSeconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medianSeconds;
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
    printRatio("drag move/fourn", "BM_radius_drag_move", "BM_fourn_256x256");
    printRatio("fourn/fftw", "BM_fourn_256x256", "BM_fftw_256x256");
    return 0;
}
