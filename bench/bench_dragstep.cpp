// One mouse drag step of a full layout, and one of a line twelve windows share, measured against a floor taken in
// the same run: painting 36 plain framed rectangles with labels. The figure that matters is the ratio printed at
// the end, not the absolute times, which depend on the machine. With the editor's shell built, the same step also runs through the
// document with the window list and the inspector shown.

#include "core/editor/HitCache.h"
#include "core/editor/LayoutEditor.h"
#include "core/editor/MouseDrag.h"
#include "core/editor/Selection.h"
#include "core/editor/SharedEdges.h"
#include "core/editor/Viewport.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"
#include "render/PreviewPicture.h"
#include "support/PlainRectangles.h"
#include "support/Ratio.h"

#ifdef TESSERA_BENCH_APP
#include "app/docks/DocumentDockSource.h"
#include "app/docks/InspectorDock.h"
#include "app/docks/WindowListDock.h"
#include "app/document/CTesseraDoc.h"
#include "app/platform/Prompts.h"

#include <QApplication>
#include <QMainWindow>
#else
#include <QGuiApplication>
#endif

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace tessera;

namespace {

using bench::kCanvas;
using bench::layout36;

// A drag of window 15 of a 36-window layout, pressed at its centre: the editing model, the drag and the one
// step edit a benchmark repeats with the pointer at (x, y0).
struct DragOfWindow15 {
    LayoutEditor editor;
    Selection selection;
    MouseDrag drag;
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x = 0;
    Edit step;

