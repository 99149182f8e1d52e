/*
 * Builds layout blocks in memory, passes them to checkLayout and compares the findings with
 * expected codes, window numbers, details and order. The builders take a block by value, alter an
 * entry, a crop or a raw byte and return it, so a table row can nest them on a known layout.
 * Tables of faulty and near-miss layouts drive two of the tests; the others build their input
 * themselves. Findings number windows from 1 while records are indexed from 0. Rectangles are
 * left, top, right, bottom with right and bottom exclusive, on a screen of 1920 × 1080 pixels.
 */
#include "core/check/LayoutCheck.h"
#include "core/check/RectRegion.h"
#include "core/layout/Presets.h"
#include "support/BlockFixtures.h"
#include "support/RectFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>
#include <random>

using namespace tessera;
using namespace tessera::test;

// addColumn, newRow and QFETCH carry the block through Qt's metatype system. The macro specialises
// a Qt template, so it has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(tessera::LayoutBlock)

namespace {

// A row may leave out z. Windows that do so share Z 0, which matters once two of them overlap.
struct Win {
    PixelRect rect;
    int z = 0;
};

// Windows placed in device pixels (corner 0, all entries absolute), with their Z orders.
LayoutBlock windows(std::initializer_list<Win> list)
{
    LayoutBlock b;
    int i = 0;
    for (const Win& w : list)
        setAbsolute(b.record(i++), w.rect, uint8_t(w.z));
    // The count takes in exactly the records just written, so records after them are not part of
    // the layout.
    b.setCount(i);
    return b;
}

LayoutBlock oneWindow(const PixelRect& r) { return windows({{r}}); }

// `window` is the number a finding shows, hence the subtraction. `value` is a fraction of the
// screen when relative (1.0 in X is 1920 pixels) and a pixel count otherwise. The caller's block
// stays as it was.
LayoutBlock withEntry(LayoutBlock b, int window, Axis a, bool relative, double value)
{
    setEntry(b.record(window - 1), a, relative, value);
    return b;
}

// Crop values for X, Y, W, H in order; `relative` gives percentages, otherwise pixels.
LayoutBlock withCrop(LayoutBlock b, CropType type, std::array<double, 4> values, bool relative)
{
    // Only window 1 gets a crop. For an edge crop the four slots hold the offsets from left, top,
    // right and bottom; for a region crop they hold left, top, width and height.
    WindowRecordView r = b.record(0);
    r.setCropType(uint8_t(type));
    for (int i = 0; i < 4; ++i) {
        // Relies on Axis numbering X, Y, W, H as 0 to 3. NaN and infinity may be passed with
        // `relative` only, since converting them to int32_t is undefined.
        CoordinateEntryView e = r.entry(Axis(i));
        e.setCropMode(relative ? 1 : 0);
        if (relative)
            e.setCropPercent(float(values[size_t(i)]));
        else
            e.setCropPixels(int32_t(values[size_t(i)]));
    }
    return b;
}

// Writes past the typed setters, so a byte can hold a value outside its enum. `offset` counts from
// the start of the window's record: entries take 16 bytes each from offset 8, so the width entry
// starts at 8 + 2 × 16 = 40.
LayoutBlock withByte(LayoutBlock b, int window, int offset, uint8_t value)
{
    b.mutableBytes()[size_t(LayoutBlock::recordOffset(window - 1) + offset)] = value;
    return b;
}

// 400 × 400 pixels, well inside the screen and above the minimum size, so a row built on it shows
// the fault it adds and no other.
const PixelRect kMiddle{100, 100, 500, 500};

// A space-separated list of codes.
QStringList codes(const char* list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); }

// The text has to be valid JSON. Otherwise fromJson gives a null document with an empty object,
// and badLayouts would compare no detail at all.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// Leaves out notes, because a small test window leaves most of the screen empty and so brings an
// N101 that the rows do not list. Order and repeats are kept: two hidden windows give W102 twice.
QStringList problemCodes(const std::vector<Finding>& findings)
{
    QStringList codes;
    for (const Finding& f : findings)
        if (f.severity != Severity::Note)
            codes << f.codeText();
    return codes;
}

