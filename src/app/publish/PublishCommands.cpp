/*
 * Routes the publish and sheet commands to their workers and remembers the last published package
 * and target, which the sheet export receives.
 */
#include "app/publish/PublishCommands.h"

#include "app/shell/CommandIds.h"
#include "app/shell/CommandRouter.h"

#include <QWidget>

namespace tessera {

PublishCommands::PublishCommands(const CTesseraDoc& document, Prompts& prompts, QWidget* dialogParent)
    : QObject(dialogParent), m_document(document), m_publisher(prompts, dialogParent), m_sheets(prompts, dialogParent)
{}

void PublishCommands::registerCommands(CommandRouter& router)
{
    router.registerCommand(ID_PUBLISH, this, [this] { OnPublish(); });
    router.registerCommand(ID_PUBLISH_AS, this, [this] { OnPublishAs(); });
    router.registerCommand(ID_EXPORT_SHEET, this, [this] { OnExportSheet(); });
}

// Runs either publish command. When it yields no package, the earlier package and target stay in
// place.
void PublishCommands::publish(void (Publisher::*command)(const CTesseraDoc&))
{
    (m_publisher.*command)(m_document);
    if (std::optional<PublishedPackage> written = m_publisher.takePublished()) {
        m_published = std::move(written);
        // Read from m_published, because the move has already taken the contents of `written`.
        m_lastTarget = PackageTarget{m_published->package.projectNumber, m_published->package.slot};
    }
}

void PublishCommands::OnExportSheet() { m_sheets.OnExportSheet(m_document, m_published, m_lastTarget); }

} // namespace tessera
