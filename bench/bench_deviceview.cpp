// The editor's device view, measured against floors taken in the same run: a drag step at 100 % against the plain
// rectangles of bench_dragstep, a zoom step (new scale, hit geometry recomputed, full repaint) against a repaint
// at the same size, and a pan step at 800 % against a repaint at 800 %. The figures that matter are the ratios
// printed at the end.

#include "core/editor/HitCache.h"
#include "core/editor/LayoutEditor.h"
#include "core/editor/MouseDrag.h"
#include "core/editor/Selection.h"
#include "core/editor/Viewport.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"
#include "render/DeviceViewPainter.h"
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

// The editing model of a 36-window layout on the device screen, a device view of the canvas's size at `zoom`
// about the screen's centre with the rulers' insets, and the image it paints on.
struct DeviceView {
    LayoutEditor editor;
    Viewport viewport;
    HitCache hits;
    QImage image{kCanvas.width(), kCanvas.height(), QImage::Format_RGB32};
    DeviceViewPainter painter{CanvasPainter::labelPixelSizeForDpi(96)};

    explicit DeviceView(double zoom)
    {
        editor.replace(layout36());
        editor.setCanvas(kDeviceScreen);
        viewport.setInsets(DeviceViewPainter::kRulerDepth, DeviceViewPainter::kRulerDepth);
        viewport.setWidgetSize(kCanvas.width(), kCanvas.height());
        viewport.setContent(windowsBounds(editor.drawList()));
        viewport.setZoom(zoom, viewport.toWidget(QPointF(960, 540)));
        painter.setPointer(QPoint(700, 400));
    }
    // What the view does on a change of the layout or the view: the scene brought up to date, then the whole
    // widget painted.
    void repaint()
    {
        viewport.setContent(windowsBounds(editor.drawList()));
        QPainter p(&image);
        painter.paint(p, viewport, editor.drawList(), &editor.block());
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    // The hit geometry with handle zones as deep as the handles are on screen, as the view keeps it.
    void rebuildHits() { hits.RebuildHitCache(editor.drawList(), viewport.deviceLength(kHandleDepth)); }
};

// The floor: the same 36 windows as plain framed rectangles with labels, on the same image size.
void BM_PlainRectangles(benchmark::State& state) { bench::paintPlainRectangles(state, layout36(), kCanvas); }

// One drag step of window 15 at 100 %, one device pixel back or forth: the pointer mapped to its device pixel, the
// step applied to the model within the room, the draw list computed again and the whole view repainted.
void BM_DeviceDragStep(benchmark::State& state)
{
    DeviceView v(1.0);
    v.rebuildHits();
    Selection selection;
    MouseDrag drag;
    const PixelRect start = *v.editor.hitCache().rectOf(14);
    // The centre of the window, in whole pixels.
    const int32_t centreX = (start.left + start.right) / 2;
    const int32_t centreY = (start.top + start.bottom) / 2;
    const QPointF centre = v.viewport.toWidget(QPointF(centreX, centreY));
    const int32_t wy = int32_t(centre.y());
    int32_t wx = int32_t(centre.x());
    drag.press(v.hits, v.viewport.devicePixelX(wx), v.viewport.devicePixelY(wy), false, false, selection);
    v.editor.setSelection(selection.list(), selection.primary());
    if (!drag.isMoving())
        state.SkipWithError("the press did not start a move");
    Edit step;
    step.rule = EditRule::Live;
    step.change = [&](LayoutBlock& block) {
        return drag.step(v.viewport.devicePixelX(wx), v.viewport.devicePixelY(wy), kDeviceScreen, v.viewport.scene(),
                         block);
    };
    int direction = 1;
    for (auto _ : state) {
        wx += direction;
        direction = -direction;
        if (!v.editor.apply(step).changed)
            state.SkipWithError("drag step changed nothing");
        v.repaint();
    }
}

// A repaint of the view at the zoom the zoom step alternates about, as the floor of the zoom step.
void BM_DeviceRepaint(benchmark::State& state)
{
    DeviceView v(1.0);
    for (auto _ : state)
        v.repaint();
}

// One zoom step in or out about a point, alternating between 100 % and 150 %: the new scale, the hit geometry
// recomputed for it and the whole view repainted.
void BM_DeviceZoomStep(benchmark::State& state)
{
    DeviceView v(1.0);
    const QPointF anchor(700, 400);
    bool in = true;
    for (auto _ : state) {
        if (in)
            v.viewport.zoomIn(anchor);
        else
            v.viewport.zoomOut(anchor);
        in = !in;
        v.rebuildHits();
        v.repaint();
    }
    if (v.viewport.zoom() != 1.0 && v.viewport.zoom() != 1.5)
        state.SkipWithError("the zoom left the two steps");
}

// A repaint of the view at 800 %, the floor of the pan step.
void BM_DeviceRepaint800(benchmark::State& state)
{
    DeviceView v(8.0);
    for (auto _ : state)
        v.repaint();
}

// One pan step at 800 %: the picture moved by 40 widget pixels back or forth, then the whole view repainted.
void BM_DevicePan800(benchmark::State& state)
{
    DeviceView v(8.0);
    int direction = 1;
    for (auto _ : state) {
        v.viewport.pan(40 * direction, 0);
        direction = -direction;
        v.repaint();
    }
}

BENCHMARK(BM_PlainRectangles)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DeviceDragStep)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DeviceRepaint)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DeviceZoomStep)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DeviceRepaint800)->Apply(bench::tenRepetitions);
BENCHMARK(BM_DevicePan800)->Apply(bench::tenRepetitions);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::RatioReporter reporter;
    bench::runInterleaved(argc, argv, reporter);
    const double floor = reporter.fastest("BM_PlainRectangles");
    const double drag = reporter.fastest("BM_DeviceDragStep");
    const double repaint = reporter.fastest("BM_DeviceRepaint");
    const double zoom = reporter.fastest("BM_DeviceZoomStep");
    const double repaint800 = reporter.fastest("BM_DeviceRepaint800");
    const double pan = reporter.fastest("BM_DevicePan800");
    if (floor > 0 && drag > 0)
        std::printf("device view drag step at 100 %% / plain rectangles (fastest repetition, CPU time): %.2f\n",
                    drag / floor);
    if (repaint > 0 && zoom > 0)
        std::printf("device view zoom step / repaint: %.2f\n", zoom / repaint);
    if (repaint800 > 0 && pan > 0)
        std::printf("device view pan step at 800 %% / repaint at 800 %%: %.2f\n", pan / repaint800);
    benchmark::Shutdown();
    return 0;
}
