// The layout checks of a 36-window layout with heavy overlap, measured against a floor taken in the same run:
// one full repaint of the same layout as 36 plain framed rectangles with labels (the drag-step benchmark's
// floor). Checking after every edit must cost a small part of one repaint; the ratio printed at the end is the
// figure that matters.

#include "core/check/LayoutCheck.h"
#include "core/editor/Geometry.h"
#include "render/CanvasPainter.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace tessera;

namespace {

constexpr int kWidth = 1460;
constexpr int kHeight = 800;
const PixelRect kCanvas{0, 0, kWidth, kHeight};

// 36 windows of a third of the screen each, stepped by a tenth, so every window overlaps up to a dozen others;
// Z orders repeat every 12 windows (overlapping pairs with the same Z), and a few windows lie wholly under the
// ones drawn after them, so every check between windows has work to do.
LayoutBlock overlapping36()
{
    LayoutBlock block;
    block.setCount(36);
    for (int i = 0; i < 36; ++i) {
        WindowRecordView r = block.record(i);
        r.setCorner(uint8_t(i % 4));
        r.setZOrder(uint8_t(i % 12));
        r.setAspectMode(6);
        const double values[4] = {0.1 * (i % 6) + 0.01 * (i / 6), 0.1 * (i / 6), 1.0 / 3, 1.0 / 3};
        for (int a = 0; a < 4; ++a) {
            r.entry(Axis(a)).setMode(1);
            r.entry(Axis(a)).setFraction(values[a]);
        }
    }
    return block;
}

void BM_CheckLayout(benchmark::State& state)
{
    const LayoutBlock block = overlapping36();
    size_t findings = 0;
    for (auto _ : state) {
        const std::vector<Finding> result = CheckLayout(block);
        findings = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["findings"] = double(findings);
}

// The floor: the same 36 windows as framed, filled rectangles with centred labels, in the editor's font and
// colours on the drag-step benchmark's canvas size, with none of the editor's work.
void BM_PlainRectangles(benchmark::State& state)
{
    const LayoutBlock block = overlapping36();
    std::vector<QRect> rects;
    for (int i = 0; i < 36; ++i) {
        const PixelRect r = RecordToRect(kCanvas, block.record(i));
        rects.emplace_back(r.left, r.top, r.width(), r.height());
    }
    QStringList labels;
    for (int i = 0; i < 36; ++i)
        labels << CanvasPainter::LabelText(i);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QFont font = CanvasPainter::LabelFont(CanvasPainter::LabelPixelSizeForDpi(96));
    const QBrush fill(CanvasPainter::kFillColor);
    const QPen outline(CanvasPainter::kOutlineColor, CanvasPainter::kPenWidth);

    for (auto _ : state) {
        QPainter p(&image);
        p.setFont(font);
        const QFontMetrics metrics(font, &image);
        p.fillRect(image.rect(), fill);
        for (int i = 0; i < 36; ++i) {
            p.setPen(outline);
            p.setBrush(fill);
            p.drawRect(rects[size_t(i)]);
            p.setPen(CanvasPainter::kLabelColor);
            p.drawText(rects[size_t(i)], Qt::AlignCenter, labels[i]);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// On a shared machine other work only ever adds time, so the fastest repetition is the steadiest figure.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_PlainRectangles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckLayout)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);

// Prints the usual table and keeps each benchmark's fastest repetition (CPU time) for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_fastest[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double fastest(const std::string& name) const
    {
        const auto it = m_fastest.find(name);
        return it == m_fastest.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_fastest;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Repetitions of the two benchmarks take turns, so a change in the machine's load falls on both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floor = reporter.fastest("BM_PlainRectangles");
    const double check = reporter.fastest("BM_CheckLayout");
    if (floor > 0 && check > 0)
        std::printf("layout checks / plain rectangles (fastest repetition, CPU time): %.3f (goal <= 0.2)\n",
                    check / floor);
    benchmark::Shutdown();
    return 0;
}
