#pragma once

#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"

#include <QObject>

#include <cstdint>
#include <vector>

namespace tessera {

// What the window list and the inspector need of the document: the layout, the shared selection, a way to
// change the selection, one door for edits, and the announcements after which they refresh. The docks never
// poll: they read the layout and the selection only when told that one of them changed.
class DockDocument : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual const LayoutBlock& block() const = 0;
    // Ordered selection, each index at most once; the primary window is one of them, or −1 when it is empty.
    virtual const std::vector<int32_t>& selection() const = 0;
    virtual int32_t primaryWindow() const = 0;
    virtual void setSelection(std::vector<int32_t> windows, int32_t primary) = 0;
    // One edit of the layout, one history step when it changes something. Returns whether it did.
    virtual bool apply(const Edit& edit) = 0;

Q_SIGNALS:
    // The windows changed: an edit, undo, redo or a new layout. Not sent for the live steps of a drag.
    void layoutChanged();
    void selectionChanged();
};

} // namespace tessera
