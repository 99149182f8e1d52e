#pragma once

// What every benchmark here shares: the fastest repetition as the figure (on a shared machine other work only
// ever adds time), a reporter that keeps it per benchmark, and a run in which the repetitions of the measured
// case and its floor take turns, so a change in the machine's load falls on both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tessera::bench {

inline double fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

// Ten repetitions in microseconds, reported as their aggregates with the fastest as "min":
// BENCHMARK(BM_Case)->Apply(bench::tenRepetitions).
inline void tenRepetitions(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMicrosecond)->Repetitions(10)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

// Prints the usual table and keeps each benchmark's fastest repetition: CPU time, or wall time for benchmarks
// that time whole processes.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool wallTime = false) : m_wallTime(wallTime) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_fastest[run.run_name.function_name] =
                    m_wallTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double fastest(const std::string& name) const
    {
        const auto it = m_fastest.find(name);
        return it == m_fastest.end() ? 0.0 : it->second;
    }

private:
    bool m_wallTime;
    std::map<std::string, double> m_fastest;
};

// Runs the registered benchmarks with their repetitions interleaved.
inline void runInterleaved(int argc, char** argv, RatioReporter& reporter)
{
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace tessera::bench
