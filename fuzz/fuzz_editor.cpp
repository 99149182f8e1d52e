// Editor geometry fuzz target: a layout with any record values, driven through the real canvas widget. The
// first bytes give the window count, the canvas size with snapping and a grid, and which windows are selected;
// then each window either takes 72 bytes as they come or has its entries set to values a damaged file or a paste
// can hold (NaN, infinities, -0.0, the 32-bit limits, fractions far past the screen). The rest is a script of
// presses, drags, releases, arrow keys (pixel steps, resizes), pastes of the selection, undo, redo and the device
// view at several zooms, each step followed by a paint with the real painters on an offscreen image and a reading
// of the canvas's accessible windows. Whatever the values, nothing overflows (the sanitizers watch), every
// rectangle handed to drawing lies in the drawing range, a hit is a window that contains the point, and the
// accessible windows lie where the view draws them.
#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/editor/CanvasAccessible.h"
#include "core/arrange/Edits.h"
#include "core/arrange/WindowClipboard.h"
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/editor/PixelStep.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "render/CanvasPainter.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace tessera;

// The bytes of the input, taken from the front; zeros once they run out.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    bool take(uint8_t* out, size_t n)
    {
        if (m_size - m_at < n)
            return false;
        std::memcpy(out, m_data + m_at, n);
        m_at += n;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

QApplication& application()
{
    static int argc = 1;
    static char name[] = "fuzz_editor";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        auto* a = new QApplication(argc, argv);
        CanvasAccessible::install();
        return a;
    }();
    return *app;
}

// Fractions and pixel counts of the kind a damaged file or a pasted description holds.
double specialFraction(uint8_t k)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::array<double, 16> values{0.0,
                                        -0.0,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        inf,
                                        -inf,
                                        1.0 / 3.0,
                                        2.0 / 3.0,
                                        1e300,
                                        -1e300,
                                        2147483648.0 / 1920.0,
                                        -2147483648.0 / 1080.0,
                                        1118481.0,
                                        std::numeric_limits<double>::denorm_min(),
                                        0.5,
                                        1.0,
                                        -0.25};
    return values[k % values.size()];
}

int32_t specialPixels(uint8_t k)
{
    const std::array<int32_t, 12> values{0,          -1,      64,         1920,       1080,        -2147483647 - 1,
                                         2147483647, 1 << 30, -(1 << 30), 2147481727, -2147481728, 1 << 28};
    return values[k % values.size()];
}

// Gives record `index` its values: raw bytes, or entries chosen from the special values.
void shapeRecord(LayoutBlock& block, int index, Bytes& in)
{
    const uint8_t control = in.next();
    WindowRecordView r = block.record(index);
    if (control & 0x80) {
        std::array<uint8_t, kWindowRecordSize> raw{};
        if (in.take(raw.data(), raw.size()))
            std::memcpy(r.mutableBytes().data(), raw.data(), raw.size());
        return;
    }
    r.setCorner(control & 3);
    r.setZOrder(in.next());
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        const uint8_t v = in.next();
        if (v == 0)
            continue; // as the preset made it
        CoordinateEntryView e = r.entry(a);
        if (v & 0x40) {
            e.setMode(1);
            e.setFraction(specialFraction(v));
        } else {
            e.setMode(0);
            e.setPixels(specialPixels(v));
        }
    }
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool inDrawRange(const PixelRect& r)
{
    for (int32_t v : {r.left, r.top, r.right, r.bottom})
        if (v < -kDrawLimit || v > kDrawLimit)
            return false;
    return true;
}

void send(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(p), QPointF(w.mapToGlobal(p)), button, buttons, mods);
    QCoreApplication::sendEvent(&w, &event);
}

void sendKey(QWidget& w, int key, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(&w, &release);
}

