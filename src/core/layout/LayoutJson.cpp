/*
 * Converts a layout between its fixed-size byte block and JSON. Writing puts down the fields, then
 * adds as offset and hex runs the bytes that differ from a block rebuilt by describedLayout from
 * those fields alone. Reading parses the text, looks for duplicate keys and hands the object to a
 * Reader, which fills in header, name and windows and then lays the other bytes over them. The
 * Reader copies the block before that overlay and afterwards uses describedLayout again to check
 * that no field has changed. A check that fails throws Refused, which run() turns into an error
 * with the path of the bad value.
 */
#include "core/layout/LayoutJson.h"

#include "core/layout/LayoutName.h"
#include "core/layout/WindowRules.h"
#include "core/text/JsonDuplicateKey.h"
#include "core/text/PrintableText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace tessera {

namespace {

// The index is the Axis value: loops cast 0 to 3 to Axis, and fieldAt gets the same index by
// dividing a byte offset. Reordering the names would attach values to the wrong entries.
const char16_t* const kAxisKeys[4] = {u"x", u"y", u"w", u"h"};

// −0 compares equal to 0, so only the sign bit tells them apart. NaN fails the comparison and
// gives false whatever its sign.
bool isNegativeZero(double v) { return v == 0 && std::signbit(v); }

// Padded with zeros to a fixed width because bits() accepts exactly `digits` characters: the value
// 1 with 8 digits becomes "00000001".
QString bitsText(uint64_t bits, int digits) { return QStringLiteral("%1").arg(bits, digits, 16, QChar(u'0')); }

// The shortest decimal that reads back as the same float32, as a JSON number: 12.34f is written 12.34 rather
// than the 12.340000152587891 its double widening would print. Nothing when no JSON number reads back as `v`.
std::optional<double> floatNumber(float v)
{
    if (!std::isfinite(v) || isNegativeZero(v))
        return std::nullopt;
    char buffer[64];
    // Without a precision to_chars gives the shortest text that reads back as the same float. It
    // writes no terminating zero, so the length has to come from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // QByteArray reads in the C locale whatever the user's locale is; strtod would not.
    bool ok = false;
    const double d = QByteArray(buffer, result.ptr - buffer).toDouble(&ok);
    // Going from decimal to double to float rounds twice, which can land on a neighbouring float.
    // The bits are compared so that such a value counts as having no number.
    if (!ok || std::bit_cast<uint32_t>(float(d)) != std::bit_cast<uint32_t>(v))
        return std::nullopt;
    return d;
}

// A JSON number carries every finite double but −0 (the parser reads "-0" as 0), and no NaN or infinity. Such a
// value is written as 0 or null with its IEEE bits beside it, under `key` + "Bits", so that nothing is lost.
void insertFloating(QJsonObject& o, const QString& key, std::optional<double> number, double shown, uint64_t bits,
                    int digits)
{
    if (number) {
        o.insert(key, *number);
        return;
    }
    // These are the pairs bits() accepts on the way back: null beside the bits of NaN or an
    // infinity, and 0 beside those of −0, since 0 == −0 holds. A relative value of −0 becomes
    // "value": 0 with "valueBits": "8000000000000000".
    o.insert(key, std::isfinite(shown) ? QJsonValue(0) : QJsonValue(QJsonValue::Null));
    o.insert(key + QStringLiteral("Bits"), bitsText(bits, digits));
}

// The two relative numbers have different scales, and readValue and readCrop rely on that: a
// position or size is a fraction (a quarter is 0.25), a crop is a percentage (a quarter is 25).
QJsonObject entryJson(ConstCoordinateEntryView e)
{
    QJsonObject o;
    o.insert(QStringLiteral("mode"), e.isRelative() ? QStringLiteral("relative") : QStringLiteral("absolute"));
    if (e.isRelative()) {
        const double v = e.fraction();
        // A JSON number is itself a double here, so the fraction needs no search for a shorter
        // decimal as a float crop does.
        const bool plain = std::isfinite(v) && !isNegativeZero(v);
        insertFloating(o, QStringLiteral("value"), plain ? std::optional<double>(v) : std::nullopt, v,
                       std::bit_cast<uint64_t>(v), 16);
    } else {
        o.insert(QStringLiteral("value"), e.pixels());
    }
    o.insert(QStringLiteral("cropMode"), e.isCropRelative() ? QStringLiteral("relative") : QStringLiteral("absolute"));
    if (e.isCropRelative()) {
        const float c = e.cropPercent();
        insertFloating(o, QStringLiteral("crop"), floatNumber(c), double(c), uint32_t(e.cropPixels()), 8);
    } else {
        o.insert(QStringLiteral("crop"), e.cropPixels());
    }
    return o;
}

// Runs of bytes where `block` differs from what its fields describe.
QJsonArray otherBytesJson(const LayoutBlock& block)
{
    const LayoutBlock described = describedLayout(block);
    const auto have = block.bytes();
    const auto base = described.bytes();
    QJsonArray runs;
    // The loop header has no increment because the body moves `i` itself, past one equal byte or a
    // whole run of differing ones. If bytes 10, 11 and 13 differ, the runs are offset 10 with two
    // bytes and offset 13 with one.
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
        // The hex holds the block's own bytes, not a difference from the rebuilt block, so
        // readOtherBytes can write them straight back.
        run.insert(
            QStringLiteral("hex"),
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(have.data() + start), i - start).toHex()));
        runs.append(run);
    }
    return runs;
}

