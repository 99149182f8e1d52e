/*
 * Turns each arrange command into one edit, built from the view's editor and applied through the
 * document. m_view.editor() first sets the document's canvas to the view's present area, so the
 * edit is measured on the current size. m_relativeToScreen chooses the reference for edges and
 * centres; the gap and distribute commands do not read it.
 */
#include "app/editor/ArrangeCommands.h"

#include "app/editor/CTesseraView.h"
#include "app/layout/CTesseraDoc.h"
#include "core/arrange/Edits.h"

#include <optional>

namespace tessera {

ArrangeCommands::ArrangeCommands(CTesseraDoc& document, const CTesseraView& view, QObject* parent)
    : QObject(parent), m_document(document), m_view(view)
{}

void ArrangeCommands::align(AlignOp op)
{
    if (m_relativeToScreen) {
        // Matching sizes has no screen counterpart: it stays against the primary window.
        std::optional<DeviceAlignOp> onScreen;
        switch (op) {
        case AlignOp::Left: onScreen = DeviceAlignOp::Left; break;
        case AlignOp::Right: onScreen = DeviceAlignOp::Right; break;
        case AlignOp::Top: onScreen = DeviceAlignOp::Top; break;
        case AlignOp::Bottom: onScreen = DeviceAlignOp::Bottom; break;
        default: break;
        }
        // Still empty for SameWidth, SameHeight and SameSize, which go on to the canvas edit
        // below.
        if (onScreen) {
            m_document.apply(deviceAlignEdit(m_view.editor(), *onScreen, true));
            return;
        }
    }
    m_document.apply(alignEdit(m_view.editor(), op));
}

void ArrangeCommands::alignCentres(DeviceAlignOp op)
{
    m_document.apply(deviceAlignEdit(m_view.editor(), op, m_relativeToScreen));
}

void ArrangeCommands::equalGaps(DistributeDirection direction)
{
    m_document.apply(equalGapsEdit(m_view.editor(), direction));
}

void ArrangeCommands::distribute(DistributeDirection direction)
{
    m_document.apply(distributeEdit(m_view.editor(), direction));
}

} // namespace tessera