    explicit DragOfWindow15(bool snapping)
    {
        editor.replace(layout36());
        editor.setCanvas(kCanvas);
        drag.setSnapping(snapping);
        const PixelRect start = *editor.hitCache().rectOf(14);
        x0 = (start.left + start.right) / 2;
        y0 = (start.top + start.bottom) / 2;
        x = x0;
        drag.press(editor.hitCache(), x0, y0, false, false, selection);
        editor.setSelection(selection.list(), selection.primary());
        step.rule = EditRule::Live;
        step.change = [this](LayoutBlock& block) { return drag.step(x, y0, kCanvas, block); };
    }
};

// One step back or forth by one pixel, alternating direction so the window stays put on average, then the full
// repaint from the draw list computed again from the changed block.
void runAlternatingSteps(benchmark::State& state, DragOfWindow15& d, const CanvasPainter& painter)
{
    QImage image(kCanvas.width(), kCanvas.height(), QImage::Format_RGB32);
    int direction = 1;
    for (auto _ : state) {
        d.x += direction;
        direction = -direction;
        if (!d.editor.apply(d.step).changed)
            state.SkipWithError("drag step changed nothing");
        QPainter p(&image);
        painter.paint(p, d.editor.drawList(), kCanvas, &d.editor.block());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// One drag step as the canvas makes it: the step applied to the editing model, the draw list and hit geometry
// computed again, and the full repaint: background, every window in Z order with the selection marks.
void BM_DragStep(benchmark::State& state)
{
    DragOfWindow15 d(false);
    runAlternatingSteps(state, d, CanvasPainter());
}

// The same drag step with snapping on: the window is swept back and forth over 160 pixels, one pixel a step,
// so that it passes the other windows' edges and centre lines (150 targets) and snaps and lets go along the
// way. Every step repaints, also one that the snap left unchanged.
void BM_DragStepSnapping(benchmark::State& state)
{
    DragOfWindow15 d(true);
    QImage image(kCanvas.width(), kCanvas.height(), QImage::Format_RGB32);
    const CanvasPainter painter;
    int offset = 0;
    int direction = 1;
    int64_t snapped = 0;
    for (auto _ : state) {
        if (offset == 160 || (offset == 0 && direction < 0))
            direction = -direction;
        offset += direction;
        d.x = d.x0 + offset;
        d.editor.apply(d.step);
        snapped += d.drag.guides().empty() ? 0 : 1;
        QPainter p(&image);
        painter.paint(p, d.editor.drawList(), kCanvas);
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
    DragOfWindow15 d(false);
    const PreviewPicture picture(16.0 / 9.0);
    CanvasPainter painter;
    painter.setPreview(&picture);
    runAlternatingSteps(state, d, painter);
}

// A drag of the shared line at window 15's right edge: on the 6 × 6 grid the line between columns 3 and 4, which
// twelve windows share (six right edges, six left edges). Each step moves it one device pixel back or forth, the
// twelve windows written, then the full repaint as in BM_DragStep.
void BM_SharedEdgeDragStep(benchmark::State& state)
{
    LayoutEditor editor;
    editor.replace(layout36());
    editor.setCanvas(kCanvas);
    SharedEdgeDrag drag;
    const PixelRect start = RecordToRect(kDeviceScreen, editor.block().record(14));
    const int32_t y = (start.top + start.bottom) / 2;
    int32_t x = start.right;
    if (!drag.press(editor.block(), 14, EdgeSide::Right, x, y) || drag.line().edges.size() != 12) {
        state.SkipWithError("no line of twelve edges");
        return;
    }
    const PixelRect bounds = Viewport::marginScene();
    QImage image(kCanvas.width(), kCanvas.height(), QImage::Format_RGB32);
    const CanvasPainter painter;
    editor.beginGesture();
    int direction = 1;
    for (auto _ : state) {
        x += direction;
        direction = -direction;
        if (!editor.apply(sharedEdgeDragEdit(drag, x, y, bounds)).changed)
            state.SkipWithError("shared edge step changed nothing");
        QPainter p(&image);
        painter.paint(p, editor.drawList(), kCanvas, &editor.block());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    editor.endGesture();
}

#ifdef TESSERA_BENCH_APP
// The editor's document with both docks shown beside it in a main window, and a drag of window 15 pressed at
// its centre through the document's gesture.
struct DocumentWithDocks {
    CTesseraDoc document;
    QtPrompts prompts;
    QMainWindow window;
    DocumentDockSource source{document};
    MouseDrag drag;
    int32_t y0 = 0;
    int32_t x = 0;
    Edit step;

    DocumentWithDocks()
    {
        document.replaceLayout(layout36(), LayoutOrigin::Opened);
        document.setCanvas(kCanvas);
        auto* list = new WindowListDock(source, &window);
        auto* inspector = new InspectorDock(source, prompts, &window);
        window.addDockWidget(Qt::RightDockWidgetArea, list);
        window.addDockWidget(Qt::RightDockWidgetArea, inspector);
        window.resize(1460, 915);
        window.show();
        source.setAwake(true);
        const PixelRect start = *document.editor().hitCache().rectOf(14);
        x = (start.left + start.right) / 2;
        y0 = (start.top + start.bottom) / 2;
        Selection selection;
        drag.press(document.editor().hitCache(), x, y0, false, false, selection);
        document.setSelection(selection.list(), selection.primary());
        QCoreApplication::processEvents();
        step.rule = EditRule::Live;
        step.change = [this](LayoutBlock& block) { return drag.step(x, y0, kCanvas, block); };
    }
};

// BM_DragStep through the document while both docks are shown: the step's announcement reaches the docks'
// source, events are processed, and the canvas is repainted.
void BM_DragStepWithDocks(benchmark::State& state)
{
    DocumentWithDocks d;
    QImage image(kCanvas.width(), kCanvas.height(), QImage::Format_RGB32);
    const CanvasPainter painter;
    d.document.beginGesture();
    int direction = 1;
    for (auto _ : state) {
        d.x += direction;
        direction = -direction;
        if (!d.document.apply(d.step).changed)
            state.SkipWithError("drag step changed nothing");
        QCoreApplication::processEvents();
        QPainter p(&image);
        painter.paint(p, d.document.editor().drawList(), kCanvas, &d.document.block());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    d.document.endGesture();
}

// The end of a one-step drag with both docks shown: the history step, both docks read the layout and the
// selection again (checks, rows, the form), and the events are processed. Paid once per drag, not per step.
void BM_DragEndWithDocks(benchmark::State& state)
{
    DocumentWithDocks d;
    int direction = 1;
    for (auto _ : state) {
        d.x += direction;
        direction = -direction;
        d.document.beginGesture();
        d.document.apply(d.step);
        d.document.endGesture();
        QCoreApplication::processEvents();
    }
}
#endif

// The floor: the same 36 windows as plain framed rectangles with labels, on the same image size.
void BM_PlainRectangles(benchmark::State& state) { bench::paintPlainRectangles(state, layout36(), kCanvas); }

BENCHMARK(BM_PlainRectangles)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DragStep)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DragStepSnapping)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DragStepPreview)->Apply(bench::tenRepetitions);
BENCHMARK(BM_SharedEdgeDragStep)->Apply(bench::tenRepetitions);
#ifdef TESSERA_BENCH_APP
BENCHMARK(BM_DragStepWithDocks)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DragEndWithDocks)->Apply(bench::tenRepetitions);
#endif

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TESSERA_BENCH_APP
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    bench::RatioReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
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
    const double shared = reporter.fastest("BM_SharedEdgeDragStep");
    if (floor > 0 && shared > 0)
        std::printf("shared-edge drag step (12 windows) / plain rectangles: %.2f\n", shared / floor);
    if (step > 0 && shared > 0)
        std::printf("shared-edge drag step / drag step: %.2f\n", shared / step);
#ifdef TESSERA_BENCH_APP
    const double docks = reporter.fastest("BM_DragStepWithDocks");
    if (floor > 0 && docks > 0)
        std::printf("drag step, both docks shown / plain rectangles: %.2f\n", docks / floor);
    const double end = reporter.fastest("BM_DragEndWithDocks");
    if (end > 0)
        std::printf("drag end, both docks shown: %.0f us\n", end);
#endif
    benchmark::Shutdown();
    return 0;
}
