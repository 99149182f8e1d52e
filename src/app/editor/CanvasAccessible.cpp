/*
 * Presents each window drawn on the canvas to assistive technology as a child interface, and
 * raises events when windows are added or change. The factory builds a CanvasAccessible for a
 * view; it creates children on first request and finds them again by registered id. A child holds
 * just the view and an index, so it reads the document afresh whenever it is asked. CanvasWatcher
 * listens to the document's signals and the view's events, takes a snapshot through those same
 * children and compares it with the last one. Identity is positional: a window inserted in the
 * middle appears as changes to the indexes after it.
 */
#include "app/editor/CanvasAccessible.h"

#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "core/editor/Geometry.h"
#include "core/layout/LayoutName.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace tessera {

namespace {

QString canvasText(const char* text) { return QCoreApplication::translate("CanvasAccessible", text); }

// One window of the layout on the canvas. It has no object of its own: it reads the view each time it is asked.
class WindowAccessible final : public QAccessibleInterface {
public:
    WindowAccessible(CTesseraView* view, int index) : m_view(view), m_index(index) {}

    int index() const { return m_index; }

    // An index goes stale when the layout shrinks, and the view may be destroyed first, which
    // turns the QPointer null. Both cases report invalid, and the readers below test this before
    // touching a record.
    bool isValid() const override { return m_view && m_index < CanvasAccessible::windowCount(m_view); }
    QObject* object() const override { return nullptr; }
    // The native handle belongs to the top-level widget, so it is taken from there and not from
    // the canvas itself.
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return windowName(m_index);
        if (t == QAccessible::Description) {
            // Measured on the device screen, so the numbers stay the same when the canvas is
            // resized; rect() gives the drawn place instead.
            const PixelRect r = RecordToRect(kDeviceScreen, m_view->document().block().record(m_index));
            return canvasText(QT_TRANSLATE_NOOP("CanvasAccessible", "X %1 Y %2 W %3 H %4"))
                .arg(r.left)
                .arg(r.top)
                .arg(r.width())
                .arg(r.height());
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const std::optional<PixelRect> r = m_view->widgetRectOf(m_index);
        if (!r)
            return {};
        // Accessibility rectangles are in screen coordinates, while widgetRectOf() answers in the
        // view's own. Only the corner is mapped, since the size is equal in both.
        return QRect(m_view->mapToGlobal(QPoint(r->left, r->top)), QSize(r->width(), r->height()));
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.multiSelectable = true;
        const std::vector<int32_t>& selection = m_view->document().selection();
        s.selected = std::find(selection.begin(), selection.end(), m_index) != selection.end();
        s.invisible = !m_view->isVisible();
        return s;
    }

private:
    QPointer<CTesseraView> m_view;
    int m_index;
};

QAccessibleInterface* canvasFactory(const QString& key, QObject* object)
{
    // Qt asks its factories with the object's class name and then with those of its base classes;
    // returning null passes the request on.
    if (key == QLatin1String(CTesseraView::staticMetaObject.className())) {
        if (auto* view = qobject_cast<CTesseraView*>(object))
            return new CanvasAccessible(view);
    }
    return nullptr;
}

} // namespace

// Announces what changed on the canvas since it last looked: windows that came or went, and the name,
// description, place and selection of every window that stays.
class CanvasWatcher final : public QObject {
public:
    CanvasWatcher(CTesseraView* view, CanvasAccessible& canvas) : QObject(view), m_view(view), m_canvas(canvas)
    {
        view->installEventFilter(this);
        const CTesseraDoc* doc = &view->document();
        connect(doc, &CTesseraDoc::layoutReplaced, this, &CanvasWatcher::sync);
        connect(doc, &CTesseraDoc::layoutEdited, this, &CanvasWatcher::sync);
        connect(doc, &CTesseraDoc::selectionChanged, this, &CanvasWatcher::sync);
        // The baseline for the first sync(). Without it, windows that already exist would be
        // announced as created.
        m_seen = look();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A change of the selection repaints the canvas; so do resizes and the language.
        if (watched == m_view) {
            switch (event->type()) {
            case QEvent::Paint:
            case QEvent::Resize:
            case QEvent::Move:
            case QEvent::LanguageChange: sync(); break;
            default: break;
            }
        }
        // False lets the view still handle the event; the filter only observes.
        return false;
    }

    void sync()
    {
        std::vector<Seen> now = look();
        // Going from 3 windows to 5, kept is 3: indexes 0 to 2 are compared field by field, and 3
        // and 4 are announced as created.
        const size_t kept = std::min(now.size(), m_seen.size());
        for (size_t i = now.size(); i < m_seen.size(); ++i)
            send(int(i), QAccessible::ObjectDestroyed);
        // Going from 5 windows to 3 releases the interfaces at 3 and 4, so a layout that grows
        // again gets fresh ones.
        m_canvas.dropChildrenFrom(int(now.size()));
        for (size_t i = 0; i < kept; ++i) {
            const Seen& a = m_seen[i];
            const Seen& b = now[i];
            if (a.name != b.name)
                send(int(i), QAccessible::NameChanged);
            if (a.description != b.description)
                send(int(i), QAccessible::DescriptionChanged);
            if (a.rect != b.rect)
                send(int(i), QAccessible::LocationChanged);
            if (a.selected != b.selected) {
                if (QAccessibleInterface* child = m_canvas.child(int(i))) {
                    // A state change event carries the bits that flipped, not their new values;
                    // the listener reads those from the child.
                    QAccessible::State changed;
                    changed.selected = true;
                    QAccessibleStateChangeEvent event(child, changed);
                    QAccessible::updateAccessibility(&event);
                }
            }
        }
        for (size_t i = kept; i < now.size(); ++i)
            send(int(i), QAccessible::ObjectCreated);
        // Replaced last, because the loops above still compare against the old snapshot.
        m_seen = std::move(now);
    }

private:
    struct Seen {
        QString name;
        QString description;
        // In screen coordinates, as rect() gives it, so a moved view counts as a change too.
        QRect rect;
        bool selected = false;
    };

