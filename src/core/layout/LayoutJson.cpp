#include "core/layout/LayoutJson.h"

#include "core/layout/LayoutName.h"
#include "core/layout/WindowRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <charconv>
#include <cmath>
#include <limits>

namespace tessera {

namespace {

const char16_t* const kAxisKeys[4] = {u"x", u"y", u"w", u"h"};

// The shortest decimal that reads back as the same float32, as a JSON number: 12.34f is written 12.34 rather
// than the 12.340000152587891 its double widening would print.
QJsonValue floatJson(float v)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // QByteArray reads in the C locale whatever the user's locale is; strtod would not.
    return QJsonValue(QByteArray(buffer, result.ptr - buffer).toDouble());
}

QJsonObject entryJson(ConstCoordinateEntryView e)
{
    QJsonObject o;
    o.insert(QStringLiteral("mode"), e.isRelative() ? QStringLiteral("relative") : QStringLiteral("absolute"));
    o.insert(QStringLiteral("value"), e.isRelative() ? QJsonValue(e.fraction()) : QJsonValue(e.pixels()));
    o.insert(QStringLiteral("cropMode"), e.isCropRelative() ? QStringLiteral("relative") : QStringLiteral("absolute"));
    o.insert(QStringLiteral("crop"), e.isCropRelative() ? floatJson(e.cropPercent()) : QJsonValue(e.cropPixels()));
    return o;
}

// Runs of bytes where `block` differs from what its fields describe.
QJsonArray otherBytesJson(const LayoutBlock& block)
{
    const LayoutBlock described = DescribedLayout(block);
    const auto have = block.bytes();
    const auto base = described.bytes();
    QJsonArray runs;
    for (int i = 0; i < kLayoutBlockSize;) {
        if (have[size_t(i)] == base[size_t(i)]) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < kLayoutBlockSize && have[size_t(i)] != base[size_t(i)])
            ++i;
        QJsonObject run;
        run.insert(QStringLiteral("offset"), start);
        run.insert(
            QStringLiteral("hex"),
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(have.data() + start), i - start).toHex()));
        runs.append(run);
    }
    return runs;
}

struct Refused {
    LayoutJsonError error;
};

// Reads one description into a block; every check throws Refused with the path it is at, caught in run().
class Reader {
public:
    LayoutJsonResult run(const QJsonObject& root)
    {
        LayoutJsonResult result;
        try {
            readRoot(root, result.block);
        } catch (const Refused& r) {
            result.block.clear();
            result.error = r.error;
        }
        return result;
    }

private:
    [[noreturn]] static void refuse(const QString& path, const QString& reason) { throw Refused{{path, reason}}; }

    static QString member(const QString& path, const QString& key) { return path.isEmpty() ? key : path + u'.' + key; }