// Used for failure messages, one line per finding, so a failed row shows what the check returned
// instead.
QString describe(const std::vector<Finding>& findings)
{
    QString text;
    for (const Finding& f : findings) {
        QStringList numbers;
        for (int w : f.windows)
            numbers << QString::number(w);
        // The four strings go into one arg call, which fills all places in a single pass. Chained
        // calls would search the inserted text for places too, and a finding's text can hold a
        // percent sign.
        text += QStringLiteral("\n  %1 [%2] %3 %4")
                    .arg(f.codeText(), numbers.join(u','), f.text,
                         QString::fromUtf8(QJsonDocument(f.detail).toJson(QJsonDocument::Compact)));
    }
    return text;
}

} // namespace

// QTest runs the private slots as tests; a slot whose name ends in _data is not a test itself but
// fills the table for the slot it is named after, so the two names must change together.
class TestLayoutCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rectRegionSubtraction();
    void badLayouts_data();
    void badLayouts();
    void cleanLayouts_data();
    void cleanLayouts();
    void everyPresetPasses();
    void uncoveredShare();
    void layoutWords();
    void order();
    void damagedBlocks();
};

void TestLayoutCheck::rectRegionSubtraction()
{
    // A frame: the middle cut out of a 10 × 10 square leaves a one-pixel border of 36 pixels.
    RectRegion frame(PixelRect{0, 0, 10, 10});
    frame.subtract({1, 1, 9, 9});
    QCOMPARE(frame.area(), int64_t(100 - 64));
    // The border still touches all four sides, so the hole does not shrink the bounds.
    QCOMPARE(frame.boundingRect(), (PixelRect{0, 0, 10, 10}));
    // Each piece is disjoint: cutting away the four sides one at a time empties it exactly.
    for (const PixelRect& side : {PixelRect{0, 0, 10, 1}, PixelRect{0, 9, 10, 10}, PixelRect{0, 0, 1, 10}})
        frame.subtract(side);
    // The corners are shared, so the three cuts take 10 + 10 + 8 = 28 of the 36 pixels. What
    // remains is the column x = 9 from y = 1 to 8.
    QCOMPARE(frame.area(), int64_t(8));
    // This cut is taller than the 8 pixels left; the parts already gone must not be subtracted
    // again.
    frame.subtract({9, 0, 10, 10});
    QVERIFY(frame.isEmpty());
    QCOMPARE(frame.boundingRect(), PixelRect{});

    // Left equals right, so the rectangle holds no pixel although it is 4 high.
    RectRegion empty(PixelRect{5, 5, 5, 9});
    QVERIFY(empty.isEmpty());
    RectRegion whole(PixelRect{0, 0, 1920, 1080});
    whole.subtract({3000, 0, 4000, 10}); // outside: nothing happens
    QCOMPARE(whole.area(), int64_t(1920) * 1080);
}

