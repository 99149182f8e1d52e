/*
 * Turns the align, size and distribute commands into edits: a builder function works out the edit
 * from the view's editor, and the document applies it, which brings the history step and the
 * announcements. One switch, relative to screen or to the primary window, decides both which
 * builder runs and how many windows a command needs. The same object registers the commands and
 * has their states refreshed when that switch changes.
 */
#include "app/editor/ArrangeCommands.h"

#include "app/document/CTesseraDoc.h"
#include "app/editor/CTesseraView.h"
#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"
#include "core/arrange/Edits.h"

#include <optional>

namespace tessera {

ArrangeCommands::ArrangeCommands(CTesseraDoc& document, const CTesseraView& view, QObject* parent)
    : QObject(parent), m_document(document), m_view(view)
{}

void ArrangeCommands::align(AlignOp op)
{
    // In screen mode the four edges are translated to their screen counterparts. An operation
    // without one leaves onScreen empty and falls through to alignEdit below, as it would with the
    // mode off.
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
        if (onScreen) {
            m_document.apply(deviceAlignEdit(m_view.editor(), *onScreen, true));
            return;
        }
    }
    m_document.apply(alignEdit(m_view.editor(), op));
}

void ArrangeCommands::alignCentres(DeviceAlignOp op)
{
    // Centres use the same builder in both modes, so the mode is simply passed on, where align has
    // to choose between two.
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

void ArrangeCommands::UpdateArrangeCommands()
{
    if (m_router)
        m_router->updateStates(this);
}

void ArrangeCommands::registerCommands(CommandRouter& router)
{
    m_router = &router;
    // Makes a rule for a minimum selection. The number is copied into the rule, while the
    // selection is read afresh on each call.
    const auto atLeast = [this](size_t n) { return [this, n] { return m_document.selection().size() >= n; }; };
    // Against the screen one window can be aligned; against the primary window it takes two.
    const auto alignable = [this] { return m_document.selection().size() >= (m_relativeToScreen ? 1u : 2u); };
    router.registerCommand(
        ID_ALIGN_LEFT, this, [this] { OnAlignLeft(); }, alignable);
    router.registerCommand(
        ID_ALIGN_RIGHT, this, [this] { OnAlignRight(); }, alignable);
    router.registerCommand(
        ID_ALIGN_TOP, this, [this] { OnAlignTop(); }, alignable);
    router.registerCommand(
        ID_ALIGN_BOTTOM, this, [this] { OnAlignBottom(); }, alignable);
    router.registerCommand(
        ID_ALIGN_HCENTRE, this, [this] { OnAlignHorizontalCentres(); }, alignable);
    router.registerCommand(
        ID_ALIGN_VCENTRE, this, [this] { OnAlignVerticalCentres(); }, alignable);
    router.registerCommand(
        ID_SAME_WIDTH, this, [this] { OnSameWidth(); }, atLeast(2));
    router.registerCommand(
        ID_SAME_HEIGHT, this, [this] { OnSameHeight(); }, atLeast(2));
    router.registerCommand(
        ID_SAME_SIZE, this, [this] { OnSameSize(); }, atLeast(2));
    router.registerCommand(
        ID_DISTRIBUTE_HORIZONTAL, this, [this] { OnDistributeHorizontally(); }, atLeast(1));
    router.registerCommand(
        ID_DISTRIBUTE_VERTICAL, this, [this] { OnDistributeVertically(); }, atLeast(1));
    // Two windows have only one gap between them, so making gaps equal takes at least three.
    router.registerCommand(
        ID_DISTRIBUTE_GAPS_H, this, [this] { OnEqualGapsHorizontally(); }, atLeast(3));
    router.registerCommand(
        ID_DISTRIBUTE_GAPS_V, this, [this] { OnEqualGapsVertically(); }, atLeast(3));
    // The mode changes which align commands apply.
    router.registerCommand(
        ID_ALIGN_TO_SCREEN, this,
        [this](bool checked) {
            setRelativeToScreen(checked);
            // Must come after the mode is set, because the alignable rule reads it; with one
            // window selected, the align commands switch on or off right here.
            UpdateArrangeCommands();
        },
        {}, [this] { return m_relativeToScreen; });
}

} // namespace tessera
