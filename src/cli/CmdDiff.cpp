/*
 * Loads two layouts, compares them and prints the differences as text lines or as one JSON object.
 * The exit status carries the answer too: 0 for the same, 1 for different, 2 when the comparison
 * could not be made or its output was lost. For that reason failures return kExitUsage here, and
 * kExitFailure means only that the layouts differ.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutDiff.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

int runDiff(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Compares two layouts field by field, in the words of 'info', and names the bytes 'info' "
        "does not show when they differ. Exit 0 when the layouts are the same, 1 when they differ, "
        "2 when a file cannot be read or the arguments are wrong."));
    parser.addPositionalArgument(QStringLiteral("A"),
                                 QCoreApplication::translate("tessera-cli", "The first .split file."));
    parser.addPositionalArgument(QStringLiteral("B"),
                                 QCoreApplication::translate("tessera-cli", "The second .split file."));
    const QCommandLineOption json(
        QStringLiteral("json"), QCoreApplication::translate("tessera-cli", "Print one JSON object instead of lines."));
    parser.addOption(json);
    // Exactly two positional arguments are required, so paths[0] and paths[1] below exist.
    if (auto done = parseCommandLine(parser, args, 2))
        return *done;

    const QStringList paths = parser.positionalArguments();
    // The files load in order and the first failure ends the command, so when both are bad only
    // the first is reported.
    LayoutBlock a, b;
    // Trouble is 2 here, as for diff(1), so that 1 keeps meaning "they differ".
    if (loadLayout(paths[0], a) || loadLayout(paths[1], b))
        return kExitUsage;

    const LayoutComparison comparison = compareLayouts(a, b);
    if (parser.isSet(json)) {
        QJsonArray fields;
        for (const LayoutDifference& d : comparison.fields) {
            QJsonObject o;
            // The same in every language: the field's key and the values as codes and numbers.
            o.insert(QStringLiteral("field"), d.key);
            o.insert(QStringLiteral("a"), d.beforeValue);
            o.insert(QStringLiteral("b"), d.afterValue);
            fields.append(o);
        }
        // Byte offsets that no named field covers go into a list of their own. Both lists are
        // written even when empty, so a reader finds the same keys whatever the result.
        QJsonArray offsets;
        for (int offset : comparison.otherBytes)
            offsets.append(offset);
        QJsonObject root;
        root.insert(QStringLiteral("a"), paths[0]);
        root.insert(QStringLiteral("b"), paths[1]);
        root.insert(QStringLiteral("same"), comparison.same());
        root.insert(QStringLiteral("differences"), fields);
        root.insert(QStringLiteral("otherBytes"), offsets);
        printOut(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)));
    } else {
        // With no differing field and no other byte this stays empty, and the exit status alone
        // says that the layouts are the same.
        QString text;
        for (const LayoutDifference& d : comparison.fields)
            text += printable(d.text()) + u'\n';
        if (!comparison.otherBytes.isEmpty())
            text += comparison.otherBytesText() + u'\n';
        printOut(text);
    }
    // Output that did not arrive is trouble, not an answer.
    if (outputLost())
        return finishOutput(kExitUsage);
    return comparison.same() ? kExitOk : kExitFailure;
}

} // namespace tessera::cli