// A row names one finding, looked up by code and window numbers, and also lists every error and
// warning of the layout, so a fault that drags in an unexpected second code fails as well.
void TestLayoutCheck::badLayouts_data()
{
    QTest::addColumn<LayoutBlock>("block");
    QTest::addColumn<QString>("code");
    // Compared as a whole list, order included. A finding about a pair holds both numbers, one
    // about a hidden window holds just that window; those covering it are in the detail.
    QTest::addColumn<QList<int>>("windowNumbers");
    QTest::addColumn<QJsonObject>("detail");            // keys that the finding's detail must hold with these values
    QTest::addColumn<QStringList>("errorsAndWarnings"); // every error and warning the layout gives, in order

    // Coverage, in the canvas's drawing order.
    QTest::newRow("covered by one window")
        << windows({{kMiddle, 0}, {{50, 50, 600, 600}, 1}}) << QStringLiteral("W102") << QList<int>{1}
        << json(R"({"coveredBy":[2],"rect":[100,100,500,500]})") << codes("W102");
    // Neither half contains window 1, so comparing window with window would miss this. The halves
    // share Z 1 but only touch at x = 200, which is no overlap and gives no W103.
    QTest::newRow("covered only by the union of two")
        << windows({{{0, 0, 400, 400}, 0}, {{0, 0, 200, 400}, 1}, {{200, 0, 400, 400}, 1}}) << QStringLiteral("W102")
        << QList<int>{1} << json(R"({"coveredBy":[2,3]})") << codes("W102");
    // Z decides before the index: window 1 at Z 4 is drawn above window 2 at Z 2 and belongs to
    // the cover, despite its lower number.
    QTest::newRow("covered by the union of three, one of them lower in number")
        << windows({{{0, 0, 200, 400}, 4}, {{0, 0, 400, 400}, 2}, {{200, 0, 400, 200}, 3}, {{200, 200, 400, 400}, 3}})
        << QStringLiteral("W102") << QList<int>{2} << json(R"({"coveredBy":[1,3,4]})") << codes("W102");
    // Window 3 lies above window 1 but is itself hidden by window 2. Both hidden windows get a
    // W102, and window 2 alone is named as the cover.
    QTest::newRow("a window hidden itself is not named")
        << windows({{kMiddle, 0}, {{0, 0, 600, 600}, 2}, {{200, 200, 300, 300}, 1}}) << QStringLiteral("W102")
        << QList<int>{1} << json(R"({"coveredBy":[2]})") << codes("W102 W102");
    // One layout breaks three rules at once: window 1 is hidden, the two overlap at the same Z,
    // and their rectangles are equal.
    QTest::newRow("equal Z: the later index is on top")
        << windows({{kMiddle, 5}, {kMiddle, 5}}) << QStringLiteral("W102") << QList<int>{1}
        << json(R"({"coveredBy":[2]})") << codes("W102 W103 W104");
    // Window 1 spans x from -300 to 400. Cut to the screen it is 0 to 400, which window 2 covers,
    // so it is reported as hidden although a part of it lies outside window 2.
    QTest::newRow("only the visible part counts")
        << windows({{{-300, 0, 400, 400}, 0}, {{0, 0, 400, 400}, 1}}) << QStringLiteral("W102") << QList<int>{1}
        << json(R"({"rect":[0,0,400,400],"coveredBy":[2]})") << codes("W101 W102");

    // Off the device screen, through RecordToRect (corner 3 measures from the bottom right).
    QTest::newRow("partly off the left edge")
        << oneWindow({-20, 100, 300, 400}) << QStringLiteral("W101") << QList<int>{1}
        << json(R"({"edges":["left"],"beyond":{"left":20}})") << codes("W101");
    QTest::newRow("partly off the top edge")
        << oneWindow({100, -1, 300, 400}) << QStringLiteral("W101") << QList<int>{1}
        << json(R"({"edges":["top"],"beyond":{"top":1}})") << codes("W101");
    // The right edge is exclusive: 1920 would still fit, and 1921 puts one pixel column beyond the
    // screen.
    QTest::newRow("partly off the right edge")
        << oneWindow({1800, 0, 1921, 400}) << QStringLiteral("W101") << QList<int>{1}
        << json(R"({"edges":["right"],"beyond":{"right":1}})") << codes("W101");
    QTest::newRow("partly off the bottom edge")
        << oneWindow({0, 1000, 300, 1100}) << QStringLiteral("W101") << QList<int>{1}
        << json(R"({"edges":["bottom"],"beyond":{"bottom":20}})") << codes("W101");
    {
        LayoutBlock b = oneWindow({0, 0, 300, 200});
        // X and Y now measure from the screen's right and bottom edges. The right edge is 1920 +
        // 10 = 1930 and the left 1930 - 300 = 1630; the bottom is 1080 + 5 = 1085 and the top 1085
        // - 200 = 885.
        b.record(0).setCorner(3);
        b.record(0).entry(Axis::X).setPixels(-10); // 10 pixels beyond the right edge
        b.record(0).entry(Axis::Y).setPixels(-5);
        QTest::newRow("corner 3 off the right and bottom edges")
            << b << QStringLiteral("W101") << QList<int>{1}
            << json(R"({"edges":["right","bottom"],"beyond":{"right":10,"bottom":5},"rect":[1630,885,1930,1085]})")
            << codes("W101");
    }
    // Column 1920 is the first one off the screen, so nothing shows. E103 then stands alone,
    // without a W101 for the same window.
    QTest::newRow("entirely right of the screen")
        << oneWindow({1920, 0, 2120, 200}) << QStringLiteral("E103") << QList<int>{1}
        << json(R"({"rect":[1920,0,2120,200]})") << codes("E103");
    QTest::newRow("entirely above and left") << oneWindow({-500, -500, -100, -100}) << QStringLiteral("E103")
                                             << QList<int>{1} << QJsonObject() << codes("E103");
    // A fraction of 1.0 puts the left edge at 1920 while the width stays 400 pixels, so the right
    // edge is 2320. The entries of one record may mix modes.
    QTest::newRow("relative X beyond the right edge")
        << withEntry(oneWindow(kMiddle), 1, Axis::X, true, 1.0) << QStringLiteral("E103") << QList<int>{1}
        << json(R"({"rect":[1920,100,2320,500]})") << codes("E103");

    // Values and sizes.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN fraction") << withEntry(oneWindow(kMiddle), 1, Axis::X, true, nan) << QStringLiteral("E101")
                                  << QList<int>{1}
                                  << json(R"({"entries":[{"entry":"x","mode":"relative","value":"nan"}]})")
                                  << codes("E101");
    // Bad entries of one window share a single finding. The sign of a NaN does not show, and
    // values are given as text because JSON has no number for NaN or infinity.
    QTest::newRow("infinite width and NaN height")
        << withEntry(withEntry(oneWindow(kMiddle), 1, Axis::W, true, inf), 1, Axis::H, true, -nan)
        << QStringLiteral("E101") << QList<int>{1}
        << json(
               R"({"entries":[{"entry":"width","mode":"relative","value":"inf"},{"entry":"height","mode":"relative","value":"nan"}]})")
        << codes("E101");
    // The value fits in an int32_t, whose maximum is 2147483647, yet is refused before a rectangle
    // is made from it.
    QTest::newRow("absolute value too large to place")
        << withEntry(oneWindow(kMiddle), 1, Axis::Y, false, 2000000000) << QStringLiteral("E101") << QList<int>{1}
        << json(R"({"entries":[{"entry":"y","mode":"absolute","value":"2000000000"}]})") << codes("E101");
    // A window without size gets E102 and no W105 besides, though 0 is below the minimum as well.
    QTest::newRow("zero width") << oneWindow({100, 100, 100, 500}) << QStringLiteral("E102") << QList<int>{1}
                                << json(R"({"width":0,"height":400})") << codes("E102");
    // -0.1 × 1080 = -108 pixels.
    QTest::newRow("negative relative height")
        << withEntry(oneWindow(kMiddle), 1, Axis::H, true, -0.1) << QStringLiteral("E102") << QList<int>{1}
        << json(R"({"width":400,"height":-108})") << codes("E102");
    // The largest width that is still too small; 64 passes among the clean layouts.
    QTest::newRow("width 63") << oneWindow({0, 0, 63, 400}) << QStringLiteral("W105") << QList<int>{1}
                              << json(R"({"width":63,"height":400,"minimum":64})") << codes("W105");
    QTest::newRow("relative height of 5 % is 54 pixels")
        << withEntry(oneWindow(kMiddle), 1, Axis::H, true, 0.05) << QStringLiteral("W105") << QList<int>{1}
        << json(R"({"height":54})") << codes("W105");

    // Crops. Pixel values are measured against a video of 1920 × 1080.
    QTest::newRow("edge crop leaving nothing, percent")
        << withCrop(oneWindow(kMiddle), CropType::Edge, {60, 0, 40, 0}, true) << QStringLiteral("E104") << QList<int>{1}
        << json(R"({"direction":"horizontal","sumPercent":100})") << codes("E104");
    // The top and bottom offsets add up to 540 + 600 = 1140 pixels, more than the video's 1080.
    QTest::newRow("edge crop leaving nothing, pixels")
        << withCrop(oneWindow(kMiddle), CropType::Edge, {0, 540, 0, 600}, false) << QStringLiteral("E104")
        << QList<int>{1} << json(R"({"direction":"vertical"})") << codes("E104");
    // 1000 + 920 = 1920 and 540 + 540 = 1080 leave exactly nothing in either direction. Each
    // direction gives its own E104, and the lookup takes the first, the horizontal one.
    QTest::newRow("edge crop leaving nothing both ways")
        << withCrop(oneWindow(kMiddle), CropType::Edge, {1000, 540, 920, 540}, false) << QStringLiteral("E104")
        << QList<int>{1} << json(R"({"direction":"horizontal"})") << codes("E104 E104");
    QTest::newRow("edge crop offset not a number")
        << withCrop(oneWindow(kMiddle), CropType::Edge, {0, nan, 0, 0}, true) << QStringLiteral("E104") << QList<int>{1}
        << json(R"({"notFinite":["y"]})") << codes("E104");
    // The picture is not empty, so this is a warning rather than an E104.
    QTest::newRow("negative edge offset")
        << withCrop(oneWindow(kMiddle), CropType::Edge, {-5, 0, 0, 0}, false) << QStringLiteral("W107") << QList<int>{1}
        << json(R"({"offset":"left"})") << codes("W107");
    QTest::newRow("region crop of zero width")
        << withCrop(oneWindow(kMiddle), CropType::Region, {0, 0, 0, 100}, true) << QStringLiteral("E105")
        << QList<int>{1} << json(R"({"problem":"area"})") << codes("E105");
    QTest::newRow("region crop of negative height in pixels")
        << withCrop(oneWindow(kMiddle), CropType::Region, {0, 0, 640, -1}, false) << QStringLiteral("E105")
        << QList<int>{1} << json(R"({"problem":"area"})") << codes("E105");
    // The region runs from 100 % to 150 %, so it has an area but shares none of it with the video.
    QTest::newRow("region crop starting at 100 %")
        << withCrop(oneWindow(kMiddle), CropType::Region, {100, 0, 50, 100}, true) << QStringLiteral("E105")
        << QList<int>{1} << json(R"({"problem":"outside"})") << codes("E105");
    // The right edge lies at -30 + 20 = -10 %, left of the video.
    QTest::newRow("region crop ending left of the video")
        << withCrop(oneWindow(kMiddle), CropType::Region, {-30, 0, 20, 100}, true) << QStringLiteral("E105")
        << QList<int>{1} << json(R"({"problem":"outside"})") << codes("E105");
    // The problem is named as notFinite, not as an edge overrun, although an infinite height would
    // also reach past the bottom.
    QTest::newRow("region crop of infinite height")
        << withCrop(oneWindow(kMiddle), CropType::Region, {0, 0, 100, inf}, true) << QStringLiteral("E105")
        << QList<int>{1} << json(R"({"problem":"notFinite","notFinite":["height"]})") << codes("E105");
    // 50 + 60 = 110 %, but the part from 50 % to 100 % still shows, so it is a warning. Compare
    // the rows above, where nothing is left.
    QTest::newRow("region crop partly past the right edge")
        << withCrop(oneWindow(kMiddle), CropType::Region, {50, 0, 60, 100}, true) << QStringLiteral("W107")
        << QList<int>{1} << json(R"({"edges":["right"]})") << codes("W107");
    // The width ends exactly at 1920, which is not past the edge, so the top alone is named.
    QTest::newRow("region crop partly above the video, pixels")
        << withCrop(oneWindow(kMiddle), CropType::Region, {0, -10, 1920, 500}, false) << QStringLiteral("W107")
        << QList<int>{1} << json(R"({"edges":["top"]})") << codes("W107");

    // Bytes outside their documented values (record offsets: corner 0, crop type 2, aspect 3, entries from 8).
    QTest::newRow("corner 4") << withByte(oneWindow(kMiddle), 1, 0, 4) << QStringLiteral("W106") << QList<int>{1}
                              << json(R"({"field":"corner","value":4,"range":[0,3]})") << codes("W106");
    QTest::newRow("crop type 3") << withByte(oneWindow(kMiddle), 1, 2, 3) << QStringLiteral("W106") << QList<int>{1}
                                 << json(R"({"field":"cropType","value":3})") << codes("W106");
    QTest::newRow("aspect mode 7") << withByte(oneWindow(kMiddle), 1, 3, 7) << QStringLiteral("W106") << QList<int>{1}
                                   << json(R"({"field":"aspectMode","value":7,"range":[0,6]})") << codes("W106");
    // Offset 40 is the width entry's mode. The width is stored as a fraction first, 0.25 or 480
    // pixels, so that W106 comes without a size error.
    QTest::newRow("width mode 2") << withByte(withEntry(oneWindow(kMiddle), 1, Axis::W, true, 0.25), 1, 40, 2)
                                  << QStringLiteral("W106") << QList<int>{1}
                                  << json(R"({"field":"widthMode","value":2})") << codes("W106");
    // 57 = 8 + 3 × 16 + 1: the second byte of the height entry holds its crop mode.
    QTest::newRow("height crop mode 255")
        << withByte(oneWindow(kMiddle), 1, 57, 255) << QStringLiteral("W106") << QList<int>{1}
        << json(R"({"field":"heightCropMode","value":255})") << codes("W106");

    // Pairs.
    QTest::newRow("same Z, overlapping") << windows({{{0, 0, 400, 400}, 3}, {{300, 300, 700, 700}, 3}})
                                         << QStringLiteral("W103") << QList<int>{1, 2}
                                         << json(R"({"zOrder":3,"overlap":[300,300,400,400]})") << codes("W103");
    // Window 2 separates the equal pair and touches it at x = 100 without overlapping. Window 3 is
    // also hidden under window 1; W104 comes first because its lowest window number is 1 and that
    // of W102 is 3.
    QTest::newRow("same rectangle, different Z")
        << windows({{kMiddle, 2}, {{0, 0, 100, 1080}, 0}, {kMiddle, 1}}) << QStringLiteral("W104") << QList<int>{1, 3}
        << json(R"({"rect":[100,100,500,500]})") << codes("W104 W102");
}

