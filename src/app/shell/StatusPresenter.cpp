/*
 * Keeps two status-bar labels in step with the document's signals: a message about the selection
 * and the primary window's pixel rectangle. `m_shown` remembers the last selection text put in the
 * message pane and `m_mode` its kind, so that a message from elsewhere can be told apart. The
 * pixel pane is recomputed after each of the three signals.
 */
#include "app/shell/StatusPresenter.h"

#include "app/AppTexts.h"
#include "app/document/CTesseraDoc.h"
#include "core/editor/Geometry.h"
#include "core/editor/StatusText.h"

#include <QLabel>

namespace tessera {

StatusPresenter::StatusPresenter(const CTesseraDoc& document, QLabel* messagePane, QLabel* pixelPane, QObject* parent)
    : QObject(parent), m_document(document), m_messagePane(messagePane), m_pixelPane(pixelPane)
{
    connect(&m_document, &CTesseraDoc::selectionChanged, this, &StatusPresenter::onSelectionChanged);
    connect(&m_document, &CTesseraDoc::layoutEdited, this, &StatusPresenter::onLayoutEdited);
    connect(&m_document, &CTesseraDoc::layoutReplaced, this, &StatusPresenter::onLayoutReplaced);
    updatePixelPane();
}

void StatusPresenter::ShowWindowInfo()
{
    m_mode = SelectionText::WindowInfo;
    m_shown = windowInfoText(m_document.block(), m_document.primaryWindow());
    m_messagePane->setText(m_shown);
}

void StatusPresenter::ShowSelectedWindows()
{
    m_mode = SelectionText::SelectedWindows;
    m_shown = selectedWindowsText(m_document.selection());
    m_messagePane->setText(m_shown);
}

void StatusPresenter::show(SelectionText mode)
{
    if (mode == SelectionText::SelectedWindows)
        ShowSelectedWindows();
    else
        ShowWindowInfo();
}

void StatusPresenter::onSelectionChanged(SelectionText shown)
{
    // Nothing leaves the message as it is; only the pixel pane is refreshed.
    if (shown != SelectionText::Nothing)
        show(shown);
    updatePixelPane();
}

void StatusPresenter::onLayoutEdited(const EditReport& report)
{
    // An edit with a step, or with one window selected, shows the window's info. Otherwise the
    // text is refreshed only while the pane still holds `m_shown`, so a message set from elsewhere
    // stays.
    if (report.step || m_document.selection().size() == 1)
        ShowWindowInfo();
    else if (m_mode != SelectionText::Nothing && m_messagePane->text() == m_shown)
        show(m_mode);
    updatePixelPane();
}

void StatusPresenter::onLayoutReplaced(LayoutOrigin origin, bool hadEditState)
{
    // At start the pane keeps its idle text; every later layout starts with nothing selected.
    if (origin != LayoutOrigin::FirstLayout || hadEditState)
        ShowWindowInfo();
    updatePixelPane();
}

void StatusPresenter::retranslate()
{
    // The count picks the text, not `m_mode`. The idle text is not stored in `m_shown`, so later
    // edits do not take it for a selection text.
    const size_t n = m_document.selection().size();
    if (n == 1) {
        ShowWindowInfo();
    } else if (n > 1) {
        ShowSelectedWindows();
    } else {
        m_messagePane->setText(AppTexts::idleText());
    }
}

QString StatusPresenter::pixelText(const CTesseraDoc& document)
{
    const int32_t primary = document.primaryWindow();
    // No primary window, or an index past the layout's end, gives an empty text, which hides the
    // pane in `updatePixelPane`.
    if (primary < 0 || primary >= document.block().count())
        return {};
    const PixelRect r = RecordToRect(kDeviceScreen, document.block().record(primary));
    return QStringLiteral("X %1 Y %2 W %3 H %4").arg(r.left).arg(r.top).arg(r.width()).arg(r.height());
}

void StatusPresenter::updatePixelPane()
{
    const QString text = pixelText(m_document);
    m_pixelPane->setText(text);
    m_pixelPane->setVisible(!text.isEmpty());
}

} // namespace tessera
