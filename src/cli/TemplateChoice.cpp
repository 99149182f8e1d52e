/*
 * Loads the starting layout by one of two routes, a file path or a stored template's name, and on
 * both compares the source with the output before reading any layout.
 */
#include "cli/TemplateChoice.h"

#include "cli/CliSupport.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/TemplateStore.h"

#include <QCoreApplication>
#include <QDir>

namespace tessera::cli {

std::optional<int> loadTemplateChoice(const QString& value, const QString& output, LayoutBlock& block)
{
    // On Windows the separator adds the backslash. So "a/b" and "wall.SPLIT" are files, while
    // plain "wall" is looked up in the store.
    const bool isFile = value.contains(u'/') || value.contains(QDir::separator()) ||
        value.endsWith(QStringLiteral(".split"), Qt::CaseInsensitive);
    if (isFile) {
        if (auto refused = refuseOutputOverInput(output, {value}))
            return refused;
        return loadLayout(value, block);
    }
    const TemplateStore store(TemplateStore::defaultFolder());
    if (!store.contains(value))
        return fail(kExitFailure,
                    QCoreApplication::translate("tessera-cli",
                                                "new: there is no template named '%1' "
                                                "(see 'tessera-cli templates')")
                        .arg(value));
    // Compares the resolved path, because a bare name does not say where the template lies.
    if (auto refused = refuseOutputOverInput(output, {store.pathFor(value)}))
        return refused;
    return loadLayout(store.pathFor(value), block);
}

} // namespace tessera::cli
