/*
 * Registers benchmarks together with the limit each must keep, runs them and prints a row for
 * each, measured against its limit. Constructing a Figure stores its limit under the benchmark's
 * name, by which the reporter later finds it again. A measuring function may leave its result in a
 * named counter through the report functions; without one, the processor time for an iteration is
 * judged. The exit code is 0 only if something ran and no figure missed.
 */
#include <cmath>
#include <cstdio>
#include <map>

#include "bench/Figure.hpp"
#include "engine/base/Text.hpp"

namespace bench {
namespace {

constexpr const char* RatioCounter = "ratio";
constexpr const char* CountCounter = "count";
constexpr const char* WallTimeCounter = "wall time";

struct Limit {
    /// In seconds, as a ratio or as a count.
    double value;
    bool isFloor = false;
    // Decides the unit of the limit when a figure failed before it set a counter.
    bool isTime = false;

    bool isMetBy(double measured) const { return isFloor ? measured >= value : measured <= value; }
};

/// By the name of the figure.
std::map<std::string, Limit>& limits() {
    // Built on first use, because figures that are global objects elsewhere may be constructed
    // before the globals of this file.
    static std::map<std::string, Limit> byName;
    return byName;
}

using Spelling = std::string (*)(double);

std::string spellRatio(double ratio) {
    return engine::format("%.2f x ", ratio);
}

std::string spellCount(double count) {
    return engine::format(count == std::floor(count) ? "%.0f   " : "%.1f   ", count);
}

std::string spellTime(double seconds) {
    if (seconds >= 1)
        return engine::format("%.2f s ", seconds);
    if (seconds >= 1e-3)
        return engine::format("%.2f ms", seconds * 1e3);
    return engine::format("%.2f us", seconds * 1e6);
}

void printRow(const std::string& name, const std::string& measured, const std::string& limit,
              const std::string& verdict) {
    std::printf("%-52s %11s %11s  %s\n", name.c_str(), measured.c_str(), limit.c_str(), verdict.c_str());
    // Shows each row as soon as it is known, even through a pipe.
    std::fflush(stdout);
}

class LimitReporter : public benchmark::BenchmarkReporter {
public:
    bool allMet() const { return allMet_; }

    bool ReportContext(const Context&) override {
        printRow("Figure", "Measured", "Limit", "");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates, such as a mean over repetitions, are not judged.
            if (run.run_type == Run::RT_Iteration)
                report(run);
        }
    }

private:
    static double measurementOf(const Run& run) {
        for (const char* counter : {RatioCounter, CountCounter, WallTimeCounter}) {
            if (run.counters.contains(counter))
                return run.counters.at(counter).value;
        }
        // Seconds for one iteration: 0.8 s over 2000 iterations is 0.0004 s, within a limit of 500
        // us.
        return run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    /// A figure that missed before it reported says only whether its limit is a time.
    static Spelling spellingOf(const Run& run, const Limit& limit) {
        if (run.counters.contains(RatioCounter))
            return spellRatio;
        if (run.counters.contains(CountCounter))
            return spellCount;
        return run.error_occurred && !limit.isTime ? spellCount : spellTime;
    }

    void report(const Run& run) {
        const std::string& name = run.run_name.function_name;
        const Limit& limit = limits().at(name);
        const double measured = measurementOf(run);
        const auto spell = spellingOf(run, limit);
        // An error fails the figure whatever was measured, since a leftover 0 would pass under a
        // ceiling.
        const bool met = !run.error_occurred && limit.isMetBy(measured);
        // A figure that could not be measured has no value to show.
        printRow(name, run.error_occurred ? "-" : spell(measured),
                 (limit.isFloor ? "min " : "") + spell(limit.value),
                 met ? "ok" : "MISSED " + run.error_message);
        allMet_ = allMet_ && met;
    }

    bool allMet_ = true;
};

}  // namespace

Figure::Figure(const std::string& name, std::chrono::duration<double> limit,
               void (*measure)(benchmark::State&))
    : Figure(name, limit.count(), measure) {
    // Must come after the delegated constructor, whose assignment to the entry resets this flag.
    limits()[name].isTime = true;
}

Figure::Figure(const std::string& name, double greatestRatio, void (*measure)(benchmark::State&)) {
    limits()[name] = {greatestRatio};
    benchmark::RegisterBenchmark(name.c_str(), measure);
}

Figure::Figure(const std::string& name, AtLeast least, void (*measure)(benchmark::State&)) {
    limits()[name] = {least.count, true};
    benchmark::RegisterBenchmark(name.c_str(), measure);
}

void reportRatio(benchmark::State& state, double ratio) {
    state.counters[RatioCounter] = ratio;
}

void reportCount(benchmark::State& state, std::size_t count) {
    state.counters[CountCounter] = static_cast<double>(count);
}

void reportAmount(benchmark::State& state, double amount) {
    state.counters[CountCounter] = amount;
}

void reportWallTime(benchmark::State& state, std::chrono::duration<double> time) {
    state.counters[WallTimeCounter] = time.count();
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::LimitReporter reporter;
    // A filter that matches nothing gives 0, which must not pass as success.
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    benchmark::Shutdown();
    return ranAny && reporter.allMet() ? 0 : 1;
}
