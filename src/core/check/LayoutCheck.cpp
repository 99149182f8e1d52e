/*
 * Runs the layout checks and turns each problem into a Finding with a code, a severity, window
 * numbers, a sentence and JSON values. checkLayout builds a Checker for one block; its run method
 * checks the block's own words, then each window alone, then the windows against each other, and
 * sorts the result. The window pass must come first, because it marks in m_placed which windows
 * have a usable rectangle on the screen, and the later checks look only at those. The functions at
 * the end derive severity and code text from the code's number and format findings as lines.
 */
#include "core/check/LayoutCheck.h"

#include "core/check/RectRegion.h"
#include "core/editor/Geometry.h"
#include "core/editor/HitCache.h"
#include "core/layout/LayoutName.h"
#include "core/text/FixedDecimal.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tessera {

namespace {

// Beyond these magnitudes a window's edges no longer fit the device's 32-bit arithmetic (RecordToRect wraps), so
// the rectangle would be meaningless; no real layout comes near them.
constexpr double kMaxFraction = 65536.0;
// The limits leave room for adding: 65536 times the screen width of 1920 is 125829120, and two
// values of 2^28 sum to 2^29, both well below 2^31.
constexpr int32_t kMaxPixels = 1 << 28;
// Crop values are typed with two decimals and held as float32: sums are compared with this much slack.
constexpr double kPercentSlack = 1e-3;

const PixelRect kScreen = kDeviceScreen;

QJsonArray rectJson(const PixelRect& r) { return QJsonArray{r.left, r.top, r.right, r.bottom}; }

QString percentText(double v) { return formatFixed(v, 2) + u'%'; }

// Seventeen significant digits identify a double exactly. NaN and infinity also come out as text,
// which a JSON number could not carry.
QString valueText(double v) { return QString::number(v, 'g', 17); }

QString axisName(Axis a)
{
    switch (a) {
    case Axis::X: return QStringLiteral("X");
    case Axis::Y: return QStringLiteral("Y");
    case Axis::W: return QCoreApplication::translate("LayoutCheck", "宽");
    case Axis::H: return QCoreApplication::translate("LayoutCheck", "高");
    }
    // Reached only for a value outside the four enumerators; the switch has no default.
    return {};
}

// The separators of the finding texts' lists: a full-width comma between clauses, an enumeration comma between
// window names.
QString comma() { return QCoreApplication::translate("LayoutCheck", "，"); }
QString enumerationComma() { return QCoreApplication::translate("LayoutCheck", "、"); }

// Keys for the JSON detail. They are fixed and never translated, unlike axisName, so a reader of
// the detail can match on them in every language.
const char16_t* axisKey(Axis a)
{
    switch (a) {
    case Axis::X: return u"x";
    case Axis::Y: return u"y";
    case Axis::W: return u"width";
    case Axis::H: return u"height";
    }
    return u"";
}

// The shortest decimal that reads back as the same float32, as a double: a typed 33.33 % stays 33.33 in the
// detail and in sums instead of 33.330001831054688.
double shortestDouble(float v)
{
    // NaN and infinity have no decimal form to shorten, so they pass through for the callers' own
    // isfinite tests.
    if (!std::isfinite(v))
        return double(v);
    char buffer[64];
    // Without a precision argument to_chars writes the shortest digits that round-trip. It adds no
    // terminator, so one byte of the buffer is held back for the one strtod needs.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, v);
    *written.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

// The order in which axes are examined and listed in findings. The crop checks also use int(axis)
// as an array index and read 0 to 3 as X, Y, W, H, so the enumerator values must match this order.
constexpr Axis kAxes[] = {Axis::X, Axis::Y, Axis::W, Axis::H};

// Holds the state of one pass over one block: the findings so far and the windows found placeable.
// It is meant for a single run, since run moves the findings out and m_placed is never reset.
class Checker {
public:
    explicit Checker(const LayoutBlock& block) : m_block(block) {}

    std::vector<Finding> run()
    {
        checkLayoutWords();
        const std::vector<DrawItem> drawList = buildDrawList(m_block, kScreen);
        // Fills m_placed as a side effect, so this loop must finish before the list of placed
        // windows is built.
        for (const DrawItem& item : drawList)
            checkWindow(item);
        // Only windows with a real rectangle on the screen take part in the checks between windows.
        std::vector<const DrawItem*> placed;
        // Keeps the draw list's order, bottom window first, which checkCoverage relies on to know
        // what lies above what.
        for (const DrawItem& item : drawList)
            if (m_placed[size_t(item.index)])
                placed.push_back(&item);
        checkCoverage(placed);
        checkPairs(placed);
        checkUncovered(placed);

        // A stable sort leaves findings that tie on all three keys in the order they were added,
        // so several byte findings of one window stay in the order of the field table.
        std::stable_sort(m_findings.begin(), m_findings.end(), [](const Finding& a, const Finding& b) {
            // Windows are numbered from 1, so 0 puts findings about the whole layout ahead of
            // window 1 within their severity.
            const int wa = a.windows.isEmpty() ? 0 : a.windows.front();
            const int wb = b.windows.isEmpty() ? 0 : b.windows.front();
            if (a.severity != b.severity)
                return a.severity < b.severity;
            if (wa != wb)
                return wa < wb;
            return a.code < b.code;
        });
        return std::move(m_findings);
    }

private:
    // The severity is always derived from the code, so the two cannot disagree in a finding.
    // Window numbers passed here count from 1.
    void add(CheckCode code, QList<int> windows, const QString& text, const QJsonObject& detail)
    {
        m_findings.push_back({code, severityOf(code), std::move(windows), text, detail});
    }

    // Takes the 1-based number used in findings, while the namespace function takes a 0-based
    // index. The qualification is needed because this member hides that function.
    static QString windowName(int number) { return tessera::windowName(number - 1); }

    static QString windowList(const QList<int>& numbers)
    {
        QStringList names;
        for (int n : numbers)
            names << windowName(n);
        return names.join(enumerationComma());
    }

    // Checks the values that belong to the block and not to a window; its findings therefore carry
    // an empty window list. A bad count does not stop the run.
    void checkLayoutWords()
    {
        const int32_t count = m_block.count();
        if (count < 1 || count > kMaxWindows)
            add(CheckCode::WindowCount, {},
                QCoreApplication::translate("LayoutCheck", "窗口数为%1，不在1到36之间").arg(count),
                {{QStringLiteral("count"), count}});
        const uint32_t reserved = m_block.reservedWord();
        if (reserved != 0) {
            // Pads to eight digits, so 255 reads 0x000000FF. toUpper applies to the digits alone
            // and leaves the prefix in lower case.
            const QString hex =
                QStringLiteral("0x") + QStringLiteral("%1").arg(reserved, 8, 16, QLatin1Char('0')).toUpper();
            // The word is unsigned 32-bit, so it is widened to qint64 to keep values above 2^31 -
            // 1 positive in the JSON.
            add(CheckCode::ReservedWord, {}, QCoreApplication::translate("LayoutCheck", "保留字不为0（%1）").arg(hex),
                {{QStringLiteral("reservedWord"), qint64(reserved)}, {QStringLiteral("hex"), hex}});
        }
    }

    // Goes from raw values to the rectangle and returns at the first stage that makes the next one
    // meaningless: invalid values, then empty size, then off screen. A window that returns early
    // stays unmarked in m_placed and is left out of the coverage, pair and uncovered checks.
    void checkWindow(const DrawItem& item)
    {
        const int number = item.index + 1;
        const ConstWindowRecordView rec = m_block.record(item.index);
        // Bytes and crop do not depend on the rectangle, so they are checked before any early
        // return and reported even for a window that cannot be placed.
        checkBytes(number, rec);
        checkCrop(number, rec);

        // Values first: a rectangle computed from a NaN or a wrapped value says nothing about the window.
        QStringList bad;
        QJsonArray badJson;
        for (Axis a : kAxes) {
            const auto e = rec.entry(a);
            if (e.isRelative()) {
                const double f = e.fraction();
                // The isfinite test is needed on its own, because a NaN compares false with the
                // limit and would slip through. The limit itself, 65536, is still accepted.
                if (!std::isfinite(f) || std::fabs(f) > kMaxFraction) {
                    bad << QCoreApplication::translate("LayoutCheck", "%1相对值为%2").arg(axisName(a), valueText(f));
                    // The value is stored as text since it may be NaN or infinite; the absolute
                    // branch does the same, so the key has one type in both modes.
                    badJson.append(QJsonObject{{QStringLiteral("entry"), QString::fromUtf16(axisKey(a))},
                                               {QStringLiteral("mode"), QStringLiteral("relative")},
                                               {QStringLiteral("value"), valueText(f)}});
                }
            } else if (std::abs(int64_t(e.pixels())) > kMaxPixels) {
                // The test above widens to 64 bits before taking the absolute value, because the
                // magnitude of the smallest int32 does not fit an int32.
                bad << QCoreApplication::translate("LayoutCheck", "%1绝对值为%2").arg(axisName(a)).arg(e.pixels());
                badJson.append(QJsonObject{{QStringLiteral("entry"), QString::fromUtf16(axisKey(a))},
                                           {QStringLiteral("mode"), QStringLiteral("absolute")},
                                           {QStringLiteral("value"), QString::number(e.pixels())}});
            }
        }
        // All bad entries of a window go into one finding, so a record with both X and Y broken is
        // reported once with two clauses.
        if (!bad.isEmpty()) {
            add(CheckCode::InvalidValue, {number},
                QCoreApplication::translate("LayoutCheck", "坐标值无效（%1），无法确定窗口的位置和大小")
                    .arg(bad.join(comma())),
                {{QStringLiteral("entries"), badJson}});
            return;
        }

        const PixelRect r = item.rect;
        const auto sizeDetail = [&r] {
            return QJsonObject{{QStringLiteral("rect"), rectJson(r)},
                               {QStringLiteral("width"), r.width()},
                               {QStringLiteral("height"), r.height()}};
        };
        // Small relative sizes or negative pixel sizes can end here although each value passed the
        // range test.
        if (r.width() <= 0 || r.height() <= 0) {
            add(CheckCode::EmptySize, {number},
                QCoreApplication::translate("LayoutCheck", "窗口在设备屏幕上宽%1、高%2，宽或高不大于0")
                    .arg(r.width())
                    .arg(r.height()),
                sizeDetail());
            return;
        }
        // Right and bottom edges are exclusive, so a window starting exactly at the screen's right
        // edge only touches it, has an empty common part and counts as off screen.
        if (RectRegion::isEmptyRect(RectRegion::intersected(r, kScreen))) {
            add(CheckCode::OffScreen, {number},
                QCoreApplication::translate("LayoutCheck", "窗口完全在设备屏幕之外（位置(%1, %2)，大小%3×%4）")
                    .arg(r.left)
                    .arg(r.top)
                    .arg(r.width())
                    .arg(r.height()),
                {{QStringLiteral("rect"), rectJson(r)}});
            return;
        }
        // From here on the window shows at least one pixel inside the screen. The slot is chosen
        // by record index, not by position in the draw list.
        m_placed[size_t(item.index)] = true;

        struct Edge {
            const char16_t* key;
            const char* name;
            int64_t beyond;
        };
        // Each distance is written so that a positive number means outside: a left edge 40 pixels
        // before the screen's gives 40, one inside gives zero or less. The 64-bit operands keep
        // the subtraction from overflowing.
        const Edge edges[] = {
            {u"left", QT_TRANSLATE_NOOP("LayoutCheck", "左边"), int64_t(kScreen.left) - r.left},
            {u"top", QT_TRANSLATE_NOOP("LayoutCheck", "上边"), int64_t(kScreen.top) - r.top},
            {u"right", QT_TRANSLATE_NOOP("LayoutCheck", "右边"), int64_t(r.right) - kScreen.right},
            {u"bottom", QT_TRANSLATE_NOOP("LayoutCheck", "下边"), int64_t(r.bottom) - kScreen.bottom}};
        QStringList parts;
        QJsonArray edgeKeys;
        QJsonObject beyond;
        for (const Edge& e : edges) {
            if (e.beyond <= 0)
                continue;
            // The table holds the source texts, merely marked for translation; the lookup happens
            // here, so the language in force at the time of the check applies.
            parts << QCoreApplication::translate("LayoutCheck", "%1超出%2像素")
                         .arg(QCoreApplication::translate("LayoutCheck", e.name))
                         .arg(e.beyond);
            // The array keeps the order left, top, right, bottom, whereas a QJsonObject sorts its
            // keys.
            edgeKeys.append(QString::fromUtf16(e.key));
            beyond.insert(QString::fromUtf16(e.key), qint64(e.beyond));
        }
        if (!parts.isEmpty())
            add(CheckCode::PartlyOffScreen, {number},
                QCoreApplication::translate("LayoutCheck", "窗口部分超出设备屏幕：%1").arg(parts.join(comma())),
                {{QStringLiteral("rect"), rectJson(r)},
                 {QStringLiteral("edges"), edgeKeys},
                 {QStringLiteral("beyond"), beyond}});

        // Measures the whole rectangle and not its visible part, so a large window with a thin
        // strip on the screen is not small. The finding may come in addition to the one for lying
        // partly off screen.
        if (r.width() < kMinWindowSize || r.height() < kMinWindowSize) {
            QJsonObject detail = sizeDetail();
            detail.insert(QStringLiteral("minimum"), kMinWindowSize);
            add(CheckCode::SmallSize, {number},
                QCoreApplication::translate("LayoutCheck", "窗口在设备屏幕上宽%1、高%2，小于%3像素")
                    .arg(r.width())
                    .arg(r.height())
                    .arg(kMinWindowSize),
                detail);
        }
    }

    // The code bytes of a record and their documented values 0 .. maximum. Names are built only for a finding,
    // as this runs for every window after every edit.
    void checkBytes(int number, ConstWindowRecordView rec)
    {
        struct Field {
            const char16_t* key;
            const char* name;
            int offset;
            int maximum;
        };
        // Offsets count from the start of the record. For each axis the value mode is the entry's
        // first byte and the crop mode the next, hence the + 1. The maximum is inclusive.
        static const Field kFields[] = {
            {u"corner", QT_TRANSLATE_NOOP("LayoutCheck", "参考角"), 0, 3},
            {u"cropType", QT_TRANSLATE_NOOP("LayoutCheck", "视频裁剪类型"), 2, 2},
            {u"aspectMode", QT_TRANSLATE_NOOP("LayoutCheck", "宽高比"), 3, 6},
            {u"xMode", QT_TRANSLATE_NOOP("LayoutCheck", "X值模式"), ConstWindowRecordView::entryOffset(Axis::X), 1},
            {u"xCropMode", QT_TRANSLATE_NOOP("LayoutCheck", "X裁剪值模式"),
             ConstWindowRecordView::entryOffset(Axis::X) + 1, 1},
            {u"yMode", QT_TRANSLATE_NOOP("LayoutCheck", "Y值模式"), ConstWindowRecordView::entryOffset(Axis::Y), 1},
            {u"yCropMode", QT_TRANSLATE_NOOP("LayoutCheck", "Y裁剪值模式"),
             ConstWindowRecordView::entryOffset(Axis::Y) + 1, 1},
            {u"widthMode", QT_TRANSLATE_NOOP("LayoutCheck", "宽值模式"), ConstWindowRecordView::entryOffset(Axis::W),
             1},
            {u"widthCropMode", QT_TRANSLATE_NOOP("LayoutCheck", "宽裁剪值模式"),
             ConstWindowRecordView::entryOffset(Axis::W) + 1, 1},
            {u"heightMode", QT_TRANSLATE_NOOP("LayoutCheck", "高值模式"), ConstWindowRecordView::entryOffset(Axis::H),
             1},
            {u"heightCropMode", QT_TRANSLATE_NOOP("LayoutCheck", "高裁剪值模式"),
             ConstWindowRecordView::entryOffset(Axis::H) + 1, 1},
        };
        const auto bytes = rec.bytes();
        for (const Field& f : kFields) {
            const int value = bytes[size_t(f.offset)];
            if (value <= f.maximum)
                continue;
            // The loop goes on after a finding, so a record gets one finding for each byte out of
            // range.
            add(CheckCode::ByteOutOfRange, {number},
                QCoreApplication::translate("LayoutCheck", "%1的值为%2，不在0到%3之间，设备可能无法识别")
                    .arg(QCoreApplication::translate("LayoutCheck", f.name))
                    .arg(value)
                    .arg(f.maximum),
                {{QStringLiteral("field"), QString::fromUtf16(f.key)},
                 {QStringLiteral("value"), value},
                 {QStringLiteral("range"), QJsonArray{0, f.maximum}}});
        }
    }

    // A crop value as a percentage of the video's width (X, W) or height (Y, H); pixel values are taken against a
    // video of the device screen's size.
    static double cropPercent(ConstCoordinateEntryView e, Axis a)
    {
        if (e.isCropRelative())
            return shortestDouble(e.cropPercent());
        // Computed as a double so that division keeps fractions: 96 pixels in X are 96 × 100 /
        // 1920 = 5 %, and 54 pixels in Y are 54 × 100 / 1080 = 5 %.
        const double full = (a == Axis::X || a == Axis::W) ? kScreen.width() : kScreen.height();
        return double(e.cropPixels()) * 100.0 / full;
    }

    // Shows the value in the unit it is stored in, percent or pixels, so the user meets the number
    // from the record and not the converted one.
    static QString cropValueText(ConstCoordinateEntryView e)
    {
        return e.isCropRelative() ? valueText(shortestDouble(e.cropPercent())) + u'%'
                                  : QCoreApplication::translate("LayoutCheck", "%1像素").arg(e.cropPixels());
    }

    // Converts the four crop entries to percent once and hands them to the check for the crop
    // type, which reads the same four numbers either as edge offsets or as a position and size.
    void checkCrop(int number, ConstWindowRecordView rec)
    {
        const auto type = CropType(rec.cropType());
        // Other types have no crop values to judge; a type byte beyond the documented ones is
        // reported by checkBytes.
        if (type != CropType::Edge && type != CropType::Region)
            return;
        double p[4];
        QJsonObject values;
        QStringList notFinite;
        for (Axis a : kAxes) {
            const auto e = rec.entry(a);
            p[int(a)] = cropPercent(e, a);
            // JSON has no NaN or infinity, so such a value is stored as text while finite ones
            // stay numbers.
            values.insert(QString::fromUtf16(axisKey(a)),
                          std::isfinite(p[int(a)]) ? QJsonValue(p[int(a)]) : QJsonValue(valueText(p[int(a)])));
            if (!std::isfinite(p[int(a)]))
                notFinite << QString::fromUtf16(axisKey(a));
        }
        const QJsonArray notFiniteJson = QJsonArray::fromStringList(notFinite);
        if (type == CropType::Edge)
            checkEdgeCrop(number, rec, p, values, notFiniteJson);
        else
            checkRegionCrop(number, rec, p, values, notFiniteJson);
    }

    void checkEdgeCrop(int number, ConstWindowRecordView rec, const double* p, const QJsonObject& values,
                       const QJsonArray& notFinite)
    {
        // Indexed like p: for an edge crop the X, Y, W and H entries hold the left, top, right and
        // bottom offsets.
        static const char* const kOffsetNames[4] = {
            QT_TRANSLATE_NOOP("LayoutCheck", "左边界偏移量"), QT_TRANSLATE_NOOP("LayoutCheck", "上边界偏移量"),
            QT_TRANSLATE_NOOP("LayoutCheck", "右边界偏移量"), QT_TRANSLATE_NOOP("LayoutCheck", "下边界偏移量")};
        static const char16_t* const kOffsetKeys[4] = {u"left", u"top", u"right", u"bottom"};
        QJsonObject offsets;
        // Renames the axis keys to edge names, so the detail speaks of left or right and not of x
        // or width.
        for (int i = 0; i < 4; ++i)
            offsets.insert(QString::fromUtf16(kOffsetKeys[i]), values.value(QString::fromUtf16(axisKey(Axis(i)))));
        // Must precede the sums: a NaN sum is not below the limit and would be reported as a total
        // that leaves no picture.
        if (!notFinite.isEmpty()) {
            add(CheckCode::EdgeCropNothing, {number},
                QCoreApplication::translate("LayoutCheck", "边缘裁剪的偏移量不是有效数值"),
                {{QStringLiteral("offsetsPercent"), offsets}, {QStringLiteral("notFinite"), notFinite}});
            return;
        }
        struct Pair {
            const char16_t* direction;
            const char* name;
            int first, second;
        };
        // Opposite edges are added, left with right (0 and 2) and top with bottom (1 and 3). Both
        // directions are tested, so one window can yield two findings.
        for (const Pair& pair : {Pair{u"horizontal", QT_TRANSLATE_NOOP("LayoutCheck", "左右"), 0, 2},
                                 Pair{u"vertical", QT_TRANSLATE_NOOP("LayoutCheck", "上下"), 1, 3}}) {
            const double sum = p[pair.first] + p[pair.second];
            // With the slack the limit is 99.999: 60 and 40 sum to 100 and are reported, while
            // 99.99, the nearest total of two-decimal values below 100, passes.
            if (sum < 100.0 - kPercentSlack)
                continue;
            add(CheckCode::EdgeCropNothing, {number},
                QCoreApplication::translate("LayoutCheck", "边缘裁剪的%1偏移量合计%2，裁剪后没有剩余画面")
                    .arg(QCoreApplication::translate("LayoutCheck", pair.name), percentText(sum)),
                {{QStringLiteral("direction"), QString::fromUtf16(pair.direction)},
                 {QStringLiteral("sumPercent"), sum},
                 {QStringLiteral("offsetsPercent"), offsets}});
        }
        for (int i = 0; i < 4; ++i) {
            // Independent of the sums: offsets of -10 and 120 give a total of 110 and also a
            // negative offset, and both are reported.
            if (p[i] >= 0)
                continue;
            add(CheckCode::CropOutsideVideo, {number},
                QCoreApplication::translate("LayoutCheck", "边缘裁剪的%1为负数（%2）")
                    .arg(QCoreApplication::translate("LayoutCheck", kOffsetNames[i]),
                         cropValueText(rec.entry(Axis(i)))),
                {{QStringLiteral("offset"), QString::fromUtf16(kOffsetKeys[i])},
                 {QStringLiteral("percent"), p[i]},
                 {QStringLiteral("offsetsPercent"), offsets}});
        }
    }

    void checkRegionCrop(int number, ConstWindowRecordView, const double* p, const QJsonObject& values,
                         const QJsonArray& notFinite)
    {
        // Here W and H are sizes, so the right and bottom edges are x + w and y + h.
        const double x = p[0], y = p[1], w = p[2], h = p[3];
        QJsonObject detail{{QStringLiteral("regionPercent"), values}};
        if (!notFinite.isEmpty()) {
            // The problem key tells apart the three cases that share the code RegionCropInvalid:
            // notFinite, area and outside. They are tested in this order and only the first that
            // holds is reported.
            detail.insert(QStringLiteral("problem"), QStringLiteral("notFinite"));
            detail.insert(QStringLiteral("notFinite"), notFinite);
            add(CheckCode::RegionCropInvalid, {number},
                QCoreApplication::translate("LayoutCheck", "裁剪区域的值不是有效数值"), detail);
            return;
        }
        // Comes before the position tests, which need a positive size for x + w to be the right
        // edge.
        if (w <= 0 || h <= 0) {
            detail.insert(QStringLiteral("problem"), QStringLiteral("area"));
            add(CheckCode::RegionCropInvalid, {number},
                QCoreApplication::translate("LayoutCheck", "裁剪区域宽%1、高%2，面积不大于0，裁剪后没有画面")
                    .arg(percentText(w), percentText(h)),
                detail);
            return;
        }
        // Touching the video's border is not enough: x at 100, or x at -30 with a width of 30,
        // leaves nothing inside.
        if (x >= 100.0 || y >= 100.0 || x + w <= 0 || y + h <= 0) {
            detail.insert(QStringLiteral("problem"), QStringLiteral("outside"));
            add(CheckCode::RegionCropInvalid, {number},
                QCoreApplication::translate("LayoutCheck",
                                            "裁剪区域（X %1，Y %2，宽%3，高%4）完全在视频画面的0到100%之外")
                    .arg(percentText(x), percentText(y), percentText(w), percentText(h)),
                detail);
            return;
        }
        QStringList parts;
        QJsonArray edges;
        // Compares a single value and not a sum, so it needs no slack.
        if (x < 0) {
            parts << QCoreApplication::translate("LayoutCheck", "左边在%1").arg(percentText(x));
            edges.append(QStringLiteral("left"));
        }
        if (y < 0) {
            parts << QCoreApplication::translate("LayoutCheck", "上边在%1").arg(percentText(y));
            edges.append(QStringLiteral("top"));
        }
        // The slack absorbs rounding of the sum: 100.0005 passes, while 100.01, one step of
        // two-decimal input, is reported.
        if (x + w > 100.0 + kPercentSlack) {
            parts << QCoreApplication::translate("LayoutCheck", "右边到%1").arg(percentText(x + w));
            edges.append(QStringLiteral("right"));
        }
        if (y + h > 100.0 + kPercentSlack) {
            parts << QCoreApplication::translate("LayoutCheck", "下边到%1").arg(percentText(y + h));
            edges.append(QStringLiteral("bottom"));
        }
        // A region entirely inside the video produces no finding.
        if (parts.isEmpty())
            return;
        detail.insert(QStringLiteral("edges"), edges);
        add(CheckCode::CropOutsideVideo, {number},
            QCoreApplication::translate("LayoutCheck", "裁剪区域部分超出视频画面（%1）").arg(parts.join(comma())),
            detail);
    }

    // A window whose visible part the windows drawn after it cover completely. The windows named are those
    // that show in its place: taken from the topmost down, each one that hides some part still visible.
    void checkCoverage(const std::vector<const DrawItem*>& placed)
    {
        for (size_t i = 0; i < placed.size(); ++i) {
            // Only the part on the screen has to be hidden, so a window reaching past the edge can
            // be covered by one that does not.
            const PixelRect visible = RectRegion::intersected(placed[i]->rect, kScreen);
            RectRegion rest(visible);
            QList<int> above;
            // Starts at the topmost window and stops once nothing is left, so a window lying under
            // others that already hide everything is not named. The outer loop does not run for an
            // empty list, so size() - 1 cannot wrap.
            for (size_t j = placed.size() - 1; j > i && !rest.isEmpty(); --j) {
                const PixelRect& r = placed[j]->rect;
                if (!rest.intersects(r))
                    continue;
                above << placed[j]->index + 1;
                rest.subtract(r);
            }
            if (!rest.isEmpty())
                continue;
            // The names were collected from the top down; sorting lists them by window number.
            std::sort(above.begin(), above.end());
            QJsonArray coveredBy;
            for (int n : above)
                coveredBy.append(n);
            add(CheckCode::Covered, {placed[i]->index + 1},
                QCoreApplication::translate("LayoutCheck", "窗口被上层的%1完全遮挡，在屏幕上看不到")
                    .arg(windowList(above)),
                {{QStringLiteral("rect"), rectJson(visible)}, {QStringLiteral("coveredBy"), coveredBy}});
        }
    }

    // Visits each pair once. The two comparisons are separate, so identical rectangles with the
    // same Z order can give both findings.
    void checkPairs(const std::vector<const DrawItem*>& placed)
    {
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const DrawItem* a = placed[i];
                const DrawItem* b = placed[j];
                QList<int> pair{a->index + 1, b->index + 1};
                // Draw order need not follow the numbers: if window 5 is drawn before window 2 the
                // pair is still reported as 2 and 5, which also makes 2 the window it is sorted
                // under.
                std::sort(pair.begin(), pair.end());
                if (a->rect == b->rect)
                    add(CheckCode::SameRect, pair,
                        QCoreApplication::translate("LayoutCheck", "%1与%2的位置和大小完全相同")
                            .arg(windowName(pair[0]), windowName(pair[1])),
                        {{QStringLiteral("rect"), rectJson(a->rect)}});
                if (a->zOrder != b->zOrder)
                    continue;
                // Clipped to the screen, since an overlap beyond it cannot be seen. Windows that
                // merely share an edge do not overlap.
                const PixelRect overlap = RectRegion::intersected(RectRegion::intersected(a->rect, b->rect), kScreen);
                if (RectRegion::isEmptyRect(overlap))
                    continue;
                add(CheckCode::SameZOverlap, pair,
                    QCoreApplication::translate("LayoutCheck",
                                                "%1与%2的Z顺序都是%3且互相重叠，设备上的叠放次序可能与画布不同")
                        .arg(windowName(pair[0]), windowName(pair[1]))
                        .arg(a->zOrder),
                    {{QStringLiteral("zOrder"), a->zOrder}, {QStringLiteral("overlap"), rectJson(overlap)}});
            }
        }
    }

