#pragma once

#include "core/editor/Selection.h"

#include <QObject>
#include <QString>

class QLabel;

namespace tessera {

class CTesseraDoc;
struct EditReport;
enum class LayoutOrigin;

// The one writer of the selection's status texts: the message pane's "选中窗口：…" and the pane with the primary
// window in device pixels. Both are built from the document's layout and selection after every change it
// announces, so no text outlives the values it shows. The message pane is shared with the commands' prompts; a
// prompt shown there is replaced only by a change that always shows the selection (a new selection, a step of
// the selected windows, an edit of a single selected window).
class StatusPresenter : public QObject {
    Q_OBJECT
public:
    StatusPresenter(const CTesseraDoc& document, QLabel* messagePane, QLabel* pixelPane, QObject* parent = nullptr);

    // After a change of language: the idle text, or the selection as it is shown now.
    void retranslate();

    // The primary window as "X 480 Y 270 W 960 H 540" on the device screen; empty without one.
    static QString pixelText(const CTesseraDoc& document);

private:
    void onSelectionChanged(SelectionText shown);
    void onLayoutEdited(const EditReport& report);
    void onLayoutReplaced(LayoutOrigin origin, bool hadEditState);
    // The primary window's values, or "选中窗口：无" without one.
    void ShowWindowInfo();
    // The names of all selected windows.
    void ShowSelectedWindows();
    // Shows the selection as `mode` says.
    void show(SelectionText mode);
    void updatePixelPane();

    const CTesseraDoc& m_document;
    QLabel* m_messagePane;
    QLabel* m_pixelPane;
    SelectionText m_mode = SelectionText::Nothing; // how the selection was last shown; Nothing: not yet
    QString m_shown;                               // the text last shown
};

} // namespace tessera
