/*
 * Checks a device set as a whole and words what it finds. checkDeviceSet gathers findings through
 * one lambda, first those about the whole set, then those from comparing its slots with each
 * other, and sorts them at the end; setFindingLine makes a line of text from one. Severity and
 * shown code are both worked out from the enum's number. Findings number slots from 1, the set's
 * array from 0.
 */
#include "core/set/SetCheck.h"

#include "core/layout/LayoutName.h"
#include "core/publish/ProjectNumber.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace tessera {

namespace {

QString slotList(const QList<int>& slots)
{
    QStringList names;
    for (int n : slots)
        names << slotName(n - 1);
    return names.join(QCoreApplication::translate("SetCheck", "、"));
}

QJsonArray slotArray(const QList<int>& slots)
{
    QJsonArray a;
    for (int n : slots)
        a.append(n);
    return a;
}

} // namespace

QString SetFinding::codeText() const { return tessera::codeText(code); }

// 150 gives 1 − 1 = 0 and 251 gives 2 − 1 = 1, so the hundreds must follow the order of Severity's
// values.
Severity severityOf(SetCheckCode code) { return Severity(int(code) / 100 - 1); }

QString codeText(SetCheckCode code)
{
    static const char16_t kLetters[] = u"EWN";
    // For 251 the severity 1 picks W and the rest gives 100 + 51: "W151". The letters must stand
    // in the order of Severity's values.
    return QString(QChar(kLetters[int(severityOf(code))])) + QString::number(100 + int(code) % 100);
}

std::vector<SetFinding> checkDeviceSet(const DeviceSet& set)
{
    std::vector<SetFinding> findings;
    const auto add = [&](SetCheckCode code, QList<int> slots, const QString& text, QJsonObject detail) {
        // Done before the slots are moved into the finding on the next line.
        detail.insert(QStringLiteral("slots"), slotArray(slots));
        findings.push_back({code, severityOf(code), std::move(slots), text, std::move(detail)});
    };

    if (set.filledSlotCount() == 0)
        add(SetCheckCode::EmptySet, {}, QCoreApplication::translate("SetCheck", "设备组中没有布局，无可发布的内容"),
            {});
    if (!isValidProjectNumber(set.projectNumber))
        add(SetCheckCode::InvalidProjectNumber, {},
            QCoreApplication::translate("SetCheck", "项目号“%1”无效，应为四位数字且不全为零").arg(set.projectNumber),
            {{QStringLiteral("project"), set.projectNumber}});

    // Slots grouped by their layout's bytes, and by their layout's name; a name group is reported only when its
    // layouts are not all one layout (that is the finding above).
    std::array<bool, kSlotCount> seenBytes{};
    std::array<bool, kSlotCount> seenName{};
    // Each group is gathered at its lowest slot and its members are marked, so a later member does
    // not report it again. With the same layout in slots 1 and 2, i = 0 reports both and i = 1
    // finds itself marked.
    for (int i = 0; i < kSlotCount; ++i) {
        const auto& a = set.slots[size_t(i)];
        if (!a)
            continue;
        const QString name = readLayoutName(a->layout);
        QList<int> same;
        QList<int> named;
        bool differs = false;
        // Starts at i itself, so a slot without a match gives a group of one, which the size
        // checks below pass over.
        for (int j = i; j < kSlotCount; ++j) {
            const auto& b = set.slots[size_t(j)];
            if (!b)
                continue;
            if (!seenBytes[size_t(i)] && b->layout == a->layout)
                same << j + 1;
            if (!seenName[size_t(i)] && !name.isEmpty() && readLayoutName(b->layout) == name) {
                named << j + 1;
                // Comparing with the first slot is enough: if all equal it, they equal each other.
                differs = differs || !(b->layout == a->layout);
            }
        }
        for (int n : same)
            seenBytes[size_t(n - 1)] = true;
        for (int n : named)
            seenName[size_t(n - 1)] = true;
        if (same.size() > 1)
            add(SetCheckCode::SameLayout, same,
                QCoreApplication::translate("SetCheck", "同一个布局放在了%1个位置中").arg(same.size()), {});
        // Three slots of one name holding layouts A, A and B give two findings: the same layout in
        // 1 and 2, the same name in 1, 2 and 3.
        if (named.size() > 1 && differs)
            add(SetCheckCode::SameName, named,
                QCoreApplication::translate("SetCheck", "不同的布局同名“%1”，在设备上难以区分").arg(name),
                {{QStringLiteral("name"), name}});
    }

    std::stable_sort(findings.begin(), findings.end(), [](const SetFinding& a, const SetFinding& b) {
        if (a.severity != b.severity)
            return a.severity < b.severity;
        // Findings about the whole set count as slot 0, ahead of slot 1 within the same severity.
        const int sa = a.slots.isEmpty() ? 0 : a.slots.front();
        const int sb = b.slots.isEmpty() ? 0 : b.slots.front();
        if (sa != sb)
            return sa < sb;
        return a.code < b.code;
    });
    return findings;
}

QString setFindingLine(const SetFinding& finding)
{
    const QString subject = finding.slots.isEmpty()
        ? QString()
        : QCoreApplication::translate("SetCheck", "%1：").arg(slotList(finding.slots));
    return QStringLiteral("%1  %2%3").arg(finding.codeText(), subject, finding.text);
}

} // namespace tessera