    // Cuts every placed window out of the full screen and measures the rest. With no placed window
    // the whole screen remains and the finding says 100 %.
    void checkUncovered(const std::vector<const DrawItem*>& placed)
    {
        RectRegion rest(kScreen);
        for (const DrawItem* item : placed)
            rest.subtract(item->rect);
        if (rest.isEmpty())
            return;
        const int64_t screenPixels = int64_t(kScreen.width()) * kScreen.height();
        // A screen of 1920 × 1080 has 2073600 pixels, so 20736 uncovered ones are 1 %. A gap of
        // one pixel shows as 0.00% in the text, but the detail keeps the exact count.
        const double percent = double(rest.area()) * 100.0 / double(screenPixels);
        add(CheckCode::Uncovered, {},
            QCoreApplication::translate("LayoutCheck", "设备屏幕有%1没有窗口覆盖").arg(percentText(percent)),
            {{QStringLiteral("uncoveredPixels"), qint64(rest.area())},
             {QStringLiteral("screenPixels"), qint64(screenPixels)},
             {QStringLiteral("uncoveredPercent"), percent},
             {QStringLiteral("boundingRect"), rectJson(rest.boundingRect())}});
    }

    // Held by reference, so the block must outlive the Checker; in checkLayout both last for the
    // one call.
    const LayoutBlock& m_block;
    std::vector<Finding> m_findings;
    // Indexed by record index and false at the start, so a window counts as placed only once
    // checkWindow has reached the end of its tests. Indexes must stay below kMaxWindows.
    std::array<bool, kMaxWindows> m_placed{};
};

} // namespace

