#include <cstdio>
#include <map>

#include "bench/Figure.hpp"
#include "engine/base/Text.hpp"

namespace bench {
namespace {

/// In seconds, by the name of the figure.
std::map<std::string, double>& limits() {
    static std::map<std::string, double> byName;
    return byName;
}

std::string spell(double seconds) {
    if (seconds >= 1)
        return engine::format("%.2f s ", seconds);
    if (seconds >= 1e-3)
        return engine::format("%.2f ms", seconds * 1e3);
    return engine::format("%.2f us", seconds * 1e6);
}

void printRow(const std::string& name, const std::string& measured, const std::string& limit,
              const std::string& verdict) {
    std::printf("%-52s %11s %11s  %s\n", name.c_str(), measured.c_str(), limit.c_str(), verdict.c_str());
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
            if (run.run_type == Run::RT_Iteration)
                report(run);
        }
    }

private:
    void report(const Run& run) {
        const std::string& name = run.run_name.function_name;
        const double limit = limits().at(name);
        const double measured = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        const bool met = !run.error_occurred && measured <= limit;
        printRow(name, spell(measured), spell(limit), met ? "ok" : "MISSED " + run.error_message);
        allMet_ = allMet_ && met;
    }

    bool allMet_ = true;
};

}  // namespace

Figure::Figure(const std::string& name, std::chrono::duration<double> limit,
               void (*measure)(benchmark::State&)) {
    limits()[name] = limit.count();
    benchmark::RegisterBenchmark(name.c_str(), measure);
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::LimitReporter reporter;
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    benchmark::Shutdown();
    return ranAny && reporter.allMet() ? 0 : 1;
}
