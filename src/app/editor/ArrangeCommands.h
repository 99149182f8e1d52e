#pragma once

#include "core/arrange/Align.h"
#include "core/arrange/Distribute.h"

#include <QObject>

namespace tessera {

class CTesseraDoc;
class CTesseraView;

// Align, match size and distribute over the selection: each one edit through the document, measured on the
// canvas as the view shows it now.
class ArrangeCommands : public QObject {
    Q_OBJECT
public:
    ArrangeCommands(CTesseraDoc& document, const CTesseraView& view, QObject* parent = nullptr);

    void OnAlignLeft() { align(AlignOp::Left); }
    void OnAlignRight() { align(AlignOp::Right); }
    void OnAlignTop() { align(AlignOp::Top); }
    void OnAlignBottom() { align(AlignOp::Bottom); }
    void OnSameWidth() { align(AlignOp::SameWidth); }
    void OnSameHeight() { align(AlignOp::SameHeight); }
    void OnSameSize() { align(AlignOp::SameSize); }
    void OnDistributeHorizontally() { distribute(DistributeDirection::Horizontal); }
    void OnDistributeVertically() { distribute(DistributeDirection::Vertical); }

private:
    void align(AlignOp op);
    void distribute(DistributeDirection direction);

    CTesseraDoc& m_document;
    const CTesseraView& m_view;
};

} // namespace tessera
