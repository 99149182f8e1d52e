/*
 * Renders a layout, or a file that is not one, as plain text for reading and for textual diffs.
 * layoutInfoText walks the windows and hands each coordinate entry to entryText, while nameOr
 * supplies the code names. otherBytesText takes its runs from the JSON form, so both outputs share
 * one notion of which bytes the fields leave undescribed. hexDumpText works on raw bytes and needs
 * no block. No state is kept between calls.
 */
#include "core/layout/LayoutText.h"

#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/layout/RecordCodes.h"
#include "core/text/FixedDecimal.h"
#include "core/text/PrintableText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace tessera {

namespace {

// Indexed by the same number that layoutInfoText casts to Axis, so the order here must match that
// enum.
const char* const kAxisNames[4] = {"x", "y", "w", "h"};

// A code without a name (a damaged byte) is shown as "?".
QString nameOr(const QStringList& names, uint8_t code)
{
    return hasCodeName(names, code) ? codeName(names, code) : QStringLiteral("?");
}

QString entryText(ConstCoordinateEntryView e)
{
    // Seventeen significant digits tell any two unequal finite doubles apart: 0.1 prints as
    // 0.10000000000000001. The percentage beside it is only for reading.
    QString value = e.isRelative()
        ? QCoreApplication::translate("tessera-cli", "relative %1 (%2%)")
              .arg(QString::number(e.fraction(), 'g', 17), formatFixed(e.fraction() * 100.0, 2))
        : QCoreApplication::translate("tessera-cli", "absolute %1 px").arg(e.pixels());
    QString crop = e.isCropRelative()
        ? QCoreApplication::translate("tessera-cli", "crop relative %1%").arg(double(e.cropPercent()))
        : QCoreApplication::translate("tessera-cli", "crop absolute %1 px").arg(e.cropPixels());
    // Pads to column 40 so the crops line up; a longer value is kept whole and pushes its crop
    // right.
    return value.leftJustified(40) + crop;
}

} // namespace

QString layoutInfoText(const LayoutBlock& block)
{
    QString text;
    text += QCoreApplication::translate("tessera-cli", "count:     %1\n").arg(block.count());
    text += QCoreApplication::translate("tessera-cli", "reserved:  %1\n").arg(block.reservedWord());
    text += QCoreApplication::translate("tessera-cli", "name:      %1\n").arg(printableText(readLayoutName(block)));
    for (int i = 0; i < block.windowCount(); ++i) {
        const ConstWindowRecordView r = block.record(i);
        text += QCoreApplication::translate("tessera-cli",
                                            "\nwindow %1  corner %2 (%3)  z %4  aspect %5 (%6)  crop type %7 (%8)\n")
                    .arg(i + 1)
                    .arg(r.corner())
                    .arg(nameOr(cornerNames(), r.corner()))
                    .arg(r.zOrder())
                    .arg(r.aspectMode())
                    .arg(nameOr(aspectModeNames(), r.aspectMode()))
                    .arg(r.cropType())
                    .arg(nameOr(cropTypeNames(), r.cropType()));
        for (int a = 0; a < 4; ++a)
            text += QStringLiteral("  %1  ").arg(QString::fromLatin1(kAxisNames[a]).toUpper()) +
                entryText(r.entry(Axis(a))) + u'\n';
    }
    return text;
}

QByteArray otherBytesText(const LayoutBlock& block)
{
    QByteArray text;
    const QJsonArray runs = layoutToJson(block).value(QStringLiteral("otherBytes")).toArray();
    // Decoding and encoding again only spaces the digits: "00f03f" becomes "00 f0 3f".
    for (const QJsonValue run : runs)
        text += "other bytes at " + QByteArray::number(run[QStringLiteral("offset")].toInt()) + ": " +
            QByteArray::fromHex(run[QStringLiteral("hex")].toString().toLatin1()).toHex(' ') + '\n';
    // Added only when there are runs, so that no runs still gives an empty result.
    if (!text.isEmpty())
        text.prepend('\n');
    return text;
}

QByteArray hexDumpText(const QByteArray& bytes, qint64 fileSize)
{
    QByteArray text = "not a layout: " + QByteArray::number(fileSize) + " bytes\n";
    // The offset is hexadecimal, so the second line starts "0010: "; mid() returns a shorter last
    // line when fewer than 16 bytes remain.
    for (qsizetype i = 0; i < bytes.size(); i += 16)
        text += QByteArray::number(i, 16).rightJustified(4, '0') + ": " + bytes.mid(i, 16).toHex(' ') + '\n';
    if (fileSize > bytes.size())
        text += "... (the first " + QByteArray::number(bytes.size()) + " bytes shown)\n";
    return text;
}

} // namespace tessera
