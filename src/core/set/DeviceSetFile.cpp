/*
 * Turns a device set into its JSON text and back, and reads and writes that text as a file.
 * Reading descends from the root to each slot and on to its labels, checking each value before it
 * is used and building the path that names a fault's place. The first fault throws Refused, which
 * readDeviceSet turns into an error beside an empty set. Slots are numbered from 1 in the text and
 * from 0 in memory; windows count from 1 in both.
 */
#include "core/set/DeviceSetFile.h"

#include "core/io/AtomicFile.h"
#include "core/layout/LayoutJson.h"
#include "core/text/JsonDuplicateKey.h"
#include "core/text/PrintableText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <initializer_list>

namespace tessera {

namespace {

// Carries the first fault through the nested readers to readDeviceSet, which catches it, so the
// helpers can return plain values.
struct Refused {
    DeviceSetError error;
};

// Does not return, so the code after a failed check can rely on the value having passed it.
[[noreturn]] void refuse(const QString& path, const QString& reason) { throw Refused{{path, reason}}; }

// An empty path stands for the root, whose keys are named without a leading dot: "name" there,
// "slots[1].note" further down.
QString member(const QString& path, const QString& key) { return path.isEmpty() ? key : path + u'.' + key; }

// The index is the place in the array, from 0: "slots[1]" is the second element, whatever slot
// number that element gives.
QString item(const QString& path, qsizetype index) { return QStringLiteral("%1[%2]").arg(path).arg(index); }

void refuseUnknownKeys(const QJsonObject& o, const QString& path, std::initializer_list<const char16_t*> known)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool found = false;
        for (const char16_t* k : known)
            found = found || it.key() == QStringView(k);
        // An empty key is shown as a pair of quotes, as the path would otherwise end without
        // naming it.
        if (!found)
            refuse(member(path, it.key().isEmpty() ? QStringLiteral("\"\"") : it.key()), QStringLiteral("unknown key"));
    }
}

// A key that is present with the value null passes here; the caller's type check then refuses it.
QJsonValue required(const QJsonObject& o, const QString& path, const char16_t* key)
{
    const QString k = QString::fromUtf16(key);
    if (!o.contains(k))
        refuse(member(path, k), QStringLiteral("missing"));
    return o.value(k);
}

QString text(const QJsonValue& v, const QString& path)
{
    if (!v.isString())
        refuse(path, QStringLiteral("expected a string"));
    return v.toString();
}

// JSON numbers arrive as doubles, so 2.0 is accepted as 2 and 2.5 is refused. The range must be
// checked before the cast, which is undefined for a double that int64_t cannot hold. The callers
// here pass bounds within 32 bits, so the bounds are exact as doubles and the results can be
// narrowed to int.
int64_t integer(const QJsonValue& v, const QString& path, int64_t lo, int64_t hi)
{
    if (!v.isDouble())
        refuse(path, QStringLiteral("expected a number"));
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d)
        refuse(path, QStringLiteral("expected a whole number"));
    if (d < double(lo) || d > double(hi))
        refuse(path, QStringLiteral("%1 is outside %2 to %3").arg(QString::number(d, 'g', 17)).arg(lo).arg(hi));
    return int64_t(d);
}

// The limit is in code points, not UTF-16 units: a character outside the Basic Multilingual Plane
// takes two units in a QString but counts once. Text that is too long is refused, not cut.
QString boundedText(const QJsonValue& v, const QString& path, int maxLength)
{
    QString s = text(v, path);
    if (textLength(s) > maxLength)
        refuse(path, QStringLiteral("%1 characters, more than the %2 allowed").arg(textLength(s)).arg(maxLength));
    return s;
}

