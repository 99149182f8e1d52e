#include "core/layout/LayoutDiff.h"

#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/text/FixedDecimal.h"

#include <algorithm>
#include <charconv>

namespace tessera {

namespace {

const char* const kAxisNames[4] = {"x", "y", "w", "h"};

QString codeText(int code, const QStringList& names)
{
    return hasCodeName(names, uint8_t(code)) ? QStringLiteral("%1 (%2)").arg(code).arg(names[code])
                                             : QString::number(code);
}

QString floatText(float v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString valueText(ConstCoordinateEntryView e, bool precise)
{
    if (!e.isRelative())
        return QStringLiteral("absolute %1").arg(e.pixels());
    const QString percent = FormatFixed(e.fraction() * 100.0, 2) + u'%';
    return precise ? QStringLiteral("relative %1 (%2)").arg(QString::number(e.fraction(), 'g', 17), percent)
                   : QStringLiteral("relative ") + percent;
}

QString cropText(ConstCoordinateEntryView e)
{
    return e.isCropRelative() ? QStringLiteral("relative %1%").arg(floatText(e.cropPercent()))
                              : QStringLiteral("absolute %1").arg(e.cropPixels());
}

} // namespace

QString LayoutDifference::text() const
{
    if (before.isEmpty())
        return field + QStringLiteral(": only in B");
    if (after.isEmpty())
        return field + QStringLiteral(": only in A");
    return field + QStringLiteral(": ") + before + QStringLiteral(" → ") + after;
}

QString LayoutComparison::otherBytesText() const
{
    if (otherBytes.isEmpty())
        return {};
    QStringList ranges;
    for (qsizetype i = 0; i < otherBytes.size();) {
        qsizetype j = i;
        while (j + 1 < otherBytes.size() && otherBytes[j + 1] == otherBytes[j] + 1)
            ++j;
        ranges.append(j == i ? QString::number(otherBytes[i])
                             : QStringLiteral("%1-%2").arg(otherBytes[i]).arg(otherBytes[j]));
        i = j + 1;
    }
    return QStringLiteral("other bytes: %1 differ (offset%2 %3)")
        .arg(otherBytes.size())
        .arg(otherBytes.size() == 1 ? QString() : QStringLiteral("s"), ranges.join(QStringLiteral(", ")));
}

LayoutComparison CompareLayouts(const LayoutBlock& a, const LayoutBlock& b)
{
    LayoutComparison result;
    auto add = [&](const QString& field, const QString& before, const QString& after) {
        if (before != after)
            result.fields.append({field, before, after});
    };
    add(QStringLiteral("count"), QString::number(a.count()), QString::number(b.count()));
    add(QStringLiteral("reserved"), QString::number(a.reservedWord()), QString::number(b.reservedWord()));
    add(QStringLiteral("name"), u'"' + ReadLayoutName(a) + u'"', u'"' + ReadLayoutName(b) + u'"');

    const QStringList corners = cornerNames();
    const QStringList aspects = aspectModeNames();
    const QStringList cropTypes = cropTypeNames();
    const int na = a.windowCount(), nb = b.windowCount();
    for (int i = 0; i < std::max(na, nb); ++i) {
        const QString window = QStringLiteral("window %1").arg(i + 1);
        if (i >= na || i >= nb) {
            result.fields.append({window, i < na ? QStringLiteral("present") : QString(),
                                  i < nb ? QStringLiteral("present") : QString()});
            continue;
        }
        const ConstWindowRecordView ra = a.record(i), rb = b.record(i);
        add(window + QStringLiteral(" corner"), codeText(ra.corner(), corners), codeText(rb.corner(), corners));
        add(window + QStringLiteral(" z"), QString::number(ra.zOrder()), QString::number(rb.zOrder()));
        add(window + QStringLiteral(" aspect"), codeText(ra.aspectMode(), aspects), codeText(rb.aspectMode(), aspects));
        add(window + QStringLiteral(" crop type"), codeText(ra.cropType(), cropTypes),
            codeText(rb.cropType(), cropTypes));
        for (int k = 0; k < 4; ++k) {
            const auto ea = ra.entry(Axis(k)), eb = rb.entry(Axis(k));
            const QString field = window + u' ' + QString::fromLatin1(kAxisNames[k]);
            // A relative value compares by its bytes, so that a NaN equals itself and -0 differs from 0.
            const bool sameValue = ea.isRelative() == eb.isRelative() &&
                (ea.isRelative() ? std::ranges::equal(ea.bytes().subspan(8), eb.bytes().subspan(8))
                                 : ea.pixels() == eb.pixels());
            if (!sameValue) {
                const bool precise = valueText(ea, false) == valueText(eb, false);
                result.fields.append({field, valueText(ea, precise), valueText(eb, precise)});
            }
            add(field + QStringLiteral(" crop"), cropText(ea), cropText(eb));
        }
    }

    // A byte counts here when it differs and at least one side does not show it through a field.
    const LayoutBlock da = DescribedLayout(a), db = DescribedLayout(b);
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
