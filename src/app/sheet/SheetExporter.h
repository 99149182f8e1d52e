#pragma once

#include "app/publish/PublishedPackage.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace tessera {

class CTesseraDoc;
class Prompts;

// The File menu's "导出安装说明…": the save dialog, then the installer sheet of the layout in memory (unsaved
// edits included) as PDF, SVG or PNG by the chosen name's extension, written whole or not at all. Every message
// box is owned by `owner`; when it is a main window, its status bar says where a written sheet went.
class SheetExporter {
public:
    SheetExporter(Prompts& prompts, QWidget* owner);

    // `published` is the session's last published package; the sheet carries its MD5, project number and slot
    // while the document's layout is still the one that was published.
    void OnExportSheet(const CTesseraDoc& document, const std::optional<PublishedPackage>& published);

    // "<file name>_sheet.pdf" beside the document, or "split_sheet_YYYY-MM-DD.pdf" for a layout never saved.
    static QString proposedPath(const QString& documentPath, QDate today);
    // The save dialog's filter: PDF, SVG, PNG.
    static QString sheetFilter();

private:
    Prompts& m_prompts;
    QWidget* m_owner;
};

} // namespace tessera
