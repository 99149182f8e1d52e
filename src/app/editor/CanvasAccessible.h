#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace tessera {

class CTesseraView;
class CanvasWatcher;

// The canvas as assistive technology reads it: one child per window of the layout, in window order, named like
// the window's label ("窗口3"), described by its rectangle in device pixels, selected as on the canvas, placed
// where it is drawn. Everything is read from the document and the view at the moment it is asked for; while the
// interface exists, changes of the layout, the selection, the canvas size and the language are announced.
class CanvasAccessible final : public QAccessibleWidget {
public:
    // Makes the canvas answer with this interface. Call once the QApplication exists.
    static void install();

    explicit CanvasAccessible(CTesseraView* view);
    ~CanvasAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The window count as the canvas draws it.
    int windowCount() const;
    static int windowCount(const CTesseraView* view);
    CTesseraView* view() const;
    // Drops the children of windows at `count` and above, which the layout no longer has.
    void dropChildrenFrom(int count);

private:
    mutable std::vector<QAccessible::Id> m_children;
    QPointer<CanvasWatcher> m_watcher;
};

} // namespace tessera