// What the canvas shows now: the model's geometry, a paint of the whole widget and its accessible windows.
void look(CTesseraView& view, QImage& image, const std::vector<QPoint>& probes)
{
    const LayoutEditor& editor = view.editor();
    for (const DrawItem& item : editor.drawList())
        check(inDrawRange(item.rect));
    for (const HitEntry& e : editor.hitCache().entries()) {
        check(inDrawRange(e.rect) && e.rect.left <= e.rect.right && e.rect.top <= e.rect.bottom);
    }
    if (view.deviceView()) {
        const Viewport& viewport = view.viewport();
        for (const DrawItem& item : editor.drawList())
            check(inDrawRange(viewport.toWidget(item.rect)));
    }
    for (const QPoint& p : probes) {
        const HitResult hit = view.windowAt(p);
        if (hit.index >= 0) {
            const QPoint m = view.modelPoint(p);
            check(hit.rect.contains(m.x(), m.y()));
        }
    }

    view.render(&image);

    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&view);
    check(canvas != nullptr);
    const int children = canvas->childCount();
    check(children == CanvasAccessible::windowCount(&view));
    for (int i = 0; i < children; ++i) {
        QAccessibleInterface* child = canvas->child(i);
        check(child != nullptr);
        const QRect rect = child->rect();
        check(!child->text(QAccessible::Description).isEmpty());
        if (const std::optional<PixelRect> r = view.widgetRectOf(i)) {
            check(inDrawRange(*r));
            const QPoint corner = view.mapToGlobal(QPoint(r->left, r->top));
            check(rect.topLeft() == corner && rect.width() == r->width() && rect.height() == r->height());
        }
    }
    for (const QPoint& p : probes)
        canvas->childAt(view.mapToGlobal(p).x(), view.mapToGlobal(p).y());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    application();
    Bytes in(data, size);

    const int count = 1 + in.next() % kMaxWindows;
    const uint8_t sizeChoice = in.next();
    const uint8_t selectionBits = in.next();
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("fuzz"), count, (sizeChoice & 0x80) == 0});
    for (int i = 0; i < count && !in.empty(); ++i)
        shapeRecord(block, i, in);

    constexpr std::array<QSize, 4> kSizes{QSize(1, 1), QSize(97, 61), QSize(320, 200), QSize(640, 400)};
    const QSize widgetSize = kSizes[sizeChoice % kSizes.size()];

    CTesseraDoc doc;
    CTesseraView view(doc);
    view.resize(widgetSize);
    view.setSnapping(sizeChoice & 0x10);
    // A grid that the device view's drags snap to, as View → Grid sets it.
    view.setGrid((sizeChoice & 0x20) ? 1 + (selectionBits & 0x3f) : 0);
    doc.replaceLayout(block, LayoutOrigin::Opened);
    std::vector<int32_t> selection;
    for (int i = 0; i < count; ++i)
        if ((selectionBits >> (i % 8)) & 1)
            selection.push_back(i);
    if (!selection.empty())
        doc.setSelection(selection, selection.back());

    QImage image(widgetSize, QImage::Format_RGB32);
    std::vector<QPoint> probes;
    for (int x : {0, widgetSize.width() / 3, widgetSize.width() / 2, widgetSize.width() - 1})
        for (int y : {0, widgetSize.height() / 2, widgetSize.height() - 1})
            probes.emplace_back(x, y);
    look(view, image, probes);

    // The script: at most 24 steps, each looked at afterwards.
    const auto point = [&](uint8_t a, uint8_t b) {
        return QPoint(a * widgetSize.width() / 256, b * widgetSize.height() / 256);
    };
    constexpr std::array<double, 5> kZooms{Viewport::kMinZoom, 0.5, 1.0, 3.0, Viewport::kMaxZoom};
    constexpr std::array<int, 4> kArrows{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    constexpr std::array<ArrowKey, 4> kKeys{ArrowKey::Left, ArrowKey::Up, ArrowKey::Right, ArrowKey::Down};
    for (int step = 0; step < 24 && !in.empty(); ++step) {
        const uint8_t op = in.next();
        const uint8_t arg = in.next();
        switch (op % 10) {
        case 0:
            send(view, QEvent::MouseButtonPress, point(arg, in.next()), Qt::LeftButton, Qt::LeftButton,
                 (op & 0x10) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 1: send(view, QEvent::MouseMove, point(arg, in.next()), Qt::NoButton, Qt::LeftButton); break;
        case 2: send(view, QEvent::MouseButtonRelease, point(arg, in.next()), Qt::LeftButton, Qt::NoButton); break;
        case 3: sendKey(view, kArrows[arg % 4], Qt::NoModifier); break;
        case 4: {
            // Shift with an arrow resizes; the key event's Shift is read from the keyboard, so it goes directly.
            const ArrowKey key = kKeys[arg % 4];
            if (view.deviceView())
                doc.apply(keyStepEdit(doc.editor(), key, true, view.viewport().scene()));
            else
                doc.apply(keyStepEdit(view.editor(), key, true));
            break;
        }
        case 5: doc.apply(pixelStepEdit(doc.editor(), kKeys[arg % 4], (arg & 4) != 0)); break;
        case 6:
            view.setDeviceView(true);
            view.setZoom(kZooms[arg % kZooms.size()]);
            break;
        case 7: view.setDeviceView(false); break;
        case 8: {
            // The selection copied and pasted back, as Ctrl+C, Ctrl+V do.
            const QByteArray json = copiedWindowsJson(doc.block(), doc.selection());
            Edit paste;
            paste.change = [&json](LayoutBlock& b) { return !pasteWindows(b, json).added.empty(); };
            doc.apply(paste);
            break;
        }
        case 9:
            if (arg & 1)
                doc.undo();
            else
                doc.redo();
            break;
        }
        look(view, image, probes);
    }
    // However the script ended, a drag under way ends, and the device view shows the last layout at every zoom.
    send(view, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton);
    view.setDeviceView(true);
    for (double zoom : kZooms) {
        view.setZoom(zoom);
        look(view, image, probes);
    }
    const CanvasPainter painter;
    painter.renderDeviceImage(doc.block(), QSize(192, 108));
    return 0;
}
