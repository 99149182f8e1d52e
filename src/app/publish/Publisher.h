#pragma once

#include "app/publish/PublishedPackage.h"

#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace tessera {

class CTesseraDoc;
class LayoutBlock;
class Prompts;

// The two publish commands of the main frame. Publishing reads the layout held in memory, unsaved edits
// included, and never changes the document: not its block, its path nor its modified flag. Every message box
// is owned by `owner`.
class Publisher {
public:
    Publisher(Prompts& prompts, QWidget* owner);

    // Publish: the target dialog, then the package beside the document's file ("<name>_upgrade.img"), replacing
    // an existing one. A document that was never saved goes the Publish As way instead.
    void OnPublish(const CTesseraDoc& document);
    // Publish As: the target dialog, then the save dialog proposing "split_upgrade_<today>.img".
    void OnPublishAs(const CTesseraDoc& document);

    // Writes the package and shows the outcome: the success notice with the MD5, or the failed step's error.
    void WriteUpgradePackage(const QString& path, const QString& projectNumber, const QString& devicePath,
                             const LayoutBlock& block);

    // The package the last successful write of this Publisher put on disk, if any.
    const std::optional<PublishedPackage>& published() const { return m_published; }
    // The package written since the last take, if any; the next take gives nothing until another write.
    std::optional<PublishedPackage> takePublished() { return std::exchange(m_published, std::nullopt); }

    // The save dialog's filter: upgrade package files, then all files.
    static QString packageFilter();

    // A layout with check errors is not published silently: the question names the first errors and defaults
    // to No. True to go on (no errors, or Yes). Warnings and notes never ask.
    bool confirmDespiteErrors(const LayoutBlock& block);

private:
    // The opening both publish commands share: the question about check errors, then the target dialog. False
    // when the user stopped at either.
    bool prepare(const LayoutBlock& block, QString& projectNumber, QString& devicePath);
    // Runs the target dialog; false when it did not end with OK.
    bool askTarget(QString& projectNumber, QString& devicePath);

    Prompts& m_prompts;
    QWidget* m_owner;
    std::optional<PublishedPackage> m_published;
};

} // namespace tessera