void TestLayoutCheck::badLayouts()
{
    QFETCH(LayoutBlock, block);
    QFETCH(QString, code);
    QFETCH(QList<int>, windowNumbers);
    QFETCH(QJsonObject, detail);
    QFETCH(QStringList, errorsAndWarnings);

    const std::vector<Finding> findings = checkLayout(block);
    // Comparing the full list first catches extra, missing and reordered codes before the single
    // finding is examined.
    QCOMPARE(problemCodes(findings), errorsAndWarnings);
    // Points into `findings`, so the vector must stay unchanged while it is used. The first match
    // wins.
    const Finding* found = nullptr;
    for (const Finding& f : findings)
        if (f.codeText() == code && f.windows == windowNumbers && !found)
            found = &f;
    // QVERIFY2 returns from the test on failure, which keeps the lines below from using a null
    // pointer.
    QVERIFY2(found, qPrintable(describe(findings)));
    QCOMPARE(found->severity, severityOf(found->code));
    QVERIFY(!found->text.isEmpty());
    // Keys of the finding that the row does not name are ignored. A key that is missing gives an
    // undefined value and fails the comparison.
    for (auto it = detail.begin(); it != detail.end(); ++it)
        QVERIFY2(found->detail.value(it.key()) == it.value(),
                 qPrintable(it.key() + QStringLiteral(" in") + describe({*found})));
}

