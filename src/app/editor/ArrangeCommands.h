#pragma once

#include "core/arrange/Align.h"
#include "core/arrange/DeviceAlign.h"
#include "core/arrange/Distribute.h"

#include <QObject>

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class CTesseraView;

// Align, match size and distribute over the selection: each one edit through the document, measured on the
// canvas as the view shows it now.
class ArrangeCommands : public QObject {
    Q_OBJECT
public:
    ArrangeCommands(CTesseraDoc& document, const CTesseraView& view, QObject* parent = nullptr);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);
    // Writes the enable states of the arrangement commands as the selection and the mode are now.
    void UpdateArrangeCommands();

    void OnAlignLeft() { align(AlignOp::Left); }
    void OnAlignRight() { align(AlignOp::Right); }
    void OnAlignTop() { align(AlignOp::Top); }
    void OnAlignBottom() { align(AlignOp::Bottom); }
    void OnSameWidth() { align(AlignOp::SameWidth); }
    void OnSameHeight() { align(AlignOp::SameHeight); }
    void OnSameSize() { align(AlignOp::SameSize); }
    void OnDistributeHorizontally() { distribute(DistributeDirection::Horizontal); }
    void OnDistributeVertically() { distribute(DistributeDirection::Vertical); }
    // Centres line up on the device screen: against the primary window, or the screen's centre lines.
    void OnAlignHorizontalCentres() { alignCentres(DeviceAlignOp::HorizontalCentres); }
    void OnAlignVerticalCentres() { alignCentres(DeviceAlignOp::VerticalCentres); }
    // Equal gaps between neighbours, in device pixels; the outermost windows stay.
    void OnEqualGapsHorizontally() { equalGaps(DistributeDirection::Horizontal); }
    void OnEqualGapsVertically() { equalGaps(DistributeDirection::Vertical); }

    // With the mode on, the edge and centre aligns take the device screen as their reference, so one selected
    // window is enough; off (the default) the edge aligns are measured on the canvas against the primary window.
    void setRelativeToScreen(bool on) { m_relativeToScreen = on; }
    bool relativeToScreen() const { return m_relativeToScreen; }

private:
    void align(AlignOp op);
    void distribute(DistributeDirection direction);
    void alignCentres(DeviceAlignOp op);
    void equalGaps(DistributeDirection direction);

    CTesseraDoc& m_document;
    const CTesseraView& m_view;
    bool m_relativeToScreen = false;
    CommandRouter* m_router = nullptr;
};

} // namespace tessera