    static void refuseUnknownKeys(const QJsonObject& o, const QString& path,
                                  std::initializer_list<const char16_t*> known)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool found = false;
            for (const char16_t* k : known)
                found = found || it.key() == QStringView(k);
            if (!found)
                refuse(member(path, it.key()), QStringLiteral("unknown key"));
        }
    }

    static double number(const QJsonValue& v, const QString& path)
    {
        if (!v.isDouble())
            refuse(path, QStringLiteral("expected a number"));
        const double d = v.toDouble();
        if (!std::isfinite(d))
            refuse(path, QStringLiteral("expected a finite number"));
        return d;
    }

    static int64_t integer(const QJsonValue& v, const QString& path, int64_t lo, int64_t hi)
    {
        const double d = number(v, path);
        if (std::floor(d) != d)
            refuse(path, QStringLiteral("expected a whole number"));
        if (d < double(lo) || d > double(hi))
            refuse(path, QStringLiteral("%1 is outside %2 to %3").arg(QString::number(d, 'g', 17)).arg(lo).arg(hi));
        return int64_t(d);
    }

    static int64_t optionalInteger(const QJsonObject& o, const QString& path, const char16_t* key, int64_t lo,
                                   int64_t hi, int64_t fallback)
    {
        const QString k = QString::fromUtf16(key);
        return o.contains(k) ? integer(o.value(k), member(path, k), lo, hi) : fallback;
    }

    // "25%", "-3.5%": a plain decimal (no exponent, no blanks) followed by one percent sign.
    static double percent(const QString& text, const QString& path)
    {
        const auto bad = [&] {
            refuse(path, QStringLiteral("\"%1\" is not a percentage such as \"25%\" or \"12.5%\"").arg(text));
        };
        if (!text.endsWith(u'%'))
            bad();
        const QStringView digits = QStringView(text).chopped(1);
        int i = 0;
        if (i < digits.size() && (digits[i] == u'+' || digits[i] == u'-'))
            ++i;
        int before = 0, after = 0;
        while (i < digits.size() && digits[i].isDigit() && digits[i].unicode() < 128)
            ++i, ++before;
        if (i < digits.size() && digits[i] == u'.') {
            ++i;
            while (i < digits.size() && digits[i].isDigit() && digits[i].unicode() < 128)
                ++i, ++after;
        }
        if (i != digits.size() || before + after == 0)
            bad();
        return digits.toLatin1().toDouble(); // the C locale's point, whatever the user's locale
    }

    static int32_t pixels(const QJsonValue& v, const QString& path)
    {
        return int32_t(integer(v, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

    static float cropPercent(double d, const QString& path)
    {
        if (std::fabs(d) > double(std::numeric_limits<float>::max()))
            refuse(path, QStringLiteral("too large for a crop percentage"));
        return float(d);
    }

    // mode: 0 absolute, 1 relative, -1 not given.
    static int modeCode(const QJsonObject& o, const QString& path, const QString& key)
    {
        if (!o.contains(key))
            return -1;
        const QJsonValue v = o.value(key);
        if (v.toString() == u"absolute")
            return 0;
        if (v.toString() == u"relative")
            return 1;
        refuse(member(path, key), QStringLiteral("expected \"absolute\" or \"relative\""));
    }

    // The window position or size: a number of pixels, a percentage string, or (with mode "relative") a fraction.
    static void readValue(const QJsonValue& v, int mode, CoordinateEntryView e, const QString& path)
    {
        if (v.isString()) {
            if (mode == 0)
                refuse(path, QStringLiteral("a percentage with mode \"absolute\""));
            e.setMode(uint8_t(CoordMode::Relative));
            e.setFraction(percent(v.toString(), path) / 100.0);
        } else if (mode == 1) {
            e.setMode(uint8_t(CoordMode::Relative));
            e.setFraction(number(v, path));
        } else {
            e.setMode(uint8_t(CoordMode::Absolute));
            e.setPixels(pixels(v, path));
        }
    }

    // The crop: a number of pixels, a percentage string, or (with crop mode "relative") a percentage number.
    static void readCrop(const QJsonValue& v, int mode, CoordinateEntryView e, const QString& path)
    {
        if (v.isString()) {
            if (mode == 0)
                refuse(path, QStringLiteral("a percentage with crop mode \"absolute\""));
            e.setCropMode(uint8_t(CoordMode::Relative));
            e.setCropPercent(cropPercent(percent(v.toString(), path), path));
        } else if (mode == 1) {
            e.setCropMode(uint8_t(CoordMode::Relative));
            e.setCropPercent(cropPercent(number(v, path), path));
        } else {
            e.setCropMode(uint8_t(CoordMode::Absolute));
            e.setCropPixels(pixels(v, path));
        }
    }

    static void readEntry(const QJsonValue& v, CoordinateEntryView e, const QString& path)
    {
        if (!v.isObject()) {
            if (!v.isDouble() && !v.isString())
                refuse(path, QStringLiteral("expected a number of pixels, a percentage such as \"25%\" or an object"));
            readValue(v, -1, e, path);
            return;
        }
        const QJsonObject o = v.toObject();
        refuseUnknownKeys(o, path, {u"mode", u"value", u"cropMode", u"crop"});
        const QString valueKey = QStringLiteral("value");
        if (!o.contains(valueKey))
            refuse(member(path, valueKey), QStringLiteral("missing"));
        readValue(o.value(valueKey), modeCode(o, path, QStringLiteral("mode")), e, member(path, valueKey));
        const int cropMode = modeCode(o, path, QStringLiteral("cropMode"));
        const QString cropKey = QStringLiteral("crop");
        if (o.contains(cropKey))
            readCrop(o.value(cropKey), cropMode, e, member(path, cropKey));
        else if (cropMode == 1)
            readCrop(QJsonValue(0), 1, e, member(path, cropKey));
    }

    // Every key present, as LayoutToJson writes them: entries as objects whose value and crop are numbers.
    static bool isPrintedWindow(const QJsonObject& o)
    {
        for (const char16_t* key : {u"window", u"corner", u"z", u"aspect", u"cropType"})
            if (!o.contains(QString::fromUtf16(key)))
                return false;
        for (const char16_t* axis : kAxisKeys) {
            const QJsonObject e = o.value(QString::fromUtf16(axis)).toObject();
            if (!e.value(QStringLiteral("mode")).isString() || !e.value(QStringLiteral("value")).isDouble() ||
                !e.value(QStringLiteral("cropMode")).isString() || !e.value(QStringLiteral("crop")).isDouble())
                return false;
        }
        return true;
    }

    static void readWindow(const QJsonValue& v, int index, WindowRecordView r, const QString& path)
    {
        if (!v.isObject())
            refuse(path, QStringLiteral("expected an object"));
        const QJsonObject o = v.toObject();
        refuseUnknownKeys(o, path, {u"window", u"corner", u"z", u"aspect", u"cropType", u"x", u"y", u"w", u"h"});
        if (o.contains(QStringLiteral("window")) &&
            integer(o.value(QStringLiteral("window")), member(path, QStringLiteral("window")), 1, kMaxWindows) !=
                index + 1)
            refuse(member(path, QStringLiteral("window")),
                   QStringLiteral("window %1 in position %2")
                       .arg(o.value(QStringLiteral("window")).toInteger())
                       .arg(index + 1));
        r.setCorner(uint8_t(optionalInteger(o, path, u"corner", 0, kCornerCount - 1, 0)));
        r.setZOrder(uint8_t(optionalInteger(o, path, u"z", 0, std::numeric_limits<uint8_t>::max(), index)));
        r.setAspectMode(uint8_t(optionalInteger(o, path, u"aspect", 0, kAspectModeCount - 1, kAspectNotSet)));
        r.setCropType(uint8_t(optionalInteger(o, path, u"cropType", 0, kCropTypeCount - 1, 0)));
        for (int a = 0; a < 4; ++a) {
            const QString key = QString::fromUtf16(kAxisKeys[a]);
            if (!o.contains(key))
                refuse(member(path, key), QStringLiteral("missing"));
            readEntry(o.value(key), r.entry(Axis(a)), member(path, key));
        }
        // A window written out in full is a copy of a stored one and is taken as the open command takes it: a
        // drag in the editor may leave a window narrower than the properties dialog lets anyone type.
        if (isPrintedWindow(o))
            return;
        if (const auto refusal = RecordRefusal(r)) {
            QString at = member(path, QString::fromUtf16(kAxisKeys[int(RefusalAxis(*refusal))]));
            refuse(isCropRefusal(*refusal) ? member(at, QStringLiteral("crop")) : at, RefusalText(*refusal));
        }
    }

    static void readOtherBytes(const QJsonValue& v, LayoutBlock& block, const QString& path)
    {
        if (!v.isArray())
            refuse(path, QStringLiteral("expected an array"));
        const QJsonArray runs = v.toArray();
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QString at = QStringLiteral("%1[%2]").arg(path).arg(i);
            if (!runs[i].isObject())
                refuse(at, QStringLiteral("expected an object"));
            const QJsonObject run = runs[i].toObject();
            refuseUnknownKeys(run, at, {u"offset", u"hex"});
            const QString offsetKey = QStringLiteral("offset"), hexKey = QStringLiteral("hex");
            if (!run.contains(offsetKey))
                refuse(member(at, offsetKey), QStringLiteral("missing"));
            const int64_t offset = integer(run.value(offsetKey), member(at, offsetKey), 0, kLayoutBlockSize - 1);
            const QString hex = run.value(hexKey).toString();
            bool hexOk = run.value(hexKey).isString() && hex.size() % 2 == 0;
            for (QChar c : hex)
                hexOk = hexOk && c.unicode() < 128 && std::isxdigit(c.unicode());
            if (!hexOk)
                refuse(member(at, hexKey), QStringLiteral("expected a string of hexadecimal byte pairs"));
            const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
            if (offset + bytes.size() > kLayoutBlockSize)
                refuse(member(at, hexKey),
                       QStringLiteral("runs past the end of the layout (%1 bytes)").arg(kLayoutBlockSize));
            for (qsizetype k = 0; k < bytes.size(); ++k)
                block.mutableBytes()[size_t(offset + k)] = uint8_t(bytes[k]);
        }
    }

    static void readRoot(const QJsonObject& root, LayoutBlock& block)
    {
        refuseUnknownKeys(root, QString(), {u"file", u"count", u"reserved", u"name", u"windows", u"otherBytes"});
        const QString windowsKey = QStringLiteral("windows");
        if (!root.contains(windowsKey))
            refuse(windowsKey, QStringLiteral("missing"));
        if (!root.value(windowsKey).isArray())
            refuse(windowsKey, QStringLiteral("expected an array"));
        const QJsonArray windows = root.value(windowsKey).toArray();
        if (windows.isEmpty())
            refuse(windowsKey, QStringLiteral("no window; a layout has 1 to %1").arg(kMaxWindows));
        if (windows.size() > kMaxWindows)
            refuse(windowsKey, QStringLiteral("%1 windows, at most %2").arg(windows.size()).arg(kMaxWindows));
        const int n = int(windows.size());
        const int64_t count = optionalInteger(root, QString(), u"count", 1, kMaxWindows, n);
        if (count != n)
            refuse(QStringLiteral("count"), QStringLiteral("%1, but %2 windows are given").arg(count).arg(n));

        QString name;
        if (root.contains(QStringLiteral("name"))) {
            const QJsonValue v = root.value(QStringLiteral("name"));
            if (!v.isString())
                refuse(QStringLiteral("name"), QStringLiteral("expected a string"));
            name = v.toString();
            if (name.size() > kMaxNameChars)
                refuse(QStringLiteral("name"),
                       QStringLiteral("%1 characters, at most %2").arg(name.size()).arg(kMaxNameChars));
            if (name.contains(QChar(0)))
                refuse(QStringLiteral("name"), QStringLiteral("contains a zero character"));
        }

        block.clear();
        block.setCount(int32_t(count));
        block.setReservedWord(uint32_t(optionalInteger(root, QString(), u"reserved", 0, 0xffffffffLL, 0)));
        StoreLayoutName(block, name);
        for (int i = 0; i < n; ++i)
            readWindow(windows[i], i, block.record(i), QStringLiteral("windows[%1]").arg(i));
        if (root.contains(QStringLiteral("otherBytes")))
            readOtherBytes(root.value(QStringLiteral("otherBytes")), block, QStringLiteral("otherBytes"));
    }
};

} // namespace

