#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/layout/SplitFile.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessera::cli {

namespace {

const char* const kAxisNames[4] = {"x", "y", "w", "h"};

// A code without a name (a damaged byte) is shown as "?".
QString nameOr(const QStringList& names, uint8_t code)
{
    return hasCodeName(names, code) ? codeName(names, code) : QStringLiteral("?");
}

QString cornerName(uint8_t corner) { return nameOr(cornerNames(), corner); }
QString aspectName(uint8_t aspect) { return nameOr(aspectModeNames(), aspect); }
QString cropTypeName(uint8_t type) { return nameOr(cropTypeNames(), type); }

QString entryText(ConstCoordinateEntryView e)
{
    QString value = e.isRelative()
        ? QCoreApplication::translate("tessera-cli", "relative %1 (%2%)")
              .arg(QString::number(e.fraction(), 'g', 17), FormatFixed(e.fraction() * 100.0, 2))
        : QCoreApplication::translate("tessera-cli", "absolute %1 px").arg(e.pixels());
    QString crop = e.isCropRelative()
        ? QCoreApplication::translate("tessera-cli", "crop relative %1%").arg(double(e.cropPercent()))
        : QCoreApplication::translate("tessera-cli", "crop absolute %1 px").arg(e.cropPixels());
    return value.leftJustified(40) + crop;
}

QString layoutText(const LayoutBlock& block, const QString& path, bool withFile)
{
    QString text;
    if (withFile)
        text += QCoreApplication::translate("tessera-cli", "file:      %1\n").arg(path);
    text += QCoreApplication::translate("tessera-cli", "count:     %1\n").arg(block.count());
    text += QCoreApplication::translate("tessera-cli", "reserved:  %1\n").arg(block.reservedWord());
    text += QCoreApplication::translate("tessera-cli", "name:      %1\n").arg(ReadLayoutName(block));
    for (int i = 0; i < block.windowCount(); ++i) {
        const ConstWindowRecordView r = block.record(i);
        text += QCoreApplication::translate("tessera-cli",
                                            "\nwindow %1  corner %2 (%3)  z %4  aspect %5 (%6)  crop type %7 (%8)\n")
                    .arg(i + 1)
                    .arg(r.corner())
                    .arg(cornerName(r.corner()))
                    .arg(r.zOrder())
                    .arg(r.aspectMode())
                    .arg(aspectName(r.aspectMode()))
                    .arg(r.cropType())
                    .arg(cropTypeName(r.cropType()));
        for (int a = 0; a < 4; ++a)
            text += QStringLiteral("  %1  ").arg(QString::fromLatin1(kAxisNames[a]).toUpper()) +
                entryText(r.entry(Axis(a))) + u'\n';
    }
    return text;
}

// A file that is not a layout, for a textual diff: its size and its bytes, 16 to a line.
QByteArray hexText(const QByteArray& bytes)
{
    QByteArray text = "not a layout: " + QByteArray::number(bytes.size()) + " bytes\n";
    for (qsizetype i = 0; i < bytes.size(); i += 16)
        text += QByteArray::number(i, 16).rightJustified(4, '0') + ": " + bytes.mid(i, 16).toHex(' ') + '\n';
    return text;
}

// The bytes no field shows, one run a line: "other bytes at 1234: 00 f0 3f".
QByteArray otherBytesText(const LayoutBlock& block)
{
    QByteArray text;
    const QJsonArray runs = LayoutToJson(block).value(QStringLiteral("otherBytes")).toArray();
    for (const QJsonValue& run : runs)
        text += "other bytes at " + QByteArray::number(run[QStringLiteral("offset")].toInt()) + ": " +
            QByteArray::fromHex(run[QStringLiteral("hex")].toString().toLatin1()).toHex(' ') + '\n';
    if (!text.isEmpty())
        text.prepend('\n');
    return text;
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
    const QCommandLineOption output(
        QStringList{QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate("tessera-cli",
                                    "Write to FILE instead of standard output ('-' is standard output)."),
        QStringLiteral("FILE"));
    const QCommandLineOption textconv(
        QStringLiteral("textconv"),
        QCoreApplication::translate("tessera-cli",
                                    "For git's textconv: no file line (git hands over a temporary "
                                    "copy), and a file that is not a layout is shown as its bytes "
                                    "in hexadecimal instead of refused."));
    parser.addOptions({json, output, textconv});
    if (auto done = parseCommandLineFiles(parser, args, 1))
        return *done;

    const QStringList paths = parser.positionalArguments();
    const bool many = paths.size() > 1;
    int status = kExitOk;
    QByteArray out;
    for (const QString& path : paths) {
        LayoutBlock block;
        if (parser.isSet(textconv) && LoadSplitFile(path, block) != SplitLoadError::None) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                out += hexText(file.readAll());
                continue;
            }
        }
        if (auto failed = loadLayout(path, block)) {
            status = *failed;
            if (parser.isSet(json) && many) {
                QJsonObject line;
                line.insert(QStringLiteral("file"), path);
                line.insert(QStringLiteral("error"), QStringLiteral("cannot be read as a layout"));
                out += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
            }
            continue;
        }
        if (parser.isSet(json)) {
            QJsonObject object = LayoutToJson(block);
            if (many) {
                object.insert(QStringLiteral("file"), path);
                out += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
            } else {
                out += QJsonDocument(object).toJson(QJsonDocument::Indented);
            }
        } else {
            if (!out.isEmpty())
                out += '\n';
            out += layoutText(block, path, !parser.isSet(textconv)).toUtf8();
            // A diff must not come out empty when only bytes the table does not show have changed.
            if (parser.isSet(textconv))
                out += otherBytesText(block);
        }
    }
    if (auto failed = writeOutput(parser.isSet(output) ? parser.value(output) : QStringLiteral("-"), out))
        return *failed;
    return status;
}

} // namespace tessera::cli