// Carries an error from the depth of the nested read functions up to run(), so none of them has to
// pass a failure on by its return value.
struct Refused {
    LayoutJsonError error;
};

// From this magnitude on a double rounds to an infinite float32: FLT_MAX and half its last place (2^128 − 2^103,
// exact in a double; the tie rounds to the even infinity).
constexpr double kFloatOverflow = double(std::numeric_limits<float>::max()) + 0x1p103;

// The field a byte of the block belongs to, for a refusal that names it.
QString fieldAt(int offset)
{
    // Expects an offset inside the block. The tests follow the storage order, and each one relies
    // on the earlier ones having taken the lower offsets.
    if (offset < 4)
        return QStringLiteral("count");
    if (offset < kLayoutHeaderSize)
        return QStringLiteral("reserved");
    const int index = (offset - kLayoutHeaderSize) / kWindowRecordSize;
    const int at = (offset - kLayoutHeaderSize) % kWindowRecordSize;
    const QString window = QStringLiteral("windows[%1]").arg(index);
    static const char* const codes[] = {"corner", "z", "cropType", "aspect"};
    if (at < 4)
        return window + u'.' + QLatin1String(codes[at]);
    // Each record carries four bytes of the layout's name, so a change here is reported against
    // the name and not against a window.
    if (at < 8)
        return QStringLiteral("name");
    // The first entry starts at byte 8 of the record. Byte 8 therefore gives "x.mode", and byte 13
    // gives inEntry 5, which is "x.crop".
    const int inEntry = (at - 8) % kCoordinateEntrySize;
    const QString entry = window + u'.' + QString::fromUtf16(kAxisKeys[(at - 8) / kCoordinateEntrySize]);
    if (inEntry == 0)
        return entry + QStringLiteral(".mode");
    if (inEntry == 1)
        return entry + QStringLiteral(".cropMode");
    if (inEntry >= 4 && inEntry < 8)
        return entry + QStringLiteral(".crop");
    return entry + QStringLiteral(".value");
}

// Reads one description into a block; every check throws Refused with the path it is at, caught in run().
class Reader {
public:
    // The block is filled in place, so a refusal part way leaves it half written. It is cleared
    // before the error is returned, and a caller never gets a partial layout.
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
    // Being noreturn lets a function with a result, such as modeCode, end in a refusal without a
    // return statement. Code after a call can rely on the tested condition.
    [[noreturn]] static void refuse(const QString& path, const QString& reason) { throw Refused{{path, reason}}; }

    // Builds paths such as "windows[2].x.crop" step by step. The root has an empty path, so its
    // keys get no leading dot.
    static QString member(const QString& path, const QString& key) { return path.isEmpty() ? key : path + u'.' + key; }

