// Runs every registered benchmark, then prints how fourn compares with FFTW
// on the 256 x 256 transform as the last line: "fourn/fftw ratio: R", the
// ratio of the two median times of this run.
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

    const auto ours = recorder.medianSeconds.find("BM_fourn_256x256");
    const auto fftw = recorder.medianSeconds.find("BM_fftw_256x256");
    if (ours == recorder.medianSeconds.end() || fftw == recorder.medianSeconds.end())
        std::cout << "fourn/fftw ratio: not measured\n";
    else
        std::cout << "fourn/fftw ratio: " << std::fixed << std::setprecision(2) << ours->second / fftw->second
                  << '\n';
    return 0;
}
