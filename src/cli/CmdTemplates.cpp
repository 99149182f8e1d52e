/*
 * Lists the saved layout templates, either as one JSON document or as one text line per template.
 * Damaged entries stay in the list with a reason in place of their window count. A missing
 * template folder or an empty list is a normal result too, so once the arguments are accepted the
 * command ends with kExitOk.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/io/IoMessages.h"
#include "core/io/IoResult.h"
#include "core/layout/LayoutName.h"
#include "core/layout/TemplateStore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace tessera::cli {

namespace {

// Gives the reason an entry cannot be used, or an empty string when it has no error. The switch
// has no default, so a compiler that warns about unhandled enumerators can point out a newly added
// error; the return after it covers values outside the enumeration.
QString problemOf(const TemplateEntry& entry)
{
    switch (entry.error) {
    case SplitLoadError::None: return {};
    case SplitLoadError::Empty: return QCoreApplication::translate("tessera-cli", "the file is empty");
    case SplitLoadError::Truncated:
        return QCoreApplication::translate("tessera-cli", "the file ends inside the header or inside a window record");
    case SplitLoadError::BadCount:
        return QCoreApplication::translate(
            "tessera-cli", "the window count is outside 1 to 36 or larger than the records the file holds");
    case SplitLoadError::ReadFailed:
        // This kind gets a wording of its own that names what the entry may be; other read
        // failures go through the general message, which is given the path.
        if (entry.io.kind == IoKind::NotRegular)
            return QCoreApplication::translate("tessera-cli", "not a regular file (a folder, a pipe or a device)");
        return cliIoMessage(FileAction::OpenLayout, entry.io, entry.path);
    }
    return {};
}

} // namespace

int runTemplates(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Lists the layout templates saved from the editor, with their window counts; a damaged template is "
        "listed as unusable with the reason. 'new --template NAME' makes a layout from one."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QCoreApplication::translate("tessera-cli", "Print the list as JSON."));
    parser.addOption(json);
    if (auto done = parseCommandLine(parser, args, 0))
        return *done;

    const TemplateStore store(TemplateStore::defaultFolder());
    // The list is taken before the folder is tested, because the JSON branch prints the same
    // structure with or without a folder.
    const std::vector<TemplateEntry> entries = store.list();
    if (parser.isSet(json)) {
        QJsonArray list;
        for (const TemplateEntry& e : entries) {
            QJsonObject o{{QStringLiteral("name"), e.name},
                          {QStringLiteral("path"), e.path},
                          {QStringLiteral("usable"), e.usable()}};
            // The block is consulted only for usable entries. A reader of the JSON can go by
            // "usable": true brings "windows" and "layoutName", false brings "problem".
            if (e.usable()) {
                o.insert(QStringLiteral("windows"), e.block.count());
                o.insert(QStringLiteral("layoutName"), readLayoutName(e.block));
            } else {
                o.insert(QStringLiteral("problem"), problemOf(e));
            }
            list.append(o);
        }
        // Without a folder the value is JSON null rather than an empty string, while "templates"
        // is present in either case, as an empty array when there is nothing to list.
        const QJsonObject root{
            {QStringLiteral("folder"), store.folder().isEmpty() ? QJsonValue() : QJsonValue(store.folder())},
            {QStringLiteral("templates"), list}};
        printOut(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)));
        return kExitOk;
    }

    // This test must precede the one for an empty list, whose message names the folder and would
    // have nothing to show.
    if (store.folder().isEmpty()) {
        printOut(QCoreApplication::translate("tessera-cli",
                                             "No templates: there is no home folder (HOME is not set and the "
                                             "account has none), so no template folder\n"));
        return kExitOk;
    }
    if (entries.empty()) {
        printOut(QCoreApplication::translate("tessera-cli", "No templates in %1\n").arg(printable(store.folder())));
        return kExitOk;
    }
    // The name is escaped as 'info' escapes a layout's name: a file name may hold a newline or a terminal's
    // control sequence, and each entry is one line.
    for (const TemplateEntry& e : entries) {
        // A tab separates the name from what follows. The problem text is escaped as well, since a
        // read failure's message is built from the entry's path.
        if (e.usable())
            printOut(QCoreApplication::translate("tessera-cli", "%1\twindows: %2\n")
                         .arg(printable(e.name))
                         .arg(e.block.count()));
        else
            printOut(QCoreApplication::translate("tessera-cli", "%1\tunusable: %2\n")
                         .arg(printable(e.name), printable(problemOf(e))));
    }
    return kExitOk;
}

} // namespace tessera::cli
