#pragma once

#include "app/docks/DockDocument.h"

namespace tessera {

class CTesseraDoc;

// The editor's document as the docks see it. Selections and edits go through the document, so the canvas, the
// status bar and the history see them as their own; the document's announcements become the docks' two
// refreshes. The live steps of a drag are not passed on: the drag's end is announced once, as one edit. While
// the source is asleep (no dock shown) nothing is passed on, and waking it announces both at once.
class DocumentDockSource final : public DockDocument {
    Q_OBJECT
public:
    explicit DocumentDockSource(CTesseraDoc& document, QObject* parent = nullptr);

    const LayoutBlock& block() const override;
    const std::vector<int32_t>& selection() const override;
    int32_t primaryWindow() const override;
    void setSelection(std::vector<int32_t> windows, int32_t primary) override;
    bool apply(const Edit& edit) override;

    // Whether a dock is shown that follows the document.
    void setAwake(bool awake);
    bool awake() const { return m_awake; }

private:
    CTesseraDoc& m_document;
    bool m_awake = false;
};

} // namespace tessera
