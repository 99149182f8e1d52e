/*
 * Compares two layout blocks and puts the differences into words for a person and into values for
 * JSON. compareLayouts goes through the header numbers, the name and the window records, then
 * sweeps the raw bytes so that a change which no field shows is still listed by its offset. Each
 * difference carries translated text beside an untranslated key. LayoutComparison::windows()
 * parses those keys back into window indices, so the keys built here and windowOfKey must keep the
 * same form.
 */
#include "core/layout/LayoutDiff.h"

#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <charconv>

namespace tessera {

namespace {

// Indexed by the number that is cast to Axis, so the order must follow that enum. These go
// untranslated into the keys.
const char* const kAxisNames[4] = {"x", "y", "w", "h"};

// The command line's words (English source texts; its catalogue holds their Chinese).
QString words(const char* text) { return QCoreApplication::translate("tessera-cli", text); }

QString hexBytes(std::span<const uint8_t> bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex()); // NOLINT
}

QJsonValue valueJson(ConstCoordinateEntryView e)
{
    if (!e.isRelative())
        return QJsonObject{{QStringLiteral("absolute"), e.pixels()}};
    // JSON has no NaN or infinity: the stored bytes say what the number cannot.
    return QJsonObject{{QStringLiteral("relative"), e.fraction()},
                       {QStringLiteral("bytes"), hexBytes(e.bytes().subspan(8, 8))}};
}

QJsonValue cropJson(ConstCoordinateEntryView e)
{
    if (!e.isCropRelative())
        return QJsonObject{{QStringLiteral("absolute"), e.cropPixels()}};
    return QJsonObject{{QStringLiteral("relative"), double(e.cropPercent())},
                       {QStringLiteral("bytes"), hexBytes(e.bytes().subspan(4, 4))}};
}

QString codeText(int code, const QStringList& names)
{
    // The list is indexed only once hasCodeName accepts the code; a code without a name is shown
    // as the bare number.
    return hasCodeName(names, uint8_t(code)) ? QStringLiteral("%1 (%2)").arg(code).arg(names[code])
                                             : QString::number(code);
}

QString floatText(float v)
{
    char buffer[64];
    // Without a format or precision, to_chars gives the shortest digits that read back as the same
    // float, so unequal finite crops get different texts. It writes no terminating zero, hence the
    // length taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString valueText(ConstCoordinateEntryView e, bool precise)
{
    if (!e.isRelative())
        return words(QT_TRANSLATE_NOOP("tessera-cli", "absolute %1")).arg(e.pixels());
    const QString percent = formatFixed(e.fraction() * 100.0, 2) + u'%';
    return precise ? words(QT_TRANSLATE_NOOP("tessera-cli", "relative %1 (%2)"))
                         .arg(QString::number(e.fraction(), 'g', 17), percent)
                   : words(QT_TRANSLATE_NOOP("tessera-cli", "relative %1")).arg(percent);
}

QString cropText(ConstCoordinateEntryView e)
{
    // The stored crop is already a percentage, so unlike the fraction in valueText it is not
    // multiplied by 100: 12.5 shows as 12.5%.
    return e.isCropRelative() ? words(QT_TRANSLATE_NOOP("tessera-cli", "relative %1%")).arg(floatText(e.cropPercent()))
                              : words(QT_TRANSLATE_NOOP("tessera-cli", "absolute %1")).arg(e.cropPixels());
}

} // namespace

QString LayoutDifference::text() const
{
    if (before.isEmpty())
        return words(QT_TRANSLATE_NOOP("tessera-cli", "%1: only in B")).arg(field);
    if (after.isEmpty())
        return words(QT_TRANSLATE_NOOP("tessera-cli", "%1: only in A")).arg(field);
    // The three-argument arg replaces its markers in one pass, so a layout name that holds "%3" is
    // printed as it is.
    return words(QT_TRANSLATE_NOOP("tessera-cli", "%1: %2 → %3")).arg(field, before, after);
}

int windowOfKey(const QString& key)
{
    // Keys are "window N" or "window N field", whatever the language of the field's words.
    if (!key.startsWith(QLatin1String("window ")))
        return -1;
    bool ok = false;
    // mid(7) drops "window " and the number ends at the next space: "window 12 x crop" gives 12,
    // then index 11. Text that is no number is caught through ok.
    const int number = QStringView(key).mid(7).split(u' ').constFirst().toInt(&ok);
    return ok && number >= 1 ? number - 1 : -1;
}

QList<int> LayoutComparison::windows() const
{
    QList<int> out;
    for (const LayoutDifference& d : fields) {
        const int index = windowOfKey(d.key);
        if (index >= 0 && !out.contains(index))
            out.append(index);
    }
    std::sort(out.begin(), out.end());
    return out;
}

QString LayoutComparison::otherBytesText() const
{
    if (otherBytes.isEmpty())
        return {};
    QStringList ranges;
    // Joins neighbouring offsets into runs: 4, 5, 6, 9 becomes "4-6, 9". This needs the list in
    // ascending order, as the byte loops of compareLayouts append it.
    for (qsizetype i = 0; i < otherBytes.size();) {
        qsizetype j = i;
        while (j + 1 < otherBytes.size() && otherBytes[j + 1] == otherBytes[j] + 1)
            ++j;
        ranges.append(j == i ? QString::number(otherBytes[i])
                             : QStringLiteral("%1-%2").arg(otherBytes[i]).arg(otherBytes[j]));
        i = j + 1;
    }
    return words(otherBytes.size() == 1 ? QT_TRANSLATE_NOOP("tessera-cli", "other bytes: %1 differ (offset %2)")
                                        : QT_TRANSLATE_NOOP("tessera-cli", "other bytes: %1 differ (offsets %2)"))
        .arg(otherBytes.size())
        .arg(ranges.join(QStringLiteral(", ")));
}

LayoutComparison compareLayouts(const LayoutBlock& a, const LayoutBlock& b)
{
    LayoutComparison result;
    // `key` names the field for JSON, `field` for a person; the values' JSON forms go with their texts.
    auto add = [&](const QString& key, const QString& field, const QString& before, const QString& after,
                   const QJsonValue& beforeValue, const QJsonValue& afterValue) {
        // The texts decide whether a field differs; the JSON values only travel with them.
        // Different bytes behind equal texts are left to the byte sweep at the end.
        if (before != after)
            result.fields.append({field, before, after, key, beforeValue, afterValue});
    };
    auto addNumber = [&](const QString& key, const QString& field, qint64 before, qint64 after) {
        add(key, field, QString::number(before), QString::number(after), before, after);
    };
    addNumber(QStringLiteral("count"), words(QT_TRANSLATE_NOOP("tessera-cli", "count")), a.count(), b.count());
    addNumber(QStringLiteral("reserved"), words(QT_TRANSLATE_NOOP("tessera-cli", "reserved")), a.reservedWord(),
              b.reservedWord());
    // The quotes keep an empty name from giving an empty text, which LayoutDifference::text()
    // takes for a side that lacks the field.
    add(QStringLiteral("name"), words(QT_TRANSLATE_NOOP("tessera-cli", "name")), u'"' + readLayoutName(a) + u'"',
        u'"' + readLayoutName(b) + u'"', readLayoutName(a), readLayoutName(b));

    const QStringList corners = cornerNames();
    const QStringList aspects = aspectModeNames();
    const QStringList cropTypes = cropTypeNames();
    // These counts are limited to 0..36, so record(i) stays inside the block even when the stored
    // count, compared above as it is, says 40.
    const int na = a.windowCount(), nb = b.windowCount();
    for (int i = 0; i < std::max(na, nb); ++i) {
        const QString windowKey = QStringLiteral("window %1").arg(i + 1);
        const QString window = words(QT_TRANSLATE_NOOP("tessera-cli", "window %1")).arg(i + 1);
        // With 2 windows in A and 3 in B, i = 2 gives one entry for window 3: empty before,
        // "present" after, JSON null against true. Its fields are not compared, since one side has
        // no such window.
        if (i >= na || i >= nb) {
            const QString present = words(QT_TRANSLATE_NOOP("tessera-cli", "present"));
            result.fields.append({window, i < na ? present : QString(), i < nb ? present : QString(), windowKey,
                                  i < na ? QJsonValue(true) : QJsonValue(), i < nb ? QJsonValue(true) : QJsonValue()});
            continue;
        }
        const ConstWindowRecordView ra = a.record(i), rb = b.record(i);
        auto addCode = [&](const char* key, const char* field, int before, int after, const QStringList& names) {
            add(windowKey + u' ' + QString::fromLatin1(key),
                words(QT_TRANSLATE_NOOP("tessera-cli", "%1 %2")).arg(window, words(field)), codeText(before, names),
                codeText(after, names), before, after);
        };
        addCode("corner", QT_TRANSLATE_NOOP("tessera-cli", "corner"), ra.corner(), rb.corner(), corners);
        add(windowKey + QStringLiteral(" z"), words(QT_TRANSLATE_NOOP("tessera-cli", "%1 %2")).arg(window, u"z"),
            QString::number(ra.zOrder()), QString::number(rb.zOrder()), ra.zOrder(), rb.zOrder());
        addCode("aspect", QT_TRANSLATE_NOOP("tessera-cli", "aspect"), ra.aspectMode(), rb.aspectMode(), aspects);
        addCode("crop type", QT_TRANSLATE_NOOP("tessera-cli", "crop type"), ra.cropType(), rb.cropType(), cropTypes);
        for (int k = 0; k < 4; ++k) {
            const auto ea = ra.entry(Axis(k)), eb = rb.entry(Axis(k));
            const QString axis = QString::fromLatin1(kAxisNames[k]);
            const QString key = windowKey + u' ' + axis;
            const QString field = window + u' ' + axis;
            // A relative value compares by its bytes, so that a NaN equals itself and -0 differs from 0.
            const bool sameValue = ea.isRelative() == eb.isRelative() &&
                (ea.isRelative() ? std::ranges::equal(ea.bytes().subspan(8), eb.bytes().subspan(8))
                                 : ea.pixels() == eb.pixels());
            if (!sameValue) {
                // Fractions 0.5 and 0.500001 both read 50.00%, so the 17-digit form is used to
                // show how they differ.
                const bool precise = valueText(ea, false) == valueText(eb, false);
                // Appended without add, which would drop a pair whose texts agree, such as two
                // NaNs with different bits; the JSON bytes still tell those apart.
                result.fields.append(
                    {field, valueText(ea, precise), valueText(eb, precise), key, valueJson(ea), valueJson(eb)});
            }
            add(key + QStringLiteral(" crop"), words(QT_TRANSLATE_NOOP("tessera-cli", "%1 crop")).arg(field),
                cropText(ea), cropText(eb), cropJson(ea), cropJson(eb));
        }
    }

    // A byte counts here when it differs and at least one side does not show it through a field.
    const LayoutBlock da = describedLayout(a), db = describedLayout(b);
    // Runs over the whole block, records past the window counts included: with 2 windows on each
    // side, a change at offset 8 + 2 * 72 = 152 has no field to show it.
    for (int i = 0; i < kLayoutBlockSize; ++i) {
        const size_t k = size_t(i);
        if (a.bytes()[k] != b.bytes()[k] && (a.bytes()[k] != da.bytes()[k] || b.bytes()[k] != db.bytes()[k]))
            result.otherBytes.append(i);
    }
    // Fields that read the same from different bytes (a relative mode written as 2, say) are other bytes too.
    if (result.same() && a != b)
        for (int i = 0; i < kLayoutBlockSize; ++i)
            if (a.bytes()[size_t(i)] != b.bytes()[size_t(i)])
                result.otherBytes.append(i);
    return result;
}

} // namespace tessera