void TestLayoutCheck::cleanLayouts_data()
{
    QTest::addColumn<LayoutBlock>("block");

    // Near misses of the faults above: each lies just on the sound side.
    QTest::newRow("an edge pixel shows") << windows(
        {{{0, 0, 400, 400}, 0}, {{0, 0, 200, 400}, 1}, {{200, 0, 400, 399}, 1}});
    // Window 1 lies wholly inside window 2 but has the higher Z, so it stays visible.
    QTest::newRow("higher Z, lower index stays on top") << windows({{{0, 0, 100, 100}, 9}, {{0, 0, 400, 400}, 1}});
    // One window ends at x = 400 where the other begins; with exclusive edges they share no pixel.
    QTest::newRow("same Z, touching edges") << windows({{{0, 0, 400, 400}, 3}, {{400, 0, 800, 400}, 3}});
    QTest::newRow("right and bottom edges on the screen's edge") << oneWindow({1856, 1016, 1920, 1080});
    QTest::newRow("width 64") << oneWindow({0, 0, 64, 64});
    QTest::newRow("edge crop leaving 0.01 %") << withCrop(oneWindow(kMiddle), CropType::Edge, {99.99, 0, 0, 0}, true);
    // 1000 + 919 = 1919 leaves one column, and 0 + 1079 leaves one row.
    QTest::newRow("edge crop leaving one pixel")
        << withCrop(oneWindow(kMiddle), CropType::Edge, {1000, 0, 919, 1079}, false);
    QTest::newRow("region crop, the whole video")
        << withCrop(oneWindow(kMiddle), CropType::Region, {0, 0, 100, 100}, true);
    // The values are stored as floats, and neither 33.33 nor 66.67 is exact in one. Their sum may
    // miss 100 by a rounding error, which must not count as past the edge.
    QTest::newRow("region crop, two decimals up to the edge")
        << withCrop(oneWindow(kMiddle), CropType::Region, {33.33, 12.5, 66.67, 87.5}, true);
    LayoutBlock noCrop =
        withCrop(oneWindow(kMiddle), CropType::Edge, {std::numeric_limits<double>::quiet_NaN(), 90, 90, 90}, true);
    // The values stay in place. If they were read, the NaN or the vertical sum of 90 + 90 would
    // give an E104.
    noCrop.record(0).setCropType(uint8_t(CropType::None));
    QTest::newRow("crop values of no crop are not read") << noCrop;
}