    // Refusing unknown keys keeps a misspelt optional key from being passed over in silence while
    // its default is used.
    static void refuseUnknownKeys(const QJsonObject& o, const QString& path,
                                  std::initializer_list<const char16_t*> known)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool found = false;
            for (const char16_t* k : known)
                found = found || it.key() == QStringView(k);
            // An empty key is named as written, so that the refusal still says where it is.
            if (!found)
                refuse(member(path, it.key().isEmpty() ? QStringLiteral("\"\"") : it.key()),
                       QStringLiteral("unknown key"));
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

    // The bounds used in this code have at most 32 bits, so they are exact as doubles. The range
    // test must come before the cast, because converting a double that int64_t cannot hold is
    // undefined. 3.0 is accepted as 3, while 2.5 is refused.
    static int64_t integer(const QJsonValue& v, const QString& path, int64_t lo, int64_t hi)
    {
        const double d = number(v, path);
        if (std::floor(d) != d)
            refuse(path, QStringLiteral("expected a whole number"));
        if (d < double(lo) || d > double(hi))
            refuse(path, QStringLiteral("%1 is outside %2 to %3").arg(QString::number(d, 'g', 17)).arg(lo).arg(hi));
        return int64_t(d);
    }

    // Only an absent key gives the fallback, which is returned without a range check. A key that
    // is present with null goes to integer() and is refused as not a number.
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
        // An empty text fails here too, so chopped(1) below has a character to remove. `bad` does
        // not return, as refuse throws.
        if (!text.endsWith(u'%'))
            bad();
        const QStringView digits = QStringView(text).chopped(1);
        int i = 0;
        if (i < digits.size() && (digits[i] == u'+' || digits[i] == u'-'))
            ++i;
        int before = 0, after = 0;
        bool wholePart = false; // a non-zero digit before the point
        // isDigit also accepts digits of other scripts. The limit of 128 keeps to ASCII, so the
        // later toLatin1 loses nothing. Only a non-zero digit sets wholePart: "000" before the
        // point still means a tiny number if the conversion fails.
        while (i < digits.size() && digits[i].isDigit() && digits[i].unicode() < 128)
            wholePart = wholePart || digits[i] != u'0', ++i, ++before;
        if (i < digits.size() && digits[i] == u'.') {
            ++i;
            while (i < digits.size() && digits[i].isDigit() && digits[i].unicode() < 128)
                ++i, ++after;
        }
        // Anything left over, as in "1e5%", "25 %" or "1.2.3%", leaves `i` short of the end. The
        // digit count refuses "%", "-%" and ".%", while ".5%" and "5.%" pass.
        if (i != digits.size() || before + after == 0)
            bad();
        bool ok = false;
        const double d = digits.toLatin1().toDouble(&ok); // the C locale's point, whatever the user's locale
        // Only a magnitude beyond a double, or too close to zero for one, fails once the syntax is right.
        if (!ok || !std::isfinite(d))
            refuse(path,
                   wholePart ? QStringLiteral("\"%1\" is too large a percentage").arg(text)
                             : QStringLiteral("\"%1\" is too close to zero to be told from 0").arg(text));
        return d;
    }

    // Negative pixels are allowed; the only limits are those of a signed 32-bit integer.
    static int32_t pixels(const QJsonValue& v, const QString& path)
    {
        return int32_t(integer(v, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

    // Turns "25%" into 0.25. The division can underflow a tiny but non-zero percentage to 0, which
    // would store something other than what was written.
    static double fraction(double percentage, const QString& text, const QString& path)
    {
        const double f = percentage / 100.0;
        if (f == 0 && percentage != 0)
            refuse(path, QStringLiteral("\"%1\" is too close to zero to be told from 0").arg(text));
        return f;
    }

    // The crop is stored as a percentage, so nothing is divided by 100: "12.5%" is stored as 12.5.
    static float cropPercent(double d, const QString& path)
    {
        // The range is tested before the narrowing to float. In this negated form the test would
        // refuse NaN as well, since every comparison with NaN is false.
        if (!(std::fabs(d) < kFloatOverflow))
            refuse(path, QStringLiteral("too large for a crop percentage"));
        const float f = float(d);
        if (f == 0 && d != 0)
            refuse(path, QStringLiteral("too close to zero for a crop percentage to be told from 0"));
        return f;
    }

    // The IEEE bits written beside a value no JSON number carries (NaN, ±Inf, −0): `digits` hexadecimal digits.
    // The value beside them must say the same: null for NaN and infinities, else the number.
    static uint64_t bits(const QJsonObject& o, const QString& path, const QString& key, int digits)
    {
        const QString bitsKey = key + QStringLiteral("Bits");
        const QString text = o.value(bitsKey).toString();
        // An absent key or one that is not a string fails isString and gets the same refusal as a
        // wrong length.
        bool ok = o.value(bitsKey).isString() && text.size() == digits;
        for (QChar c : text)
            ok = ok && c.unicode() < 128 && std::isxdigit(c.unicode());
        if (!ok)
            refuse(member(path, bitsKey), QStringLiteral("expected %1 hexadecimal digits").arg(digits));
        // The conversion needs no check of its own: the text is known to be hexadecimal, and 16
        // digits fill 64 bits exactly.
        const uint64_t b = text.toULongLong(nullptr, 16);
        // With 16 digits "3fd0000000000000" is 0.25, and the key beside it must hold 0.25;
        // "7ff0000000000000" is infinity, and the key must hold null.
        const double value = digits == 16 ? std::bit_cast<double>(b) : double(std::bit_cast<float>(uint32_t(b)));
        const QJsonValue shown = o.value(key);
        const bool agrees =
            std::isfinite(value) ? shown.isDouble() && shown.toDouble() == value : shown.isNull() && o.contains(key);
        if (!agrees)
            refuse(member(path, key),
                   std::isfinite(value)
                       ? QStringLiteral("does not agree with %1 %2").arg(bitsKey, text)
                       : QStringLiteral("expected null beside %1 %2, which is not a number").arg(bitsKey, text));
        return b;
    }

    // mode: 0 absolute, 1 relative, -1 not given.
    static int modeCode(const QJsonObject& o, const QString& path, const QString& key)
    {
        // A missing mode is kept apart from "absolute" because readValue and readCrop then choose
        // by the JSON type, and a percentage string is allowed.
        if (!o.contains(key))
            return -1;
        const QJsonValue v = o.value(key);
        // toString gives an empty string for a value that is not a string, so a number or null
        // matches neither word and is refused below.
        if (v.toString() == u"absolute")
            return 0;
        if (v.toString() == u"relative")
            return 1;
        refuse(member(path, key), QStringLiteral("expected \"absolute\" or \"relative\""));
    }

    // The window position or size: a number of pixels, a percentage string, or (with mode "relative") a fraction.
    static void readValue(const QJsonValue& v, int mode, CoordinateEntryView e, const QString& path)
    {
        // The string form wins unless the mode says "absolute"; a number is a fraction only with
        // mode "relative". A bare 0.25 therefore goes to pixels() and is refused as not whole,
        // rather than being taken for a quarter.
        if (v.isString()) {
            if (mode == 0)
                refuse(path, QStringLiteral("a percentage with mode \"absolute\""));
            e.setMode(uint8_t(CoordMode::Relative));
            e.setFraction(fraction(percent(v.toString(), path), v.toString(), path));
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
        // Here a number with crop mode "relative" is already a percentage, so 12.5 and "12.5%"
        // store the same crop. In readValue a number is a fraction instead.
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

    // Takes either a bare number or string, which sets just the position or size, or an object
    // that can set the crop too. The bare form does not touch the crop, which stays as readRoot's
    // clear() left it.
    static void readEntry(const QJsonValue& v, CoordinateEntryView e, const QString& path)
    {
        if (!v.isObject()) {
            if (!v.isDouble() && !v.isString())
                refuse(path, QStringLiteral("expected a number of pixels, a percentage such as \"25%\" or an object"));
            readValue(v, -1, e, path);
            return;
        }
        const QJsonObject o = v.toObject();
        refuseUnknownKeys(o, path, {u"mode", u"value", u"valueBits", u"cropMode", u"crop", u"cropBits"});
        const QString valueKey = QStringLiteral("value"), cropKey = QStringLiteral("crop");
        if (!o.contains(valueKey))
            refuse(member(path, valueKey), QStringLiteral("missing"));
        const int mode = modeCode(o, path, QStringLiteral("mode"));
        if (o.contains(QStringLiteral("valueBits"))) {
            // The mode must be written out here. A missing one gives -1 and is refused, as nothing
            // else says that the bits are those of a fraction.
            if (mode != 1)
                refuse(member(path, QStringLiteral("valueBits")), QStringLiteral("only with mode \"relative\""));
            e.setMode(uint8_t(CoordMode::Relative));
            e.setFraction(std::bit_cast<double>(bits(o, path, valueKey, 16)));
        } else {
            readValue(o.value(valueKey), mode, e, member(path, valueKey));
        }
        const int cropMode = modeCode(o, path, QStringLiteral("cropMode"));
        if (o.contains(QStringLiteral("cropBits"))) {
            if (cropMode != 1)
                refuse(member(path, QStringLiteral("cropBits")), QStringLiteral("only with crop mode \"relative\""));
            e.setCropMode(uint8_t(CoordMode::Relative));
            // The same four bytes as the percentage; written as an integer so that no NaN is ever quietened.
            e.setCropPixels(std::bit_cast<int32_t>(uint32_t(bits(o, path, cropKey, 8))));
        } else if (o.contains(cropKey)) {
            // The crop is optional, unlike the value. With crop mode "relative" and no crop, 0
            // percent is stored so that the mode is kept; with "absolute" or no crop mode, the
            // entry's crop is left as it was cleared.
            readCrop(o.value(cropKey), cropMode, e, member(path, cropKey));
        } else if (cropMode == 1) {
            readCrop(QJsonValue(0), 1, e, member(path, cropKey));
        }
    }

    // A number, or null with its bits beside it, as layoutToJson writes a value.
    static bool isPrintedNumber(const QJsonObject& e, const QString& key)
    {
        return e.value(key).isDouble() || (e.value(key).isNull() && e.contains(key + QStringLiteral("Bits")));
    }

    // Every key present, as layoutToJson writes them: entries as objects whose value and crop are numbers.
    static bool isPrintedWindow(const QJsonObject& o)
    {
        for (const char16_t* key : {u"window", u"corner", u"z", u"aspect", u"cropType"})
            if (!o.contains(QString::fromUtf16(key)))
                return false;
        // toObject gives an empty object for a number or string, so a window with a short form
        // such as "x": 480 does not count as printed and is held to the stricter limits in
        // readWindow.
        for (const char16_t* axis : kAxisKeys) {
            const QJsonObject e = o.value(QString::fromUtf16(axis)).toObject();
            if (!e.value(QStringLiteral("mode")).isString() || !isPrintedNumber(e, QStringLiteral("value")) ||
                !e.value(QStringLiteral("cropMode")).isString() || !isPrintedNumber(e, QStringLiteral("crop")))
                return false;
        }
        return true;
    }

    // Relies on readRoot having refused a missing or empty `windows` first, because the loop would
    // then have nothing to test and the answer could be true. A single short-form window makes the
    // whole document count as written by hand, which limits its name.
    static bool isPrintedDocument(const QJsonObject& root)
    {
        for (const char16_t* key : {u"count", u"reserved", u"name"})
            if (!root.contains(QString::fromUtf16(key)))
                return false;
        for (const QJsonValue w : root.value(QStringLiteral("windows")).toArray())
            if (!isPrintedWindow(w.toObject()))
                return false;
        return true;
    }

    static void readWindow(const QJsonValue& v, int index, WindowRecordView r, const QString& path)
    {
        if (!v.isObject())
            refuse(path, QStringLiteral("expected an object"));
        const QJsonObject o = v.toObject();
        refuseUnknownKeys(o, path, {u"window", u"corner", u"z", u"aspect", u"cropType", u"x", u"y", u"w", u"h"});
        // The number is optional and only confirms the position, counted from 1. A window moved
        // within the array without renumbering is caught: "window": 2 in windows[2], the third
        // place, is refused.
        if (o.contains(QStringLiteral("window")) &&
            integer(o.value(QStringLiteral("window")), member(path, QStringLiteral("window")), 1, kMaxWindows) !=
                index + 1)
            refuse(member(path, QStringLiteral("window")),
                   QStringLiteral("window %1 in position %2")
                       .arg(o.value(QStringLiteral("window")).toInteger())
                       .arg(index + 1));
        // A window written out in full is a copy of a stored one and is taken as the open command takes it: any
        // byte in its codes (the check warns of one outside the documented values), and sizes a drag in the
        // editor may leave narrower than the properties dialog lets anyone type.
        const bool stored = isPrintedWindow(o);
        r.setCorner(uint8_t(optionalInteger(o, path, u"corner", 0,
                                            stored ? std::numeric_limits<uint8_t>::max() : kCornerCount - 1, 0)));
        // Without "z" the windows are ordered by their place in the array: the first gets 0, the
        // second 1.
        r.setZOrder(uint8_t(optionalInteger(o, path, u"z", 0, std::numeric_limits<uint8_t>::max(), index)));
        r.setAspectMode(uint8_t(optionalInteger(o, path, u"aspect", 0,
                                                stored ? std::numeric_limits<uint8_t>::max() : kAspectModeCount - 1,
                                                kAspectNotSet)));
        r.setCropType(uint8_t(optionalInteger(o, path, u"cropType", 0,
                                              stored ? std::numeric_limits<uint8_t>::max() : kCropTypeCount - 1, 0)));
        // The four axes have no default; a window that lacks one is refused.
        for (int a = 0; a < 4; ++a) {
            const QString key = QString::fromUtf16(kAxisKeys[a]);
            if (!o.contains(key))
                refuse(member(path, key), QStringLiteral("missing"));
            readEntry(o.value(key), r.entry(Axis(a)), member(path, key));
        }
        if (stored)
            return;
        // Checked after the loop because recordRefusal is given the whole record, with the codes
        // and all four entries in place. The refused axis and the kind of refusal give the path,
        // for example "windows[0].w" or "windows[0].w.crop".
        if (const auto refusal = recordRefusal(r)) {
            QString at = member(path, QString::fromUtf16(kAxisKeys[int(refusalAxis(*refusal))]));
            refuse(isCropRefusal(*refusal) ? member(at, QStringLiteral("crop")) : at, refusalText(*refusal));
        }
    }

    // Runs are written in array order and may overlap, in which case the later one wins. An empty
    // hex string is accepted and writes nothing. Whether a run disturbs a field is not tested here
    // but in readRoot, once all runs are in.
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
            // QByteArray::fromHex skips characters that are not hexadecimal instead of failing,
            // which would shift the bytes after them, so the text is checked first.
            for (QChar c : hex)
                hexOk = hexOk && c.unicode() < 128 && std::isxdigit(c.unicode());
            if (!hexOk)
                refuse(member(at, hexKey), QStringLiteral("expected a string of hexadecimal byte pairs"));
            const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
            // The end is exclusive: one byte at the last offset fits, two do not. This check is
            // what keeps the writes below inside the block.
            if (offset + bytes.size() > kLayoutBlockSize)
                refuse(member(at, hexKey),
                       QStringLiteral("runs past the end of the layout (%1 bytes)").arg(kLayoutBlockSize));
            for (qsizetype k = 0; k < bytes.size(); ++k)
                block.mutableBytes()[size_t(offset + k)] = uint8_t(bytes[k]);
        }
    }

    static void readRoot(const QJsonObject& root, LayoutBlock& block)
    {
        // "file" is accepted but not read, so a document that carries it still loads.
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
        // The count follows from the array. A written one only has to agree with it, so removing a
        // window without changing "count" is refused.
        const int64_t count = optionalInteger(root, QString(), u"count", 1, kMaxWindows, n);
        if (count != n)
            refuse(QStringLiteral("count"), QStringLiteral("%1, but %2 windows are given").arg(count).arg(n));

        // A layout written out in full keeps whatever name its file held (up to the 144 name bytes); a written
        // one is held to the name field's limit.
        const bool stored = isPrintedDocument(root);
        QString name;
        if (root.contains(QStringLiteral("name"))) {
            const QJsonValue v = root.value(QStringLiteral("name"));
            if (!v.isString())
                refuse(QStringLiteral("name"), QStringLiteral("expected a string"));
            name = v.toString();
            if (!stored && name.size() > kMaxNameChars)
                refuse(QStringLiteral("name"),
                       QStringLiteral("%1 characters, at most %2").arg(name.size()).arg(kMaxNameChars));
            if (name.contains(QChar(0)))
                refuse(QStringLiteral("name"), QStringLiteral("contains a zero character"));
        }

        // The block has to be cleared before anything is set, as optional parts that the document
        // leaves out are not written later.
        block.clear();
        block.setCount(int32_t(count));
        block.setReservedWord(uint32_t(optionalInteger(root, QString(), u"reserved", 0, 0xffffffffLL, 0)));
        storeLayoutName(block, name);
        for (int i = 0; i < n; ++i)
            readWindow(windows[i], i, block.record(i), QStringLiteral("windows[%1]").arg(i));
        // This copy must be taken before the other bytes go in; it is the reference for the
        // comparison at the end.
        const LayoutBlock described = block;
        if (root.contains(QStringLiteral("otherBytes")))
            readOtherBytes(root.value(QStringLiteral("otherBytes")), block, QStringLiteral("otherBytes"));

        // The block must say what its fields say: the other bytes fill in only what no field describes, so the
        // count stays the number of windows given and every code, mode, value and crop stays the one written.
        if (readLayoutName(block) != name)
            refuse(QStringLiteral("name"),
                   QStringLiteral("the layout's %1 name bytes would read back as \"%2\"")
                       .arg(kMaxNameBytes)
                       .arg(readLayoutName(block)));
        // Rebuilding drops the bytes that no field shows, so ordinary other bytes vanish from the
        // comparison. A run that turns an absolute entry into a relative one survives the
        // rebuilding, differs from the copy and is refused at that byte.
        const LayoutBlock redescribed = describedLayout(block);
        const auto have = redescribed.bytes();
        const auto want = described.bytes();
        for (int i = 0; i < kLayoutBlockSize; ++i)
            if (have[size_t(i)] != want[size_t(i)])
                refuse(QStringLiteral("otherBytes"),
                       QStringLiteral("byte %1 changes %2, which its field describes").arg(i).arg(fieldAt(i)));
    }
};

} // namespace

// Rebuilds a block from nothing but what its fields say. The writer and the reader both use it to
// decide which bytes are "other", so a field added to the JSON has to be copied here as well;
// otherwise its bytes would also appear among the other bytes.
LayoutBlock describedLayout(const LayoutBlock& block)
{
    LayoutBlock d;
    d.setCount(block.count());
    d.setReservedWord(block.reservedWord());
    // Reading the name out and storing it again leaves behind any bytes that are not part of the
    // name as read.
    storeLayoutName(d, readLayoutName(block));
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
            // Modes are reduced to 0 or 1. A stored mode byte with another value that reads as the
            // same mode thus differs from the rebuilt block, and otherBytesJson records it.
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

// Writes every key that isPrintedWindow and isPrintedDocument look for. That is how the reader
// knows a full copy and accepts codes, sizes and names beyond the limits for hand-written input,
// so leaving a key out here would make some stored layouts unreadable.
QJsonObject layoutToJson(const LayoutBlock& block)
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
    // Widened because a word above 2147483647 does not fit in an int; the reader accepts up to
    // 0xffffffff.
    root.insert(QStringLiteral("reserved"), qint64(block.reservedWord()));
    root.insert(QStringLiteral("name"), readLayoutName(block));
    root.insert(QStringLiteral("windows"), windows);
    const QJsonArray other = otherBytesJson(block);
    if (!other.isEmpty())
        root.insert(QStringLiteral("otherBytes"), other);
    return root;
}

// An object that is already built skips the duplicate key check, which needs the text.
LayoutJsonResult layoutFromJson(const QJsonObject& object) { return Reader().run(object); }

LayoutJsonResult layoutFromJson(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    LayoutJsonResult result;
    // The syntax is checked first, so the search for duplicate keys runs only on text that parsed
    // as a JSON object.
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
    // The parsed document has kept only the last of a key's values: which one was meant cannot be told.
    if (const auto duplicate = findDuplicateJsonKey(text)) {
        result.error = LayoutJsonError{
            printableText(duplicate->path),
            QStringLiteral("the key \"%1\" is given more than once in one object").arg(printableText(duplicate->key))};
        return result;
    }
    return layoutFromJson(doc.object());
}

} // namespace tessera
