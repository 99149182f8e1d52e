#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/text/FixedDecimal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cstdlib>

namespace tessera::cli {

namespace {

const char* const kAxisNames[4] = {"x", "y", "w", "h"};

// A code without a name (a damaged byte) is shown as "?".
QString nameOr(const QStringList& names, uint8_t code)
{
    const QString name = codeName(names, code);
    return name.isEmpty() ? QStringLiteral("?") : name;
}

QString cornerName(uint8_t corner) { return nameOr(cornerNames(), corner); }
QString aspectName(uint8_t aspect) { return nameOr(aspectModeNames(), aspect); }
QString cropTypeName(uint8_t type) { return nameOr(cropTypeNames(), type); }

// The shortest decimal that reads back as the same float32, as a JSON number: 12.34f is written 12.34 rather
// than the 12.340000152587891 its double widening would print.
QJsonValue floatJson(float v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    *result.ptr = '\0';
    return QJsonValue(std::strtod(buffer, nullptr));
}

QJsonObject entryJson(ConstCoordinateEntryView e)
{
    QJsonObject o;
    o.insert(QStringLiteral("mode"), e.isRelative() ? QStringLiteral("relative") : QStringLiteral("absolute"));
    o.insert(QStringLiteral("value"), e.isRelative() ? QJsonValue(e.fraction()) : QJsonValue(e.pixels()));
    o.insert(QStringLiteral("cropMode"),
             e.isCropRelative() ? QStringLiteral("relative") : QStringLiteral("absolute"));
    o.insert(QStringLiteral("crop"), e.isCropRelative() ? floatJson(e.cropPercent()) : QJsonValue(e.cropPixels()));
    return o;
}

QString entryText(ConstCoordinateEntryView e)
{
    QString value = e.isRelative()
                        ? QStringLiteral("relative %1 (%2%)")
                              .arg(QString::number(e.fraction(), 'g', 17), FormatFixed(e.fraction() * 100.0, 2))
                        : QStringLiteral("absolute %1 px").arg(e.pixels());
    QString crop = e.isCropRelative() ? QStringLiteral("crop relative %1%").arg(double(e.cropPercent()))
                                      : QStringLiteral("crop absolute %1 px").arg(e.cropPixels());
    return value.leftJustified(40) + crop;
}

} // namespace

int runInfo(const QStringList& args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows a layout's window count, name and windows."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The .split file to read."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object instead of a table."));
    parser.addOption(json);
    if (auto done = parseCommandLine(parser, args, 1))
        return *done;

    LayoutBlock block;
    const QString path = parser.positionalArguments().front();
    if (auto failed = loadLayout(path, block))
        return *failed;

    const int n = block.windowCount();
    if (parser.isSet(json)) {
        QJsonArray windows;
        for (int i = 0; i < n; ++i) {
            const ConstWindowRecordView r = block.record(i);
            QJsonObject w;
            w.insert(QStringLiteral("window"), i + 1);
            w.insert(QStringLiteral("corner"), r.corner());
            w.insert(QStringLiteral("z"), r.zOrder());
            w.insert(QStringLiteral("aspect"), r.aspectMode());
            w.insert(QStringLiteral("cropType"), r.cropType());
            for (int a = 0; a < 4; ++a)
                w.insert(QString::fromLatin1(kAxisNames[a]), entryJson(r.entry(Axis(a))));
            windows.append(w);
        }
        QJsonObject root;
        root.insert(QStringLiteral("count"), block.count());
        root.insert(QStringLiteral("reserved"), qint64(block.reservedWord()));
        root.insert(QStringLiteral("name"), ReadLayoutName(block));
        root.insert(QStringLiteral("windows"), windows);
        printOut(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)));
        return kExitOk;
    }

    QString text;
    text += QStringLiteral("file:      %1\n").arg(path);
    text += QStringLiteral("count:     %1\n").arg(block.count());
    text += QStringLiteral("reserved:  %1\n").arg(block.reservedWord());
    text += QStringLiteral("name:      %1\n").arg(ReadLayoutName(block));
    for (int i = 0; i < n; ++i) {
        const ConstWindowRecordView r = block.record(i);
        text += QStringLiteral("\nwindow %1  corner %2 (%3)  z %4  aspect %5 (%6)  crop type %7 (%8)\n")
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
    printOut(text);
    return kExitOk;
}

} // namespace tessera::cli