LayoutBlock DescribedLayout(const LayoutBlock& block)
{
    LayoutBlock d;
    d.setCount(block.count());
    d.setReservedWord(block.reservedWord());
    StoreLayoutName(d, ReadLayoutName(block));
    for (int i = 0; i < block.windowCount(); ++i) {
        const ConstWindowRecordView from = block.record(i);
        WindowRecordView to = d.record(i);
        to.setCorner(from.corner());
        to.setZOrder(from.zOrder());
        to.setCropType(from.cropType());
        to.setAspectMode(from.aspectMode());
        for (int a = 0; a < 4; ++a) {
            const auto e = from.entry(Axis(a));
            CoordinateEntryView t = to.entry(Axis(a));
            t.setMode(e.isRelative() ? 1 : 0);
            t.setCropMode(e.isCropRelative() ? 1 : 0);
            t.setCropPixels(e.cropPixels()); // the same four bytes as a relative crop's percentage
            if (e.isRelative())
                t.setFraction(e.fraction());
            else
                t.setPixels(e.pixels());
        }
    }
    return d;
}

QJsonObject LayoutToJson(const LayoutBlock& block)
{
    QJsonArray windows;
    for (int i = 0; i < block.windowCount(); ++i) {
        const ConstWindowRecordView r = block.record(i);
        QJsonObject w;
        w.insert(QStringLiteral("window"), i + 1);
        w.insert(QStringLiteral("corner"), r.corner());
        w.insert(QStringLiteral("z"), r.zOrder());
        w.insert(QStringLiteral("aspect"), r.aspectMode());
        w.insert(QStringLiteral("cropType"), r.cropType());
        for (int a = 0; a < 4; ++a)
            w.insert(QString::fromUtf16(kAxisKeys[a]), entryJson(r.entry(Axis(a))));
        windows.append(w);
    }
    QJsonObject root;
    root.insert(QStringLiteral("count"), block.count());
    root.insert(QStringLiteral("reserved"), qint64(block.reservedWord()));
    root.insert(QStringLiteral("name"), ReadLayoutName(block));
    root.insert(QStringLiteral("windows"), windows);
    const QJsonArray other = otherBytesJson(block);
    if (!other.isEmpty())
        root.insert(QStringLiteral("otherBytes"), other);
    return root;
}

LayoutJsonResult LayoutFromJson(const QJsonObject& object) { return Reader().run(object); }

LayoutJsonResult LayoutFromJson(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    LayoutJsonResult result;
    if (parseError.error != QJsonParseError::NoError) {
        result.error = LayoutJsonError{
            QStringLiteral("(document)"),
            QStringLiteral("not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString())};
        return result;
    }
    if (!doc.isObject()) {
        result.error = LayoutJsonError{QStringLiteral("(document)"), QStringLiteral("expected an object")};
        return result;
    }
    return LayoutFromJson(doc.object());
}

} // namespace tessera
