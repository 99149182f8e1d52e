#pragma once

#include "core/arrange/Align.h"
#include "core/arrange/DeviceAlign.h"
#include "core/arrange/Distribute.h"
#include "core/arrange/EvenOut.h"
#include "core/arrange/PasteSpecial.h"
#include "core/arrange/Split.h"
#include "core/editor/KeyStep.h"
#include "core/editor/LayoutEditor.h"
#include "core/layout/LayoutBlock.h"

#include <QPoint>

namespace tessera {

// The edits of the editor's commands, each with the rule that decides whether it changed the layout. They read
// the selection and the window rectangles from `editor` when applied, so `editor` must outlive the edit.

// One arrow-key step over the selection; recorded when a window moved or resized.
Edit keyStepEdit(const LayoutEditor& editor, ArrowKey key, bool shift);
// The same with the steps limited to `bounds` instead of the editor's canvas.
Edit keyStepEdit(const LayoutEditor& editor, ArrowKey key, bool shift, const PixelRect& bounds);
// Align or match size against the primary window; recorded when a window moved or resized.
Edit alignEdit(const LayoutEditor& editor, AlignOp op);
// Equal columns or rows for the selection. The fractions are written even when the layout counts as unchanged
// (SameLayout); only a change is recorded.
Edit distributeEdit(const LayoutEditor& editor, DistributeDirection direction);
// Window `index` takes `record` whole; recorded only when SameWindowRecord tells them apart, else nothing is
// written.
Edit windowRecordEdit(int32_t index, const WindowRecord& record);

// The layout tools. Each is one history step when it changes the layout; the windows they make or keep are at
// the indices their functions name (splitWindow, mergeWindows, addWindowAt), for the caller to select.

// Window `window` split into `grid`'s cells; nothing happens when splitRefusal refuses.
Edit splitEdit(int32_t window, const SplitGrid& grid);
// The selection merged into the primary window.
Edit mergeEdit(const LayoutEditor& editor);
// Edges or centres against the primary window or, with `toScreen`, the device screen.
Edit deviceAlignEdit(const LayoutEditor& editor, DeviceAlignOp op, bool toScreen);
// Equal gaps between the selected windows.
Edit equalGapsEdit(const LayoutEditor& editor, DistributeDirection direction);
// A new window centred at a point of the device screen.
Edit insertWindowAtEdit(QPoint devicePoint);

// The two selected windows exchange places (swapWindows); nothing unless exactly two are selected.
Edit swapEdit(const LayoutEditor& editor);
// `part` of `source` onto every selected window (pasteSpecial).
Edit pasteSpecialEdit(const LayoutEditor& editor, const WindowRecord& source, PasteSpecialPart part);
// Equal widths or heights for the selected row or column (evenOut); nothing when evenOutRefusal refuses.
Edit evenOutEdit(const LayoutEditor& editor, EvenOutDirection direction);

} // namespace tessera
