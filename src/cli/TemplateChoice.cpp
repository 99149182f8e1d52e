/*
 * Turns the value of `--template` into a loaded block: the spelling alone decides between a path
 * and a stored name, and either way the resulting path ends up in loadLayout.
 */
#include "cli/TemplateChoice.h"

#include "cli/CliSupport.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/TemplateStore.h"

#include <QCoreApplication>
#include <QDir>

namespace tessera::cli {

std::optional<int> loadTemplateChoice(const QString& value, LayoutBlock& block)
{
    // The disk is not consulted, so a file called `wall` in the working directory is reached only
    // as `./wall`.
    const bool isFile = value.contains(u'/') || value.contains(QDir::separator()) ||
        value.endsWith(QStringLiteral(".split"), Qt::CaseInsensitive);
    if (isFile)
        return loadLayout(value, block);
    const TemplateStore store(TemplateStore::defaultFolder());
    if (!store.contains(value))
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli",
                                                "new: there is no template named '%1' "
                                                "(see 'tessera-cli templates')")
                        .arg(value));
    return loadLayout(store.pathFor(value), block);
}

} // namespace tessera::cli