// Notes are allowed, since most of these windows leave part of the screen uncovered.
void TestLayoutCheck::cleanLayouts()
{
    QFETCH(LayoutBlock, block);
    const std::vector<Finding> findings = checkLayout(block);
    QVERIFY2(problemCodes(findings).isEmpty(), qPrintable(describe(findings)));
}

void TestLayoutCheck::everyPresetPasses()
{
    // Every layout the program makes by itself: 36 presets at both scales, picture-in-picture and the first
    // layout, 74 in all.
    int checked = 0;
    for (int choice = 1; choice <= kPictureInPictureChoice; ++choice) {
        for (bool fill : {true, false}) {
            // Picture-in-picture is counted once, with fill set.
            if (choice == kPictureInPictureChoice && !fill)
                continue;
            LayoutBlock block;
            QVERIFY(fillNewLayout(block, {QStringLiteral("名称"), choice, fill}));
            const std::vector<Finding> findings = checkLayout(block);
            QVERIFY2(problemCodes(findings).isEmpty(),
                     qPrintable(QStringLiteral("choice %1 fill %2:").arg(choice).arg(fill) + describe(findings)));
            ++checked;
        }
    }
    LayoutBlock first;
    fillFirstLayout(first);
    // Stricter than the loop above: the first layout may not give even a note, so it has to cover
    // the whole screen.
    QVERIFY2(checkLayout(first).empty(), qPrintable(describe(checkLayout(first))));
    ++checked;
    // 36 × 2 + 1 + 1. Fails when a preset is added or skipped without this test being adapted.
    QCOMPARE(checked, 74);
}

