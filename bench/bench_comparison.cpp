// The comparison overlay against a repaint: the device picture of a 36-window layout at 1460 × 800, and the same
// picture with the comparison with an earlier layout drawn over it (every window moved, a third of them resized,
// four removed). The comparison itself is timed apart: a view computes it once per edit. The figures that matter
// are the ratios printed at the end.

#include "core/editor/LayoutCompare.h"
#include "render/CanvasPainter.h"
#include "render/ComparisonPainter.h"
#include "support/PlainRectangles.h"
#include "support/Ratio.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace tessera;

namespace {

using bench::kCanvas;
using bench::layout36;

// The earlier layout: every window 12 device pixels to the left, every third 20 pixels wider, and four more.
LayoutBlock earlier()
{
    LayoutBlock a = layout36();
    for (int i = 0; i < a.windowCount(); ++i) {
        WindowRecordView r = a.record(i);
        const PixelRect rect = RecordToRect(kDeviceScreen, r);
        r.entry(Axis::X).setMode(0);
        r.entry(Axis::X).setPixels(rect.left - 12);
        if (i % 3 == 0) {
            r.entry(Axis::W).setMode(0);
            r.entry(Axis::W).setPixels(rect.width() + 20);
        }
    }
    return a;
}

LayoutBlock later()
{
    LayoutBlock b = layout36();
    b.setCount(32);
    return b;
}

const QSize kSize(kCanvas.width(), kCanvas.height());

void BM_DevicePicture(benchmark::State& state)
{
    const LayoutBlock b = later();
    const CanvasPainter painter;
    for (auto _ : state) {
        const QImage image = painter.renderDeviceImage(b, kSize);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A repaint with the overlay: the device picture, then the comparison (computed once, as a view keeps it until
// the next edit) drawn over it.
void BM_ComparisonPicture(benchmark::State& state)
{
    const LayoutBlock a = earlier(), b = later();
    const LayoutCompareResult comparison = compareForView(a, b);
    if (comparison.windows.size() != 36)
        state.SkipWithError("the layouts do not differ in every window");
    const CanvasPainter painter;
    const PixelRect area{0, 0, kSize.width(), kSize.height()};
    for (auto _ : state) {
        QImage image = painter.renderDeviceImage(b, kSize);
        QPainter p(&image);
        ComparisonPainter::paint(p, comparison, area);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The comparison alone, which a view computes once per edit rather than per repaint.
void BM_CompareForView(benchmark::State& state)
{
    const LayoutBlock a = earlier(), b = later();
    for (auto _ : state)
        benchmark::DoNotOptimize(compareForView(a, b));
}

BENCHMARK(BM_CompareForView)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DevicePicture)->Apply(bench::tenRepetitions);
BENCHMARK(BM_ComparisonPicture)->Apply(bench::tenRepetitions);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RatioReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    const double repaint = reporter.fastest("BM_DevicePicture");
    const double comparison = reporter.fastest("BM_ComparisonPicture");
    const double compare = reporter.fastest("BM_CompareForView");
    if (repaint > 0 && comparison > 0)
        std::printf("comparison picture / device picture (fastest repetition, CPU time): %.2f\n", comparison / repaint);
    if (repaint > 0 && compare > 0)
        std::printf("comparison computed / device picture: %.2f\n", compare / repaint);
    benchmark::Shutdown();
    return 0;
}
