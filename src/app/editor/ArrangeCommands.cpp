#include "app/editor/ArrangeCommands.h"

#include "app/editor/CTesseraView.h"
#include "app/layout/CTesseraDoc.h"
#include "core/arrange/Edits.h"

namespace tessera {

ArrangeCommands::ArrangeCommands(CTesseraDoc& document, const CTesseraView& view, QObject* parent)
    : QObject(parent), m_document(document), m_view(view)
{}

void ArrangeCommands::align(AlignOp op) { m_document.apply(AlignEdit(m_view.editor(), op)); }

void ArrangeCommands::distribute(DistributeDirection direction)
{
    m_document.apply(DistributeEdit(m_view.editor(), direction));
}

} // namespace tessera
