/*
 * Runs the benchmarks on Qt's offscreen platform and ends with 0 if all went well, or 1 after a
 * failure or a missed target. The library passes finished runs to `TargetReporter`, which reads
 * the counters and the label that `SetTarget` and `SetFigure` have left in them.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "widgets/look.h"

namespace {

/// Prints one line for each benchmark: its figure, its target and whether that is met.
class TargetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) Print(run);
    }

    bool AllMet() const { return all_met_; }

private:
    void Print(const Run& run) {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        // Returns before the division by the number of iterations, which can be 0 here.
        if (run.iterations == 0 || !run.error_message.empty()) {
            std::printf("%-52s FAILED: %s\n", name.c_str(), run.error_message.c_str());
            all_met_ = false;
            return;
        }
        const bool timed = !run.counters.contains("figure");
        // The library adds up seconds over all iterations: 0.5 s in 100 rounds gives 5 ms.
        const double figure = timed ? 1000 * run.real_accumulated_time / double(run.iterations)
                                    : run.counters.at("figure").value;
        const char* unit = timed ? "ms" : run.report_label.c_str();
        std::printf("%-52s %9.3f %-8s", name.c_str(), figure, unit);
        // A benchmark without a target just prints its figure and cannot fail on it.
        if (const auto target = run.counters.find("target"); target != run.counters.end()) {
            // Equal counts as met, so a limit of 0 can be kept.
            const bool met = figure <= target->second.value;
            std::printf(" target %6g %-8s %s", target->second.value, unit, met ? "met" : "MISSED");
            all_met_ &= met;
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    bool all_met_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application is made, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    telvo::ApplyLook();

    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.AllMet() ? 0 : 1;
}
