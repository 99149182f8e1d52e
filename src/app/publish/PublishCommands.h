#pragma once

#include "app/publish/PublishedPackage.h"
#include "app/publish/Publisher.h"
#include "app/sheet/SheetExporter.h"

#include <QObject>

#include <optional>

class QWidget;

namespace tessera {

class CommandRouter;
class CTesseraDoc;
class Prompts;

// Publish, Publish As and the installer sheet, for the whole run: the package last published in this session is
// what the sheet carries, and the project number and slot last given (published or on a sheet) are what the
// sheet's target dialog opens with (the publish commands' dialog always opens with its defaults).
class PublishCommands : public QObject {
    Q_OBJECT
public:
    // `dialogParent` owns the dialogs and message boxes and is the QObject parent.
    PublishCommands(const CTesseraDoc& document, Prompts& prompts, QWidget* dialogParent);
    // Registers this owner's commands, their handlers and their enable and check rules.
    void registerCommands(CommandRouter& router);

    void OnPublish() { publish(&Publisher::OnPublish); }
    void OnPublishAs() { publish(&Publisher::OnPublishAs); }
    void OnExportSheet();

    const std::optional<PublishedPackage>& published() const { return m_published; }

private:
    void publish(void (Publisher::*command)(const CTesseraDoc&));

    const CTesseraDoc& m_document;
    Publisher m_publisher;
    SheetExporter m_sheets;
    std::optional<PublishedPackage> m_published;
    std::optional<PackageTarget> m_lastTarget;
};

} // namespace tessera