// `count` is the window count of the slot's own layout and bounds the window numbers. The entries
// may come in any order, since the map sorts them by window.
QMap<int, QString> readLabels(const QJsonValue& v, const QString& path, int count)
{
    if (!v.isArray())
        refuse(path, QStringLiteral("expected an array"));
    QMap<int, QString> labels;
    const QJsonArray list = v.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString at = item(path, i);
        if (!list[i].isObject())
            refuse(at, QStringLiteral("expected an object"));
        const QJsonObject o = list[i].toObject();
        refuseUnknownKeys(o, at, {u"window", u"label"});
        const int window = int(integer(required(o, at, u"window"), member(at, QStringLiteral("window")), 1, count));
        // Asked before the insert, because QMap::insert would silently replace the earlier label.
        if (labels.contains(window))
            refuse(member(at, QStringLiteral("window")), QStringLiteral("window %1 is labelled twice").arg(window));
        const QString labelPath = member(at, QStringLiteral("label"));
        const QString label = boundedText(required(o, at, u"label"), labelPath, kWindowLabelMaxLength);
        // An unlabelled window has no entry in the map, and the writer drops empty labels, so one
        // accepted here would be lost at the next save.
        if (label.isEmpty())
            refuse(labelPath, QStringLiteral("empty; a window without a label is left out"));
        labels.insert(window, label);
    }
    return labels;
}

// Stores the slot in the set as its last step, once the layout, note and labels have all passed.
void readSlot(const QJsonValue& v, const QString& path, DeviceSet& set)
{
    if (!v.isObject())
        refuse(path, QStringLiteral("expected an object"));
    const QJsonObject o = v.toObject();
    refuseUnknownKeys(o, path, {u"slot", u"layout", u"note", u"labels"});
    const QString slotPath = member(path, QStringLiteral("slot"));
    // The text's 1 to kSlotCount becomes an index from 0: "slot": 3 fills slots[2]. The message
    // below adds the 1 again.
    const int slot = int(integer(required(o, path, u"slot"), slotPath, 1, kSlotCount)) - 1;
    // The slots filled by earlier elements serve as the record of the numbers already used.
    if (set.slots[size_t(slot)])
        refuse(slotPath, QStringLiteral("slot %1 is given twice").arg(slot + 1));

    const QString layoutPath = member(path, QStringLiteral("layout"));
    const QJsonValue layoutValue = required(o, path, u"layout");
    if (!layoutValue.isObject())
        refuse(layoutPath, QStringLiteral("expected an object"));
    const LayoutJsonResult layout = layoutFromJson(layoutValue.toObject());
    // The layout reader's path starts at the layout object, so it is put under this slot's path to
    // be right for the whole file.
    if (!layout.ok())
        refuse(member(layoutPath, layout.error->path), layout.error->reason);

    DeviceSlot filled{layout.block, {}, {}};
    if (o.contains(QStringLiteral("note")))
        filled.note = text(o.value(QStringLiteral("note")), member(path, QStringLiteral("note")));
    // Read after the layout, whose count() limits the window numbers a label may have.
    if (o.contains(QStringLiteral("labels")))
        filled.labels =
            readLabels(o.value(QStringLiteral("labels")), member(path, QStringLiteral("labels")), layout.block.count());
    set.slots[size_t(slot)] = std::move(filled);
}

void readRoot(const QJsonObject& root, DeviceSet& set)
{
    // The format and the version first: a newer file is named as such before any key it may have added.
    const QString format = text(required(root, {}, u"format"), QStringLiteral("format"));
    if (format != QStringView(kDeviceSetFormatName))
        refuse(QStringLiteral("format"),
               QStringLiteral("\"%1\" is not \"%2\"").arg(format, QString::fromUtf16(kDeviceSetFormatName)));
    const QJsonValue versionValue = required(root, {}, u"version");
    // Versions below 1 are refused by the range; a newer one gets through to the comparison below,
    // whose reason names both versions.
    const int64_t version = integer(versionValue, QStringLiteral("version"), 1, INT32_MAX);
    if (version > kDeviceSetVersion)
        refuse(QStringLiteral("version"),
               QStringLiteral("the file is of version %1; this program reads version %2 and older")
                   .arg(version)
                   .arg(kDeviceSetVersion));
    refuseUnknownKeys(root, {}, {u"format", u"version", u"name", u"project", u"slots"});
    set.name = boundedText(required(root, {}, u"name"), QStringLiteral("name"), kSetNameMaxLength);
    set.projectNumber = text(required(root, {}, u"project"), QStringLiteral("project"));
    const QJsonValue slots = required(root, {}, u"slots");
    if (!slots.isArray())
        refuse(QStringLiteral("slots"), QStringLiteral("expected an array"));
    const QJsonArray list = slots.toArray();
    // Slot numbers cannot repeat, so a longer list would fail at some element anyway; checked
    // here, the reason gives the real cause.
    if (list.size() > kSlotCount)
        refuse(QStringLiteral("slots"),
               QStringLiteral("%1 slots, more than the device's %2").arg(list.size()).arg(kSlotCount));
    for (qsizetype i = 0; i < list.size(); ++i)
        readSlot(list[i], item(QStringLiteral("slots"), i), set);
}

} // namespace