void TestLayoutCheck::uncoveredShare()
{
    // The quarter presets leave three quarters of the screen empty; picture-in-picture covers all of it.
    LayoutBlock quarter;
    fillNewLayout(quarter, {QString(), 4, false});
    const std::vector<Finding> findings = checkLayout(quarter);
    QCOMPARE(findings.size(), size_t(1));
    QCOMPARE(findings[0].codeText(), QStringLiteral("N101"));
    // The note concerns the layout as a whole and so names no window.
    QVERIFY(findings[0].windows.isEmpty());
    QCOMPARE(findings[0].detail.value(QStringLiteral("uncoveredPixels")).toInteger(), qint64(1920 * 1080 * 3 / 4));
    QCOMPARE(findings[0].detail.value(QStringLiteral("uncoveredPercent")).toDouble(), 75.0);
    QCOMPARE(findings[0].text, QStringLiteral("设备屏幕有75.00%没有窗口覆盖"));

    LayoutBlock pip;
    fillNewLayout(pip, {QString(), kPictureInPictureChoice, true});
    QVERIFY(checkLayout(pip).empty());

    // A window off the screen covers nothing; one of no size is left out of the sum.
    const LayoutBlock strip = windows({{{0, 0, 1920, 1079}, 0}, {{0, 1080, 1920, 1200}, 0}});
    // Window 1 leaves the row y = 1079 free, 1920 × 1 pixels. Window 2 starts at 1080, below the
    // screen, and adds nothing. Its error comes first, which is why the note is read from the
    // back.
    const std::vector<Finding> stripFindings = checkLayout(strip);
    QCOMPARE(stripFindings.back().codeText(), QStringLiteral("N101"));
    QCOMPARE(stripFindings.back().detail.value(QStringLiteral("uncoveredPixels")).toInteger(), qint64(1920));
    QCOMPARE(stripFindings.back().detail.value(QStringLiteral("boundingRect")).toArray(),
             (QJsonArray{0, 1079, 1920, 1080}));
}

