// Runs the benchmarks of this folder, then holds the results against the budgets. A budget is a ratio within one run,
// so it means the same on every machine; missing one is reported and fails nothing. A run of them all fails when a
// budget has no figures, or a benchmark none.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include <unistd.h>

namespace {

/// A figure is a benchmark's seconds for one iteration, or one of its counters, named "benchmark:counter".
struct Budget {
    const char* figure;
    const char* baseline;
    double mostTimes;
};

constexpr const char* RealTime = "1/60 s";

constexpr Budget Budgets[] = {
    {"Frame/game", "Frame/bare", 1.3},
    {"Step/100", RealTime, 0.01},
    {"Step/1000", "Step/100", 10},
    {"Frame/tower", "Frame/tower_bare", 1.3},
    {"Step/tower", RealTime, 0.01},
    {"Frame/event", "Frame/event_bare", 1.3},
    {"Save/game", "Save/bare", 1.5},
    {"Launch/game", "Launch/bare", 2},
    {"Launch/game:peak_MiB", "Launch/bare:peak_MiB", 1.5},
};

class BudgetReporter : public benchmark::ConsoleReporter {
public:
    BudgetReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations == 0 || run.error_occurred)
                failed = true;
            else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                Note(run);
        }
    }

    void PrintBudgets(bool all) {
        fmt::print("\nBudgets\n");
        for (const Budget& budget : Budgets) {
            if (!figures.contains(budget.figure) || !figures.contains(budget.baseline)) {
                if (all)
                    fmt::print("  {:<22} was not measured\n", budget.figure);
                failed |= all;
                continue;
            }
            const double times = figures.at(budget.figure) / figures.at(budget.baseline);
            fmt::print("  {:<22} is {:>7.3g} x {:<22} at most {:<5} {}\n", budget.figure, times, budget.baseline,
                       budget.mostTimes, times <= budget.mostTimes ? "ok" : "OVER");
        }
    }

    bool failed = false;

private:
    void Note(const Run& run) {
        const benchmark::BenchmarkName& parts = run.run_name;
        const std::string name = parts.function_name + (parts.args.empty() ? "" : "/" + parts.args);
        figures[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters)
            figures[fmt::format("{}:{}", name, counter)] = value;
    }

    std::map<std::string, double> figures{{RealTime, 1.0 / 60}};
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const std::string filter = benchmark::GetBenchmarkFilter();
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintBudgets(filter.empty() || filter == "." || filter == "all");
    benchmark::Shutdown();
    return reporter.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
