/*
 * Shows layouts as a table or as JSON by giving writeInfo two callbacks, one that tells whether a
 * path loads as a layout and one that renders a path in a requested form. The command itself only
 * sets up the options; the files, the output name and the two switches go on to writeInfo together
 * with the callbacks.
 */
#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutText.h"
#include "core/layout/SplitFile.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

namespace {

// The textconv form leaves the file line out, since git's temporary path would otherwise turn up
// as a difference.
QString layoutText(const LayoutBlock& block, const QString& path, bool withFile)
{
    QString text;
    if (withFile)
        text += QCoreApplication::translate("tessera-cli", "file:      %1\n").arg(printable(path));
    return text + layoutInfoText(block);
}

} // namespace

int runInfo(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tessera-cli",
        "Shows the window count, name and windows of one or more layouts. A file that cannot be "
        "read is reported and the others are still shown; the exit status is then 1."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("tessera-cli", "The .split files to read."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption json(
        QStringLiteral("json"),
        QCoreApplication::translate("tessera-cli",
                                    "Print JSON instead of a table: for one file one object, for "
                                    "several one object per line, each with its \"file\"."));
    const QCommandLineOption output = outputInsteadOption();
    const QCommandLineOption textconv(
        QStringLiteral("textconv"),
        QCoreApplication::translate("tessera-cli",
                                    "For git's textconv: no file line (git hands over a temporary "
                                    "copy), and a file that is not a layout is shown as its bytes "
                                    "in hexadecimal instead of refused."));
    parser.addOptions({json, output, textconv});
    if (auto done = parseCommandLineFiles(parser, args, 1))
        return *done;

    InfoReader reader;
    // Gives a plain yes or no. The show callback loads the file again, so it has its own failure
    // path for a file that changes between the two calls.
    reader.isReadable = [](const QString& path) {
        LayoutBlock block;
        return loadSplitFile(path, block) == SplitLoadError::None;
    };
    reader.show = [](const QString& path, InfoForm form) -> std::optional<QByteArray> {
        LayoutBlock block;
        if (loadLayout(path, block))
            return std::nullopt;
        switch (form) {
        case InfoForm::Json: return QJsonDocument(layoutToJson(block)).toJson(QJsonDocument::Indented);
        case InfoForm::JsonLine: {
            // The compact form has no line breaks of its own, so the added newline leaves one
            // object on one line. insert replaces a "file" key if the object has one already.
            QJsonObject object = layoutToJson(block);
            object.insert(QStringLiteral("file"), path);
            return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        }
        case InfoForm::Table: return layoutText(block, path, true).toUtf8();
        case InfoForm::TextconvTable:
            // A diff must not come out empty when only bytes the table does not show have changed.
            return layoutText(block, path, false).toUtf8() + otherBytesText(block);
        }
        // Reached only by a value outside the four forms; the empty result is the same as for a
        // file that does not load.
        return std::nullopt;
    };
    reader.unreadable = QStringLiteral("cannot be read as a layout");
    // Without the output option, '-' stands for standard output.
    return writeInfo(parser.positionalArguments(), parser.isSet(output) ? parser.value(output) : QStringLiteral("-"),
                     parser.isSet(json), parser.isSet(textconv), reader);
}

} // namespace tessera::cli
