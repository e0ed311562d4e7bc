// Runs every registered benchmark, then prints the ratios that the targets
// name: the relief, the forward pass, a batch picture, low-pass and
// high-pass radius-drag moves and a Gaussian low-pass drag move, an Alt move over a spectrum, one arrow-key
// shift and one lattice drawn against the transform alone, and the
// transform against FFTW planned with measuring and with patience (all from
// runs that take them in turns), the export to the clipboard in
// milliseconds, and, as the last line, "fourn/fftw ratio: R" for the
// 256 x 256 transform (from the medians of their own runs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iomanip>
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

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
            if (ratio == run.counters.end()) continue;
            // With repetitions the aggregates carry the counter too (its
            // mean, median, deviation and variation): only the median is a ratio.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medianRatios[run.run_name.function_name] = ratio->second.value;
            } else {
                ratios[run.run_name.function_name].push_back(ratio->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The "ratio" counter of a benchmark: the median of its repetitions.
    bool ratio(const std::string& name, double* value) const
    {
        const auto median = medianRatios.find(name);
        if (median != medianRatios.end()) {
            *value = median->second;
            return true;
        }
        const auto runs = ratios.find(name);
        if (runs == ratios.end() || runs->second.empty()) return false;
        std::vector<double> values = runs->second;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        *value = values[values.size() / 2];
        return true;
    }

    std::map<std::string, double> medianSeconds;

private:
    std::map<std::string, std::vector<double>> ratios;   // the "ratio" counters of single runs
    std::map<std::string, double> medianRatios;          // their median aggregates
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
    // The interleaved rounds of work against the transform; an inverted
    // counter is the transform over the work.
    const auto printCounter = [&](const char* label, const char* benchmarkName, bool inverted = false) {
        double ratio = 0;
        if (!recorder.ratio(benchmarkName, &ratio))
            std::cout << label << " ratio: not measured\n";
        else
            std::cout << label << " ratio: " << std::fixed << std::setprecision(2) << (inverted ? 1 / ratio : ratio)
                      << '\n';
    };
    printCounter("relief/fourn", "BM_relief_against_fourn");
    printCounter("forward pass/fourn", "BM_forward_pass_against_fourn");
    printCounter("batch picture/fourn", "BM_batch_picture_against_fourn");
    printCounter("drag move/fourn", "BM_drag_move_against_fourn");
    printCounter("high-pass drag move/fourn", "BM_high_pass_drag_move_against_fourn");
    printCounter("smooth drag move/fourn", "BM_smooth_drag_move_against_fourn");
    printCounter("brush move/fourn", "BM_brush_move_against_fourn");
    printCounter("profile move/fourn", "BM_profile_move_against_fourn");
    printCounter("shift/fourn", "BM_shift_against_fourn");
    printCounter("lattice/fourn", "BM_lattice_against_fourn");
    printCounter("fourn/fftw measure", "BM_fftw_measure_against_fourn", true);
    printCounter("fourn/fftw patient", "BM_fftw_patient_against_fourn", true);
    const auto exportTime = recorder.medianSeconds.find("BM_export_to_clipboard");
    if (exportTime != recorder.medianSeconds.end())
        std::cout << "export to clipboard: " << std::fixed << std::setprecision(1) << exportTime->second * 1000
                  << " ms\n";
    printRatio("fourn/fftw", "BM_fourn_256x256", "BM_fftw_256x256");
    return 0;
}
