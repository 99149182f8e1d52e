#pragma once

// The floor of the drawing benchmarks: the windows of a layout as framed, filled rectangles with centred labels in
// the editor's font and colours, with none of the editor's work (no records read while painting, no sorting, no
// hit geometry).

#include "core/editor/Geometry.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"

#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <vector>

namespace tessera::bench {

// The canvas every drawing benchmark draws on: a maximised editor window on a 1920 × 1080 desktop, about.
inline constexpr PixelRect kCanvas{0, 0, 1460, 800};

// The 36-window preset the drawing and editing benchmarks measure.
inline LayoutBlock layout36()
{
    LayoutBlock block;
    NewLayoutChoice choice;
    choice.name = QStringLiteral("bench");
    choice.windowChoice = 36;
    fillNewLayout(block, choice);
    return block;
}

inline void paintPlainRectangles(benchmark::State& state, const LayoutBlock& block, const PixelRect& canvas)
{
    const int n = block.count();
    std::vector<QRect> rects;
    QStringList labels;
    for (int i = 0; i < n; ++i) {
        const PixelRect r = RecordToRect(canvas, block.record(i));
        rects.emplace_back(r.left, r.top, r.width(), r.height());
        labels << CanvasPainter::labelText(i);
    }
    QImage image(canvas.width(), canvas.height(), QImage::Format_RGB32);
    const QFont font = CanvasPainter::labelFont(CanvasPainter::labelPixelSizeForDpi(96));
    const QBrush fill(CanvasPainter::kFillColor);
    const QPen outline(CanvasPainter::kOutlineColor, CanvasPainter::kPenWidth);

    for (auto _ : state) {
        QPainter p(&image);
        p.setFont(font);
        const QFontMetrics metrics(font, &image);
        p.fillRect(image.rect(), fill);
        for (int i = 0; i < n; ++i) {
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

} // namespace tessera::bench
