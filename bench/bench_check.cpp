// The layout checks of a 36-window layout with heavy overlap, measured against a floor taken in the same run:
// one full repaint of the same layout as 36 plain framed rectangles with labels (the drag-step benchmark's
// floor). Checking after every edit must cost a small part of one repaint; the ratio printed at the end is the
// figure that matters.

#include "core/check/LayoutCheck.h"
#include "core/editor/Geometry.h"
#include "render/CanvasPainter.h"
#include "support/PlainRectangles.h"
#include "support/Ratio.h"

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

using bench::kCanvas;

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
        const int row = i / 6;
        const double values[4] = {0.1 * (i % 6) + 0.01 * row, 0.1 * row, 1.0 / 3, 1.0 / 3};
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
        const std::vector<Finding> result = checkLayout(block);
        findings = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["findings"] = double(findings);
}

// The floor: the same 36 windows as plain framed rectangles with labels, on the drag-step benchmark's canvas.
void BM_PlainRectangles(benchmark::State& state) { bench::paintPlainRectangles(state, overlapping36(), kCanvas); }

BENCHMARK(BM_PlainRectangles)->Apply(bench::tenRepetitions);
BENCHMARK(BM_CheckLayout)->Apply(bench::tenRepetitions);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RatioReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    const double floor = reporter.fastest("BM_PlainRectangles");
    const double check = reporter.fastest("BM_CheckLayout");
    if (floor > 0 && check > 0)
        std::printf("layout checks / plain rectangles (fastest repetition, CPU time): %.3f (goal <= 0.2)\n",
                    check / floor);
    benchmark::Shutdown();
    return 0;
}