    std::vector<Seen> look() const
    {
        std::vector<Seen> seen;
        const int count = m_canvas.windowCount();
        seen.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            // child() also creates and registers an interface not asked for before, so taking a
            // snapshot fills in the children of all current windows.
            const QAccessibleInterface* child = m_canvas.child(i);
            seen.push_back({child->text(QAccessible::Name), child->text(QAccessible::Description), child->rect(),
                            bool(child->state().selected)});
        }
        return seen;
    }

    void send(int index, QAccessible::Event type)
    {
        if (QAccessibleInterface* child = m_canvas.child(index)) {
            QAccessibleEvent event(child, type);
            QAccessible::updateAccessibility(&event);
        }
    }

    // Used just to recognise the view's own events; it is never dereferenced.
    CTesseraView* m_view;
    CanvasAccessible& m_canvas;
    std::vector<Seen> m_seen;
};

void CanvasAccessible::install()
{
    // Later calls do nothing, so callers need not track whether the factory is in place.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(canvasFactory);
    installed = true;
}

CanvasAccessible::CanvasAccessible(CTesseraView* view) : QAccessibleWidget(view, QAccessible::Canvas)
{
    // Created in the body because the watcher's constructor already calls windowCount() and
    // child() on this object, which need the base class and m_children to be ready.
    m_watcher = new CanvasWatcher(view, *this);
}

CanvasAccessible::~CanvasAccessible()
{
    // The watcher is the view's child: gone already when the view went first.
    if (view())
        delete m_watcher.data();
    // The children live in Qt's accessibility cache, not in this object, so they must be released
    // by id.
    dropChildrenFrom(0);
}

// Null once the view is gone, or so far into its destruction that the cast no longer matches;
// windowCount() then gives 0 and child() gives null.
CTesseraView* CanvasAccessible::view() const { return qobject_cast<CTesseraView*>(object()); }

int CanvasAccessible::windowCount() const { return windowCount(view()); }

int CanvasAccessible::windowCount(const CTesseraView* v)
{
    if (!v)
        return 0;
    // Keeps every index handed out within the number of windows the canvas supports; a negative
    // count becomes 0.
    return std::clamp(v->document().block().count(), 0, kMaxWindows);
}

QString CanvasAccessible::text(QAccessible::Text t) const
{
    QString s = QAccessibleWidget::text(t);
    // Whatever name the base class finds wins; the built-in one only fills a gap.
    if (s.isEmpty() && t == QAccessible::Name)
        s = canvasText(QT_TRANSLATE_NOOP("CanvasAccessible", "布局画布"));
    return s;
}

int CanvasAccessible::childCount() const { return windowCount(); }

QAccessibleInterface* CanvasAccessible::child(int index) const
{
    if (index < 0 || index >= windowCount())
        return nullptr;
    // Slots up to the index are added as 0, meaning not created yet: asking for child 4 first
    // makes five slots but registers one interface. The vector is mutable because this happens in
    // const calls.
    if (m_children.size() <= size_t(index))
        m_children.resize(size_t(index) + 1, 0);
    QAccessible::Id& id = m_children[size_t(index)];
    // Registering hands ownership to Qt's cache. Later calls return the same object, so a reader
    // sees a stable identity for each index.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new WindowAccessible(view(), index));
    return QAccessible::accessibleInterface(id);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    const auto it = std::find(m_children.begin(), m_children.end(), id);
    if (it == m_children.end())
        return -1;
    const int index = int(it - m_children.begin());
    // A slot can outlast its window between a layout change and the next sync(); such a child is
    // no longer counted.
    return index < windowCount() ? index : -1;
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const
{
    const CTesseraView* v = view();
    if (!v)
        return nullptr;
    // The caller passes screen coordinates, while the hit test works in the view's own.
    const HitResult hit = v->windowAt(v->mapFromGlobal(QPoint(x, y)));
    return hit.index >= 0 ? child(hit.index) : nullptr;
}

void CanvasAccessible::dropChildrenFrom(int count)
{
    // Removing from the back keeps slot and window index equal. A negative count is raised to 0
    // first, since the cast to size_t would make it huge and nothing would be dropped.
    while (m_children.size() > size_t(std::max(count, 0))) {
        // A zero id marks a slot whose child was never requested, so there is nothing to release.
        if (const QAccessible::Id id = m_children.back())
            QAccessible::deleteAccessibleInterface(id);
        m_children.pop_back();
    }
}

} // namespace tessera
