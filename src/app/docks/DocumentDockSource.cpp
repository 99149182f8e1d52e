#include "app/docks/DocumentDockSource.h"

#include "app/document/CTesseraDoc.h"

#include <utility>

namespace tessera {

DocumentDockSource::DocumentDockSource(CTesseraDoc& document, QObject* parent)
    : DockDocument(parent), m_document(document)
{
    connect(&m_document, &CTesseraDoc::layoutEdited, this, [this](const EditReport& report) {
        if (m_awake && !report.live)
            Q_EMIT layoutChanged();
    });
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, [this] {
        if (m_awake)
            Q_EMIT layoutChanged();
    });
    // A name written by a rename is no window value, and a history emptied by a save changes no window: the
    // docks show neither, so historyChanged and layoutRenamed need no refresh. Every change of the windows that
    // touches the history comes with layoutEdited or layoutReplaced.
    connect(&m_document, &CTesseraDoc::selectionChanged, this, [this] {
        if (m_awake)
            Q_EMIT selectionChanged();
    });
}

const LayoutBlock& DocumentDockSource::block() const { return m_document.block(); }

const std::vector<int32_t>& DocumentDockSource::selection() const { return m_document.selection(); }

int32_t DocumentDockSource::primaryWindow() const { return m_document.primaryWindow(); }

void DocumentDockSource::setSelection(std::vector<int32_t> windows, int32_t primary)
{
    // As on the canvas: one window shows its values in the status bar, several their names.
    const SelectionText shown = windows.size() > 1 ? SelectionText::SelectedWindows : SelectionText::WindowInfo;
    m_document.setSelection(std::move(windows), primary, shown);
}

bool DocumentDockSource::apply(const Edit& edit) { return m_document.apply(edit).changed; }

void DocumentDockSource::setAwake(bool awake)
{
    if (m_awake == awake)
        return;
    m_awake = awake;
    if (m_awake)
        Q_EMIT layoutChanged();
}

} // namespace tessera