QString Finding::codeText() const { return tessera::codeText(code); }

// The hundreds digit carries the severity: 207 / 100 - 1 is 1, a warning. A new code must
// therefore be numbered in the hundred of its severity.
Severity severityOf(CheckCode code) { return Severity(int(code) / 100 - 1); }

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Error: return QStringLiteral("error");
    case Severity::Warning: return QStringLiteral("warning");
    case Severity::Note: return QStringLiteral("note");
    }
    return QString();
}

QString codeText(CheckCode code)
{
    // The letters stand in the order of the Severity values. Code 207 picks W and adds 100 + 7,
    // giving W107.
    static const char16_t kLetters[] = u"EWN";
    return QString(QChar(kLetters[int(severityOf(code))])) + QString::number(100 + int(code) % 100);
}

int countFindings(const std::vector<Finding>& findings, Severity severity)
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const Finding& f) { return f.severity == severity; }));
}

std::vector<Finding> checkLayout(const LayoutBlock& block) { return Checker(block).run(); }

QString findingLine(const Finding& finding)
{
    QStringList windows;
    for (int n : finding.windows)
        windows << tessera::windowName(n - 1);
    // A finding about the whole layout has no subject, so its text follows the code directly.
    const QString subject =
        windows.isEmpty() ? QString() : QCoreApplication::translate("LayoutCheck", "%1：").arg(windows.join(comma()));
    // The three texts are filled in by one arg call, which does not look for placeholders in what
    // it inserts; finding texts may contain percent signs.
    return QStringLiteral("%1  %2%3").arg(finding.codeText(), subject, finding.text);
}

QStringList findingLines(const std::vector<Finding>& findings)
{
    QStringList lines;
    for (const Finding& f : findings)
        lines << findingLine(f);
    return lines;
}

} // namespace tessera
