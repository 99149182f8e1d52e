// One mouse drag step of a full layout, measured against a floor taken in the same run: painting 36 plain
// framed rectangles with labels. The figure that matters is the ratio printed at the end, not the absolute
// times, which depend on the machine.

#include "core/editor/HitCache.h"
#include "core/editor/LayoutEditor.h"
#include "core/editor/MouseDrag.h"
#include "core/editor/Selection.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"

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

LayoutBlock layout36()
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.name = QStringLiteral("bench");
    choice.windowChoice = 36;
    FillNewLayout(block, choice);
    return block;
}

// One drag step as the canvas makes it: the step applied to the editing model (a move of one window by one
// pixel, alternating direction so the window stays put on average), the draw list and hit geometry computed
// again from the changed block, and the full repaint from that draw list: background, every window in Z order
// with the selection marks.
void BM_DragStep(benchmark::State& state)
{
    LayoutEditor editor;
    editor.replace(layout36());
    editor.setCanvas(kCanvas);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const CanvasPainter painter;
    Selection selection;
    MouseDrag drag;
    const PixelRect start = *editor.hitCache().rectOf(14);
    const int32_t x0 = (start.left + start.right) / 2;
    const int32_t y0 = (start.top + start.bottom) / 2;
    drag.press(editor.hitCache(), x0, y0, false, false, selection, editor.block());
    editor.setSelection(selection.list(), selection.primary());
    int direction = 1;
    int32_t x = x0;
    Edit step;
    step.rule = EditRule::Live;
    step.change = [&](LayoutBlock& block) { return drag.step(x, y0, kCanvas, block); };
    for (auto _ : state) {
        x += direction;
        direction = -direction;
        if (!editor.apply(step).changed)
            state.SkipWithError("drag step changed nothing");
        QPainter p(&image);
        painter.Paint(p, editor.drawList(), kCanvas);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// The same drag step with snapping on: the window is swept back and forth over 160 pixels, one pixel a step,
// so that it passes the other windows' edges and centre lines (150 targets) and snaps and lets go along the
// way. Every step repaints, also one that the snap left unchanged.
void BM_DragStepSnapping(benchmark::State& state)
{
    LayoutEditor editor;
    editor.replace(layout36());
    editor.setCanvas(kCanvas);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const CanvasPainter painter;
    Selection selection;
    MouseDrag drag;
    drag.setSnapping(true);
    const PixelRect start = *editor.hitCache().rectOf(14);
    const int32_t x0 = (start.left + start.right) / 2;
    const int32_t y0 = (start.top + start.bottom) / 2;
    drag.press(editor.hitCache(), x0, y0, false, false, selection, editor.block());
    editor.setSelection(selection.list(), selection.primary());
    int offset = 0;
    int direction = 1;
    int32_t x = x0;
    Edit step;
    step.rule = EditRule::Live;
    step.change = [&](LayoutBlock& block) { return drag.step(x, y0, kCanvas, block); };
    int64_t snapped = 0;
    for (auto _ : state) {
        if (offset == 160 || (offset == 0 && direction < 0))
            direction = -direction;
        offset += direction;
        x = x0 + offset;
        editor.apply(step);
        snapped += drag.guides().empty() ? 0 : 1;
        QPainter p(&image);
        painter.Paint(p, editor.drawList(), kCanvas);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    if (snapped == 0)
        state.SkipWithError("the sweep never snapped");
}

// The drag step of BM_DragStep with the picture preview on (16:9 source): every window shows its test picture.
void BM_DragStepPreview(benchmark::State& state)
{
    LayoutEditor editor;
    editor.replace(layout36());
    editor.setCanvas(kCanvas);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const PreviewPicture picture(16.0 / 9.0);
    CanvasPainter painter;
    painter.setPreview(&picture);
    Selection selection;
    MouseDrag drag;
    const PixelRect start = *editor.hitCache().rectOf(14);
    const int32_t x0 = (start.left + start.right) / 2;
    const int32_t y0 = (start.top + start.bottom) / 2;
    drag.press(editor.hitCache(), x0, y0, false, false, selection, editor.block());
    editor.setSelection(selection.list(), selection.primary());
    int direction = 1;
    int32_t x = x0;
    Edit step;
    step.rule = EditRule::Live;
    step.change = [&](LayoutBlock& block) { return drag.step(x, y0, kCanvas, block); };
    for (auto _ : state) {
        x += direction;
        direction = -direction;
        if (!editor.apply(step).changed)
            state.SkipWithError("drag step changed nothing");
        QPainter p(&image);
        painter.Paint(p, editor.drawList(), kCanvas, &editor.block());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// The floor: 36 framed, filled rectangles with centred labels in the same font, on the same image size, with
// none of the editor's work (no records, no sorting, no hit cache).
void BM_PlainRectangles(benchmark::State& state)
{
    const LayoutBlock block = layout36();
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
BENCHMARK(BM_DragStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragStepSnapping)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragStepPreview)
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
    const double step = reporter.fastest("BM_DragStep");
    const double snapping = reporter.fastest("BM_DragStepSnapping");
    const double preview = reporter.fastest("BM_DragStepPreview");
    if (floor > 0 && step > 0)
        std::printf("drag step / plain rectangles (fastest repetition, CPU time): %.2f\n", step / floor);
    if (floor > 0 && snapping > 0)
        std::printf("drag step, snapping on / plain rectangles: %.2f\n", snapping / floor);
    if (floor > 0 && preview > 0)
        std::printf("drag step, preview on / plain rectangles: %.2f\n", preview / floor);
    benchmark::Shutdown();
    return 0;
}
