// `tessera-cli info` on a 36-window layout, measured against a floor taken in the same run: a Qt Core program
// that reads the same file and prints a line (cli_info_floor). Both are whole process starts, timed by the wall
// clock; the figure that matters is the ratio printed at the end. It stays near 1 only while tessera-cli loads no
// more than Qt Core for commands that draw nothing.
#include "../support/Ratio.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace tessera;

namespace {

std::string g_layout;

// Starts `argv` with its output thrown away and waits for it; false when it cannot start or fails.
bool runToEnd(std::vector<std::string> argv)
{
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_CliInfo(benchmark::State& state)
{
    for (auto _ : state)
        if (!runToEnd({TESSERA_CLI_PATH, "info", g_layout}))
            state.SkipWithError("tessera-cli info failed");
}

void BM_CoreFloor(benchmark::State& state)
{
    for (auto _ : state)
        if (!runToEnd({TESSERA_FLOOR_PATH, g_layout}))
            state.SkipWithError("the floor program failed");
}

// Many short repetitions give the load many chances to stay out of one (bench::fastest keeps the fastest).
BENCHMARK(BM_CoreFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.05)
    ->Repetitions(40)
    ->ComputeStatistics("min", bench::fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CliInfo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.05)
    ->Repetitions(40)
    ->ComputeStatistics("min", bench::fastest)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.name = QStringLiteral("bench");
    choice.windowChoice = 36;
    fillNewLayout(block, choice);
    const QString layout = dir.filePath(QStringLiteral("bench.split"));
    if (!dir.isValid() || !saveSplitFile(layout, block).ok()) {
        std::fprintf(stderr, "cannot write the layout to time\n");
        return 1;
    }
    g_layout = layout.toStdString();

    bench::RatioReporter reporter(true); // whole processes: wall time
    bench::runInterleaved(argc, argv, reporter);
    const double floor = reporter.fastest("BM_CoreFloor");
    const double info = reporter.fastest("BM_CliInfo");
    if (floor > 0 && info > 0)
        std::printf("tessera-cli info / Qt Core floor (fastest repetition, wall time): %.2f\n", info / floor);
    benchmark::Shutdown();
    return 0;
}