void TestLayoutCheck::layoutWords()
{
    // Fills the screen, so no N101 joins the note about the reserved word.
    LayoutBlock b = oneWindow({0, 0, 1920, 1080});
    b.setReservedWord(0xA5);
    std::vector<Finding> findings = checkLayout(b);
    QCOMPARE(findings.size(), size_t(1));
    QCOMPARE(findings[0].codeText(), QStringLiteral("N102"));
    QCOMPARE(findings[0].text, QStringLiteral("保留字不为0（0x000000A5）"));

    // Values on both sides of the usable range. The reserved word is still set, yet the count
    // error must come first.
    for (int32_t count : {0, -1, 37}) {
        b.setCount(count);
        findings = checkLayout(b);
        QVERIFY(!findings.empty());
        QCOMPARE(findings[0].codeText(), QStringLiteral("E100"));
        QCOMPARE(findings[0].detail.value(QStringLiteral("count")).toInt(), count);
    }
}

// Window 1 has an infinite X and hence no rectangle: it gets E101, but neither a W105 for its 40
// pixels nor a W103 with window 2 at the same Z. A finding without windows shows as 0, the default
// that value(0) returns for an empty list.
void TestLayoutCheck::order()
{
    // Errors, then warnings, then notes; by window within each.
    const LayoutBlock b = withEntry(windows({{{0, 0, 40, 40}, 0}, {{-10, 0, 300, 300}, 0}, {{0, 0, 0, 0}, 0}}), 1,
                                    Axis::X, true, std::numeric_limits<double>::infinity());
    const std::vector<Finding> findings = checkLayout(b);
    QStringList seen;
    for (const Finding& f : findings)
        seen << f.codeText() + u'/' + QString::number(f.windows.value(0));
    QCOMPARE(seen, (codes("E101/1 E102/3 W101/2 N101/0")));
}

void TestLayoutCheck::damagedBlocks()
{
    // Random bytes, as a damaged file holds them: every finding stays well-formed (run under the sanitizers, this
    // also shows that no value makes the arithmetic overflow).
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    // Counts findings that name two windows, to prove at the end that the checks between windows
    // were reached.
    qsizetype between = 0;
    for (int round = 0; round < 300; ++round) {
        LayoutBlock b;
        for (uint8_t& v : b.mutableBytes())
            v = uint8_t(byte(random));
        // Plausible values half of the time, so the checks between windows are reached as well as the others.
        std::uniform_real_distribution<double> fraction(-0.3, 1.2);
        std::uniform_int_distribution<int32_t> pixels(-300, 2200);
        // Even rounds only. Mode and value are drawn separately, so a relative entry can also
        // receive a pixel-sized number such as 1500, far beyond any screen. Corner, Z and crop
        // type keep their random bytes.
        for (int i = 0; i < kMaxWindows && round % 2 == 0; ++i)
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
                setEntry(b.record(i), a, byte(random) % 2, byte(random) % 2 ? fraction(random) : pixels(random));
        // The random bytes have overwritten the count too. Setting it to a value from 1 to
        // kMaxWindows keeps the run from ending at the count error.
        const int32_t count = 1 + round % kMaxWindows;
        b.setCount(count);
        const std::vector<Finding> findings = checkLayout(b);
        between +=
            std::count_if(findings.begin(), findings.end(), [](const Finding& f) { return f.windows.size() == 2; });
        for (const Finding& f : findings) {
            QVERIFY(!f.text.isEmpty());
            QCOMPARE(f.severity, severityOf(f.code));
            // Records beyond the count hold random bytes as well and must never be named.
            for (int w : f.windows)
                QVERIFY(w >= 1 && w <= count);
        }
    }
    QVERIFY(between > 0);
}

// None of the tests needs an application object. The .moc file is included below because a class
// with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestLayoutCheck)
#include "tst_layoutcheck.moc"