// The checks run from the outside in: JSON syntax, an object at the top, no repeated keys, then
// the contents. The repeated keys are looked for in the raw text, since the parsed document no
// longer shows them.
DeviceSetReadResult readDeviceSet(const QByteArray& text)
{
    DeviceSetReadResult result;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error =
            DeviceSetError{QStringLiteral("(document)"),
                           QStringLiteral("%1 at byte %2").arg(parseError.errorString()).arg(parseError.offset)};
        return result;
    }
    if (!document.isObject()) {
        result.error = DeviceSetError{QStringLiteral("(document)"), QStringLiteral("expected a JSON object")};
        return result;
    }
    // The parsed document has kept only the last of a key's values: which one was meant cannot be told.
    if (const auto duplicate = findDuplicateJsonKey(text)) {
        result.error = DeviceSetError{
            printableText(duplicate->path),
            QStringLiteral("the key \"%1\" is given more than once in one object").arg(printableText(duplicate->key))};
        return result;
    }
    try {
        readRoot(document.object(), result.set);
    } catch (const Refused& r) {
        // readRoot fills the set as it goes, so a fault in the second slot would otherwise leave
        // the name, the project number and the first slot behind.
        result.set = DeviceSet();
        result.error = r.error;
    }
    return result;
}

QByteArray deviceSetBytes(const DeviceSet& set)
{
    QJsonArray slots;
    // Going through the array puts the slots in number order, however they were filled. An empty
    // slot is left out, and as each entry carries its own number, the reader still finds the right
    // place.
    for (int i = 0; i < kSlotCount; ++i) {
        const std::optional<DeviceSlot>& s = set.slots[size_t(i)];
        if (!s)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("slot"), i + 1);
        o.insert(QStringLiteral("layout"), layoutToJson(s->layout));
        if (!s->note.isEmpty())
            o.insert(QStringLiteral("note"), s->note);
        QJsonArray labels;
        // QMap iterates by ascending key, so the labels come out by window. An empty label is
        // skipped because readLabels would refuse it.
        for (auto it = s->labels.begin(); it != s->labels.end(); ++it)
            if (!it.value().isEmpty())
                labels.append(QJsonObject{{QStringLiteral("window"), it.key()}, {QStringLiteral("label"), it.value()}});
        if (!labels.isEmpty())
            o.insert(QStringLiteral("labels"), labels);
        slots.append(o);
    }
    // QJsonObject sorts its keys, so the order in which they are given here has no effect on the
    // text.
    const QJsonObject root{{QStringLiteral("format"), QString::fromUtf16(kDeviceSetFormatName)},
                           {QStringLiteral("version"), kDeviceSetVersion},
                           {QStringLiteral("name"), set.name},
                           {QStringLiteral("project"), set.projectNumber},
                           {QStringLiteral("slots"), slots}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

WriteResult saveDeviceSet(const QString& path, const DeviceSet& set)
{
    return writeFileAtomically(path, deviceSetBytes(set));
}

// Keeps the two kinds of failure apart: when the file cannot be read, only `io` reports it and
// nothing is parsed; an `error` means that the bytes were read but refused as a set.
DeviceSetLoad loadDeviceSet(const QString& path)
{
    DeviceSetLoad load;
    QByteArray bytes;
    load.io = readFile(path, kMaxDeviceSetFileBytes, bytes);
    if (!load.io.ok())
        return load;
    DeviceSetReadResult read = readDeviceSet(bytes);
    load.error = read.error;
    load.set = std::move(read.set);
    return load;
}

} // namespace tessera
