#pragma once

#include "app/publish/PublishedPackage.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace tessera {

class CTesseraDoc;
class LayoutBlock;
class Prompts;

// The File menu's "导出安装说明…": the installer sheet of the layout in memory (unsaved edits included) as PDF,
// SVG or PNG by the chosen name's extension, written whole or not at all. The sheet always names the package it
// goes with: the one last published, while the layout is still the one it holds; otherwise the package target
// dialog asks for the project number and slot, and the sheet carries the MD5 of the package Publish would write
// for them (nothing is published). Cancel there, or in the save dialog, writes nothing. Every message box is
// owned by `owner`; when it is a main window, its status bar says where a written sheet went.
class SheetExporter {
public:
    SheetExporter(Prompts& prompts, QWidget* owner);

    // `published` is the session's last published package; the sheet carries its MD5, project number and slot
    // while the document's layout is still the one that was published. `lastTarget` is what the target dialog
    // opens with (its defaults while empty) and is set to what it gave after OK.
    void OnExportSheet(const CTesseraDoc& document, const std::optional<PublishedPackage>& published,
                       std::optional<PackageTarget>& lastTarget);

    // "<file name>_sheet.pdf" beside the document, or "split_sheet_YYYY-MM-DD.pdf" for a layout never saved.
    static QString proposedPath(const QString& documentPath, QDate today);
    // The save dialog's filter: PDF, SVG, PNG.
    static QString sheetFilter();

private:
    // The package for the layout: the published one when it still holds it, else asked for. Nothing after Cancel.
    std::optional<SheetPackage> packageFor(const LayoutBlock& block, const std::optional<PublishedPackage>& published,
                                           std::optional<PackageTarget>& lastTarget);

    Prompts& m_prompts;
    QWidget* m_owner;
};

} // namespace tessera
