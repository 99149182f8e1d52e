// The editor's start, measured against floors taken in the same run: a plain Qt Widgets program (widgets_floor)
// that shows a main window with a menu bar, a tool bar, a status bar and a central widget, and the same program
// with its texts in the editor's language (widgets_floor_zh), which also finds, loads and draws a Chinese face. Both are whole
// processes, started with TESSERA_EXIT_AFTER_SHOWN=1: each prints its peak resident memory once its main window
// is first exposed and drawn, and ends. The time is from the spawn to that line; the memory is the peak the
// process reports at that moment, and the processor time it has used by then is reported beside them. The
// figures that matter are the ratios printed at the end.
//
// The display is the one the benchmark runs on (`xvfb-run -a build/release/bench/bench_gui_start` for an X
// server); without QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY it is the offscreen platform. Both programs run
// with a private home and XDG folders, so no settings or recovery copies of the user's are read or written.
#include "../support/Ratio.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace tessera;

namespace {

constexpr const char* kPeakCounter = "peak_rss_kB";
constexpr const char* kCpuCounter = "cpu_ms";
constexpr int kTimeoutMs = 30000;

struct Shown {
    double seconds = 0;
    double peakKb = 0;
    double cpuMs = 0;
};

// Starts `program` and waits for its "shown peak-rss-kb=N cpu-ms=M" line, then for its end; nothing when it cannot start,
// never reports, takes longer than kTimeoutMs or fails.
std::optional<Shown> startUntilShown(const char* program)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    char* args[] = {path.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int started = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (started != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string line;
    bool complete = false;
    pollfd readable{out[0], POLLIN, 0};
    while (!complete && poll(&readable, 1, kTimeoutMs) == 1) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, size_t(n));
        complete = line.find('\n') != std::string::npos;
    }
    const auto shown = std::chrono::steady_clock::now();
    close(out[0]);
    if (!complete)
        kill(pid, SIGKILL);
    int status = 0;
    const bool ended = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    long long peak = 0;
    double cpu = 0;
    if (!complete || !ended || std::sscanf(line.c_str(), "shown peak-rss-kb=%lld cpu-ms=%lf", &peak, &cpu) < 1)
        return std::nullopt;
    return Shown{std::chrono::duration<double>(shown - start).count(), double(peak), cpu};
}

void startProgram(benchmark::State& state, const char* program)
{
    for (auto _ : state) {
        const std::optional<Shown> shown = startUntilShown(program);
        if (!shown) {
            state.SkipWithError("the program did not report its shown window");
            break;
        }
        state.SetIterationTime(shown->seconds);
        state.counters[kPeakCounter] = shown->peakKb;
        state.counters[kCpuCounter] = shown->cpuMs;
    }
}

void BM_WidgetsFloor(benchmark::State& state) { startProgram(state, TESSERA_WIDGETS_FLOOR_PATH); }
void BM_WidgetsFloorChinese(benchmark::State& state) { startProgram(state, TESSERA_WIDGETS_FLOOR_ZH_PATH); }
void BM_Editor(benchmark::State& state) { startProgram(state, TESSERA_EDITOR_PATH); }

// One start per repetition; many repetitions give the load many chances to stay out of one. The fastest start
// and the least peak memory are kept.
void eachStartOnce(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(20)
        ->ComputeStatistics("min", bench::fastest)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_WidgetsFloor)->Apply(eachStartOnce);
BENCHMARK(BM_WidgetsFloorChinese)->Apply(eachStartOnce);
BENCHMARK(BM_Editor)->Apply(eachStartOnce);

// The fastest repetition's time as every benchmark here keeps it, and the least peak memory and processor time.
class StartReporter : public bench::RatioReporter {
public:
    StartReporter() : bench::RatioReporter(true) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min")
                continue;
            for (const char* counter : {kPeakCounter, kCpuCounter}) {
                if (const auto it = run.counters.find(counter); it != run.counters.end())
                    m_least[counter][run.run_name.function_name] = it->second.value;
            }
        }
        bench::RatioReporter::ReportRuns(runs);
    }
    double least(const std::string& counter, const std::string& name) const
    {
        const auto figures = m_least.find(counter);
        if (figures == m_least.end())
            return 0.0;
        const auto it = figures->second.find(name);
        return it == figures->second.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, std::map<std::string, double>> m_least;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    const QDir folder(home.path());
    bool ready = home.isValid();
    for (const char* name : {"config", "data", "cache", "state", "runtime"})
        ready = ready && folder.mkdir(QString::fromLatin1(name));
    ready = ready &&
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ready) {
        std::fprintf(stderr, "cannot make the private home folder\n");
        return 1;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    for (const auto& [variable, name] : {std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_DATA_HOME", "data"},
                                         std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_STATE_HOME", "state"},
                                         std::pair{"XDG_RUNTIME_DIR", "runtime"}})
        qputenv(variable, folder.filePath(QString::fromLatin1(name)).toLocal8Bit());
    qputenv("TESSERA_EXIT_AFTER_SHOWN", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray platform = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        ? QByteArray("the desktop's (DISPLAY=") + qgetenv("DISPLAY") + ")"
        : qgetenv("QT_QPA_PLATFORM");

    StartReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    const double floorTime = reporter.fastest("BM_WidgetsFloor");
    const double editorTime = reporter.fastest("BM_Editor");
    const double floorPeak = reporter.least(kPeakCounter, "BM_WidgetsFloor");
    const double editorPeak = reporter.least(kPeakCounter, "BM_Editor");
    const double floorCpu = reporter.least(kCpuCounter, "BM_WidgetsFloor");
    const double editorCpu = reporter.least(kCpuCounter, "BM_Editor");
    if (floorTime > 0 && editorTime > 0 && floorPeak > 0 && editorPeak > 0)
        std::printf("editor / Qt Widgets floor on %s: time to the first shown window %.3f, peak memory %.3f "
                    "(fastest repetition, least peak; goal <= 1.05 each)\n",
                    platform.constData(), editorTime / floorTime, editorPeak / floorPeak);
    // Processor time counts only the program's own work, so it shows a change even on a busy machine.
    if (floorCpu > 0 && editorCpu > 0)
        std::printf("processor time to the first shown window: %.3f (least repetition; %.1f ms against %.1f ms)\n",
                    editorCpu / floorCpu, editorCpu, floorCpu);
    const double chineseTime = reporter.fastest("BM_WidgetsFloorChinese");
    const double chinesePeak = reporter.least(kPeakCounter, "BM_WidgetsFloorChinese");
    const double chineseCpu = reporter.least(kCpuCounter, "BM_WidgetsFloorChinese");
    if (chineseTime > 0 && chinesePeak > 0 && chineseCpu > 0 && editorTime > 0 && editorPeak > 0 && editorCpu > 0)
        std::printf("editor / the floor with Chinese texts: time %.3f, peak memory %.3f, processor time %.3f "
                    "(%.1f ms)\n",
                    editorTime / chineseTime, editorPeak / chinesePeak, editorCpu / chineseCpu, chineseCpu);
    // What the editor's language alone costs over the floor, with no code of the editor's: a share of the goal no
    // program that shows these texts can win back.
    if (chineseTime > 0 && chinesePeak > 0 && chineseCpu > 0 && floorTime > 0 && floorPeak > 0 && floorCpu > 0)
        std::printf("the floor with Chinese texts / the floor: time %.3f, peak memory %.3f, processor time %.3f\n",
                    chineseTime / floorTime, chinesePeak / floorPeak, chineseCpu / floorCpu);
    benchmark::Shutdown();
    return 0;
}
