// A layout as JSON and back: every byte survives, the short forms mean what they say, and every refusal names
// where it is.
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/properties/WindowForm.h"
#include "support/BlockFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <bit>
#include <functional>

using namespace tessera;
using namespace tessera::test;

// Checks layoutToJson() and layoutFromJson() against each other and against fixed texts. The
// round-trip tests print a block, read the text back and compare the bytes of the whole block, so
// a byte without a field of its own counts as much as a named value. The short-form tests compare
// a hand-written text with a block built through the setters, and the refusal tests compare the
// beginning of the error message. Many blocks start from preset(), and edited() changes them by
// way of WindowForm, so that those rows hold what the form itself stores.
Q_DECLARE_METATYPE(tessera::LayoutBlock)

namespace {

// Goes all the way to text instead of handing over the QJsonObject, so that the digits written for
// each number are part of the round trip.
QByteArray printed(const LayoutBlock& block)
{
    return QJsonDocument(layoutToJson(block)).toJson(QJsonDocument::Indented);
}

// `choice` picks the arrangement and is passed on unchecked, so callers stay within 1 to
// kPictureInPictureChoice.
LayoutBlock preset(int choice, bool fill = true, const QString& name = QString())
{
    LayoutBlock b;
    fillNewLayout(b, {name, choice, fill});
    return b;
}

// Confirms the properties form on window `index` of `block` after `edit` filled its fields, as the dialog's OK does.
LayoutBlock edited(LayoutBlock block, int index, const std::function<void(WindowForm&)>& edit)
{
    // The form gets a record of its own and `block` came in by value, so the caller's layout stays
    // as it was and can serve as the start of the next row.
    WindowForm form(index, WindowRecord(block.record(index)));
    edit(form);
    // The working copy is taken over only after confirm() has accepted the fields. A refusal means
    // that the row itself is badly chosen, so the run stops there instead of testing a block that
    // was never edited.
    const FormConfirmation c = form.confirm();
    if (c.refusal)
        qFatal("the form refused the edit: %s", qPrintable(refusalText(*c.refusal)));
    std::ranges::copy(form.workingCopy().bytes(), block.record(index).mutableBytes().begin());
    return block;
}

// Values are the text a user would type, percentages without their sign: mode 1 with "33.33"
// stands for 33.33 %. A negative `cropMode`, the default, leaves both crop fields alone, and
// `crop` is then ignored.
void setAxis(WindowForm& f, Axis a, int mode, const QString& value, int cropMode = -1, const QString& crop = QString())
{
    f.fields().mode[int(a)] = mode;
    f.fields().value[int(a)] = value;
    if (cropMode >= 0) {
        f.fields().cropMode[int(a)] = cropMode;
        f.fields().cropValue[int(a)] = crop;
    }
}

} // namespace

// QTest runs a slot once for each row of the slot with the same name and the suffix _data, so the
// two must be renamed together. The columns are fetched by name and type, which have to match as
// well.
class TestLayoutJson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPresetRoundTrips();
    void editedLayoutsRoundTrip_data();
    void editedLayoutsRoundTrip();
    void valuesNoJsonNumberHolds_data();
    void valuesNoJsonNumberHolds();
    void printedForm();
    void shortForms_data();
    void shortForms();
    void refusals_data();
    void refusals();
};

void TestLayoutJson::everyPresetRoundTrips()
{
    int presets = 0;
    for (int choice = 1; choice <= kPictureInPictureChoice; ++choice)
        for (bool fill : {true, false}) {
            const LayoutBlock block = preset(choice, fill, QStringLiteral("展厅%1").arg(choice));
            const LayoutJsonResult back = layoutFromJson(printed(block));
            QVERIFY2(back.ok(), qPrintable(back.error->message()));
            QCOMPARE(bytesOf(back.block), bytesOf(block));
            // The named fields account for every byte of a preset, so the list of leftover bytes
            // has to be absent, not merely empty.
            QVERIFY(!layoutToJson(block).contains(QStringLiteral("otherBytes")));
            ++presets;
        }
    // Pins the number of choices: 37 with fill on and off make 74. Without this line a smaller
    // kPictureInPictureChoice would shorten the loop and the test would still pass.
    QCOMPARE(presets, 74);
}

void TestLayoutJson::editedLayoutsRoundTrip_data()
{
    QTest::addColumn<LayoutBlock>("block");
    const LayoutBlock four = preset(4, true, QStringLiteral("大厅"));
    // Corners 0 to 3 and, below, aspects 0 to 6 are the full ranges the reader takes;
    // refusals_data() gives it the next number of each, 4 and 7.
    for (int corner = 0; corner < 4; ++corner)
        QTest::addRow("corner %d", corner) << edited(four, 1, [&](WindowForm& f) { f.fields().corner = corner; });
    for (int aspect = 0; aspect < 7; ++aspect)
        QTest::addRow("aspect %d", aspect) << edited(four, 2, [&](WindowForm& f) { f.fields().aspect = aspect; });
    // Both ends of the z range in one block: the inner call sets window 1 to 255, and its result
    // is what the outer call edits to give window 4 the 0.
    QTest::newRow("z 255, z 0") << edited(edited(four, 0, [](WindowForm& f) { f.fields().zOrder = 255; }), 3,
                                          [](WindowForm& f) { f.fields().zOrder = 0; });
    // Absolute after relative keeps the fraction's upper four bytes behind the pixels.
    QTest::newRow("every axis absolute") << edited(four, 3, [](WindowForm& f) {
        setAxis(f, Axis::X, 0, QStringLiteral("480"));
        setAxis(f, Axis::Y, 0, QStringLiteral("270"));
        setAxis(f, Axis::W, 0, QStringLiteral("960"));
        setAxis(f, Axis::H, 0, QStringLiteral("64"));
    });
    QTest::newRow("typed fractions") << edited(four, 0, [](WindowForm& f) {
        setAxis(f, Axis::X, 1, QStringLiteral("33.33"));
        setAxis(f, Axis::W, 1, QStringLiteral("12.345"));
        // Exactly 5 is still accepted as a height, while refusals_data() expects 4.99 % to be
        // refused.
        setAxis(f, Axis::H, 1, QStringLiteral("5"));
    });
    QTest::newRow("edge crop, mixed modes") << edited(four, 1, [](WindowForm& f) {
        f.selectCropType(int(CropType::Edge));
        // Absolute and relative crops alternate, so each entry has to keep its own mode: X is
        // cropped by 16 pixels, Y by 12.34 percent. The last value, 99.99, stays just under the
        // 100 % that is refused for an edge crop.
        f.fields().cropMode = {0, 1, 0, 1};
        f.fields().cropValue = {QStringLiteral("16"), QStringLiteral("12.34"), QStringLiteral("0"),
                                QStringLiteral("99.99")};
    });
    QTest::newRow("region crop, relative") << edited(four, 2, [](WindowForm& f) {
        f.selectCropType(int(CropType::Region));
        f.fields().cropValue = {QStringLiteral("10.1"), QStringLiteral("0"), QStringLiteral("80.7"),
                                QStringLiteral("100")};
    });
    QTest::newRow("region crop, absolute") << edited(four, 3, [](WindowForm& f) {
        f.selectCropType(int(CropType::Region));
        // The same four fields as in the row before, now in pixels. The width of 64 is the least a
        // region may have; 63 is refused in refusals_data().
        f.fields().cropMode = {0, 0, 0, 0};
        f.fields().cropValue = {QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("64"), QStringLiteral("1080")};
    });
    // Crop values stay in the record when the crop type goes back to none.
    QTest::newRow("crop removed again") << edited(edited(four, 0,
                                                         [](WindowForm& f) {
                                                             f.selectCropType(int(CropType::Edge));
                                                             f.fields().cropValue = {
                                                                 QStringLiteral("7"), QStringLiteral("8"),
                                                                 QStringLiteral("9"), QStringLiteral("10")};
                                                         }),
                                                  0, [](WindowForm& f) { f.selectCropType(int(CropType::None)); });

    // The first name takes 33 bytes in UTF-8 and the second 3. Whatever storeLayoutName() leaves
    // behind the short name has to come back too, because the comparison covers the whole block.
    LayoutBlock renamed = preset(9, true, QStringLiteral("一个很长的名字用于测试"));
    storeLayoutName(renamed, QStringLiteral("短"));
    QTest::newRow("shorter name over a longer one") << renamed;
    LayoutBlock thirtySix = preset(36, false);
    // The top bit is set, so the word is 3735928559 as an unsigned number and would come back
    // changed, or be refused, if it passed through a signed 32-bit range.
    thirtySix.setReservedWord(0xdeadbeef);
    QTest::newRow("36 windows, reserved word") << thirtySix;

    // The narrowest window a drag leaves on a canvas 1460 pixels wide: 64 / 1460 of the screen, under the 5 % the
    // properties form takes.
    LayoutBlock dragged = preset(2);
    // The quotient is about 0.043836. Keep the division as it is: rounded to 0.0438 it would be
    // the width that a row of refusals_data() expects to be refused.
    dragged.record(1).entry(Axis::W).setFraction(64.0 / 1460.0);
    dragged.record(1).entry(Axis::H).setMode(0);
    dragged.record(1).entry(Axis::H).setPixels(64);
    QTest::newRow("narrower than the form takes") << dragged;

    // Bytes no field describes: padding of an entry, a mode written as 2, records beyond the count.
    LayoutBlock dirty = preset(2);
    // The X entry begins at byte 8 of the record, so this is its third byte.
    dirty.record(0).mutableBytes()[8 + 2] = 0x5a;
    dirty.record(1).entry(Axis::Y).setMode(2);
    dirty.record(1).entry(Axis::W).setCropMode(7);
    dirty.record(5).mutableBytes()[40] = 0x11;
    // The last byte of the last record and so of the whole layout: 8 + 35 × 72 + 71 = 2599. A
    // reader or writer that stops one byte early fails on this row.
    dirty.record(35).mutableBytes()[71] = 0xff;
    QTest::newRow("bytes no field shows") << dirty;

    // What an opened file may hold although no dialog writes it: codes outside their documented values, a name
    // longer than the name field takes, name bytes that are no UTF-8.
    LayoutBlock codes = preset(3);
    // Codes like these have to survive the round trip, although refusals_data() expects aspect 7,
    // corner 4 and crop type 3 to be refused when a text simply states them.
    codes.record(0).setAspectMode(255);
    codes.record(1).setCorner(9);
    codes.record(2).setCropType(200);
    QTest::newRow("codes outside their values") << codes;
    LayoutBlock longName = preset(5);
    // One byte short of the full name field, and far above the 20 characters the reader allows in
    // a name given to it as plain text.
    storeLayoutName(longName, QString(kMaxNameBytes - 1, u'n'));
    QTest::newRow("143-character name") << longName;
    LayoutBlock fullName = preset(5);
    // The name is spread over the records, four bytes in each, so byte 143 is byte 3 of record 35.
    // Values run from 0x80 to 0xbf, which UTF-8 uses only to continue a character; with no leading
    // byte before them none of them decodes, and no zero byte ends the name.
    for (int k = 0; k < kMaxNameBytes; ++k)
        fullName.record(k / 4).setNameByte(k % 4, uint8_t(0x80 + k % 64));
    QTest::newRow("144 name bytes that are no UTF-8") << fullName;
}

// NaN with its sign and payload, the infinities, −0, and the extremes of each width: no JSON number carries the
// first ones, and a careless conversion loses the others.
void TestLayoutJson::valuesNoJsonNumberHolds_data()
{
    QTest::addColumn<LayoutBlock>("block");
    QTest::addColumn<bool>("withBits");
    const LayoutBlock four = preset(4);
    // The values are spelled as bit patterns because a literal cannot fix the sign and payload of
    // a NaN. `withBits` is false where an ordinary JSON number already gives the same double back,
    // as it does for the smallest and largest finite ones.
    const struct {
        const char* name;
        uint64_t bits;
        bool withBits;
    } fractions[] = {{"quiet NaN with payload", 0x7ff8000000000123, true},
                     {"negative signalling NaN", 0xfff0000000000001, true},
                     {"+Inf", 0x7ff0000000000000, true},
                     {"-Inf", 0xfff0000000000000, true},
                     {"-0", 0x8000000000000000, true},
                     {"smallest subnormal", 1, false},
                     {"largest double", 0x7fefffffffffffff, false},
                     {"-largest double", 0xffefffffffffffff, false}};
    for (const auto& f : fractions) {
        LayoutBlock b = four;
        b.record(2).entry(Axis::W).setFraction(std::bit_cast<double>(f.bits));
        QTest::addRow("fraction %s", f.name) << b << f.withBits;
    }
    // The same cases at the width of a crop value, a 32-bit float. 12.34 is there because it has
    // no exact float: the text has to lead back to the same nearest one.
    const struct {
        const char* name;
        uint32_t bits;
        bool withBits;
    } crops[] = {{"negative NaN 00 00 c0 ff", 0xffc00000, true},
                 {"signalling NaN", 0x7f800001, true},
                 {"+Inf", 0x7f800000, true},
                 {"-Inf", 0xff800000, true},
                 {"-0", 0x80000000, true},
                 {"largest float", 0x7f7fffff, false},
                 {"-largest float", 0xff7fffff, false},
                 {"smallest subnormal", 1, false},
                 {"12.34", std::bit_cast<uint32_t>(12.34f), false}};
    for (const auto& c : crops) {
        LayoutBlock b = four;
        b.record(1).setCropType(uint8_t(CropType::Edge));
        b.record(1).entry(Axis::X).setCropMode(1);
        // A relative crop is a float in the same four bytes as the pixels. Writing it through the
        // integer setter puts the pattern there without passing a signalling NaN through float
        // arithmetic, which may turn it into a quiet one.
        b.record(1).entry(Axis::X).setCropPixels(std::bit_cast<int32_t>(c.bits));
        QTest::addRow("crop %s", c.name) << b << c.withBits;
    }
}

void TestLayoutJson::valuesNoJsonNumberHolds()
{
    QFETCH(LayoutBlock, block);
    QFETCH(bool, withBits);
    const QByteArray text = printed(block);
    // Matches the keys valueBits and cropBits alike. The search is case-sensitive and "otherBytes"
    // does not contain "Bits", so leftover bytes do not disturb it.
    QCOMPARE(text.contains("Bits"), withBits);
    const LayoutJsonResult back = layoutFromJson(text);
    QVERIFY2(back.ok(), qPrintable(back.error->message()));
    QCOMPARE(bytesOf(back.block), bytesOf(block));
}

void TestLayoutJson::editedLayoutsRoundTrip()
{
    QFETCH(LayoutBlock, block);
    const QByteArray text = printed(block);
    const LayoutJsonResult back = layoutFromJson(text);
    QVERIFY2(back.ok(), qPrintable(back.error->message()));
    QCOMPARE(bytesOf(back.block), bytesOf(block));
    // Compares the two blocks in their split file form as well, on top of the bytes in memory.
    QCOMPARE(splitFileBytes(back.block), splitFileBytes(block));
}

void TestLayoutJson::printedForm()
{
    LayoutBlock block = preset(1, true, QStringLiteral("大厅"));
    block.record(0).setCropType(2);
    block.record(0).entry(Axis::X).setCropMode(1);
    // Widened to a double this float is 12.34000015..., yet the expected text has the short 12.34.
    block.record(0).entry(Axis::X).setCropPercent(12.34f);
    block.record(0).entry(Axis::W).setMode(0);
    block.record(0).entry(Axis::W).setPixels(1920);
    block.record(0).entry(Axis::W).setCropPixels(64);
    // QJsonObject keeps its keys sorted, so the text is alphabetical at each level and can be
    // compared as a whole. A new key belongs at its sorted place here, not where the writer
    // inserts it.
    const QByteArray expected =
        R"({"count":1,"name":"大厅","reserved":0,"windows":[{"aspect":6,"corner":0,"cropType":2,)"
        R"("h":{"crop":0,"cropMode":"absolute","mode":"relative","value":1},)"
        R"("w":{"crop":64,"cropMode":"absolute","mode":"absolute","value":1920},"window":1,)"
        R"("x":{"crop":12.34,"cropMode":"relative","mode":"relative","value":0},)"
        R"("y":{"crop":0,"cropMode":"absolute","mode":"relative","value":0},"z":0}]})";
    // The upper half of the earlier fraction 1.0 stays behind the pixels and is carried as other bytes.
    QJsonObject object = layoutToJson(block);
    // As a double, 1.0 is 3ff0000000000000. The 1920 pixels replace its lower four bytes, and 00
    // 00 f0 3f stay behind as one run. take() also removes the list from the object, so that only
    // the named fields are left for the comparison below.
    QCOMPARE(object.take(QStringLiteral("otherBytes")).toArray().size(), 1);
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact), expected);
}

void TestLayoutJson::shortForms_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<LayoutBlock>("expected");

    // Also shows what a short text may leave out: the count follows from the number of windows, z
    // from the position counted from 0, and the aspect becomes kAspectNotSet.
    LayoutBlock two;
    two.setCount(2);
    storeLayoutName(two, QString());
    for (int i = 0; i < 2; ++i) {
        WindowRecordView r = two.record(i);
        r.setZOrder(uint8_t(i));
        r.setAspectMode(kAspectNotSet);
        setEntry(r, Axis::X, false, 480 * i);
        setEntry(r, Axis::Y, true, 0.125);
        setEntry(r, Axis::W, true, 0.25);
        setEntry(r, Axis::H, false, 540);
    }
    QTest::newRow("numbers and percentages")
        << QByteArray(R"({"windows":[{"x":0,"y":"12.5%","w":"25%","h":540},{"x":480,"y":"12.5%","w":"25%","h":540}]})")
        << two;
    // Without a mode, the kind of value decides: the number 540 means pixels, the string "12.5%" a
    // fraction of 0.125. With mode "relative" a plain number is the fraction itself, so 0.125
    // there means the same as "12.5%".
    QTest::newRow("entry objects without modes")
        << QByteArray(
               R"({"count":2,"windows":[{"x":{"value":0},"y":{"value":"12.5%"},"w":"25%","h":{"value":540,"crop":0}},)"
               R"({"window":2,"z":1,"x":480,"y":{"mode":"relative","value":0.125},"w":"25%","h":540}]})")
        << two;

    LayoutBlock signs = two;
    signs.setCount(1);
    // The second record lies beyond the new count but still takes part in the byte comparison. It
    // has to be cleared by hand, because a text with one window leaves it zero.
    std::ranges::fill(signs.record(1).mutableBytes(), 0);
    setEntry(signs.record(0), Axis::X, true, 0.5);
    // A window value is stored as a fraction, so "-.5%" has to arrive as -0.005. The width "25.%"
    // needs no line here, since `two` already holds 0.25.
    setEntry(signs.record(0), Axis::Y, true, -0.5 / 100.0);
    QTest::newRow("signed and bare-point percentages")
        << QByteArray(R"({"windows":[{"x":"+50%","y":"-.5%","w":"25.%","h":540}]})") << signs;

    LayoutBlock cropped = two;
    cropped.setCount(1);
    std::ranges::fill(cropped.record(1).mutableBytes(), 0);
    cropped.record(0).setCropType(uint8_t(CropType::Region));
    cropped.record(0).setCorner(uint8_t(ReferenceCorner::BottomRight));
    cropped.record(0).setAspectMode(1);
    cropped.record(0).setZOrder(9);
    cropped.record(0).entry(Axis::X).setCropMode(1);
    // A crop keeps the percentage as it is written, 10.5 and not 0.105, unlike the value of an
    // entry. For the same reason the plain number 100 with cropMode "relative" below means 100
    // percent.
    cropped.record(0).entry(Axis::X).setCropPercent(10.5f);
    cropped.record(0).entry(Axis::W).setCropPixels(1280);
    cropped.record(0).entry(Axis::H).setCropMode(1);
    cropped.record(0).entry(Axis::H).setCropPercent(100.0f);
    storeLayoutName(cropped, QStringLiteral("大厅"));
    QTest::newRow("crops, codes and a name")
        << QByteArray(R"({"name":"大厅","windows":[{"corner":3,"aspect":1,"z":9,"cropType":2,)"
                      R"("x":{"value":0,"crop":"10.5%"},"y":"12.5%","w":{"value":"25%","crop":1280},)"
                      R"("h":{"value":540,"cropMode":"relative","crop":100}}]})")
        << cropped;
}

void TestLayoutJson::shortForms()
{
    QFETCH(QByteArray, json);
    QFETCH(LayoutBlock, expected);
    const LayoutJsonResult r = layoutFromJson(json);
    QVERIFY2(r.ok(), qPrintable(r.error->message()));
    QCOMPARE(bytesOf(r.block), bytesOf(expected));
}

void TestLayoutJson::refusals_data()
{
    QTest::addColumn<QByteArray>("json");
    // Only the beginning of the message: refusals() uses startsWith(), so offsets and explanations
    // after it may change freely.
    QTest::addColumn<QString>("message");
    // Four entries that pass on their own, so that whatever a row adds is the one reason for its
    // refusal.
    const QByteArray w = R"("x":0,"y":0,"w":"50%","h":"50%")";
    // `extra` follows the four entries inside the window object and therefore starts with a comma.
    // windowWith() takes the complete entries instead, for rows in which one of them is itself
    // refused.
    auto window = [&](const QByteArray& extra) { return R"({"windows":[{)" + w + extra + "}]}"; };
    auto windowWith = [](const QByteArray& entries) { return R"({"windows":[{)" + entries + "}]}"; };

    QTest::newRow("not JSON") << QByteArray("{\"windows\": [") << QStringLiteral("(document): not JSON at offset");
    QTest::newRow("trailing garbage") << window("") + " x" << QStringLiteral("(document): not JSON at offset");
    QTest::newRow("NaN") << windowWith(R"("x":NaN,"y":0,"w":"50%","h":"50%")")
                         << QStringLiteral("(document): not JSON");
    QTest::newRow("array at the top") << QByteArray("[]") << QStringLiteral("(document): expected an object");
    QTest::newRow("no windows key") << QByteArray(R"({"count":1})") << QStringLiteral("windows: missing");
    QTest::newRow("windows not an array")
        << QByteArray(R"({"windows":{}})") << QStringLiteral("windows: expected an array");
    QTest::newRow("no window") << QByteArray(R"({"windows":[]})")
                               << QStringLiteral("windows: no window; a layout has 1 to 36");
    QByteArray many = R"({"windows":[)";
    for (int i = 0; i < 37; ++i)
        many += (i ? "," : "") + QByteArray("{") + w + "}";
    QTest::newRow("37 windows") << many + "]}" << QStringLiteral("windows: 37 windows, at most 36");
    QTest::newRow("count disagrees") << QByteArray(R"({"count":2,"windows":[{)" + w + "}]}")
                                     << QStringLiteral("count: 2, but 1 windows are given");
    QTest::newRow("unknown key") << window(R"(,"colour":1)") << QStringLiteral("windows[0].colour: unknown key");
    // The parsed document keeps the last value only; the text is read for what it held.
    QTest::newRow("duplicate key in a window")
        << window(R"(,"x":500)") << QStringLiteral("windows[0].x: the key \"x\" is given more than once");
    QTest::newRow("duplicate key at the top") << QByteArray(R"({"name":"a","windows":[{)" + w + R"(}],"name":"b"})")
                                              << QStringLiteral("name: the key \"name\" is given more than once");
    QTest::newRow("duplicate key in an entry")
        << windowWith(R"("x":{"mode":"absolute","value":0,"value":9},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.value: the key \"value\" is given more than once");
    QTest::newRow("empty key") << QByteArray(R"({"":[{"x":0,"y":0,"w":"10000000%"}]})")
                               << QStringLiteral("\"\": unknown key");
    // The limit counts characters, not bytes: 21 of these take 63 bytes in UTF-8, which the 144
    // name bytes would hold.
    QTest::newRow("21-character name")
        << QByteArray(R"({"name":"一二三四五六七八九十一二三四五六七八九十一","windows":[{)" + w + "}]}")
        << QStringLiteral("name: 21 characters, at most 20");
    QTest::newRow("name not text") << QByteArray(R"({"name":7,"windows":[{)" + w + "}]}")
                                   << QStringLiteral("name: expected a string");
    QTest::newRow("corner as text") << window(R"(,"corner":"0")")
                                    << QStringLiteral("windows[0].corner: expected a number");
    QTest::newRow("corner 4") << window(R"(,"corner":4)") << QStringLiteral("windows[0].corner: 4 is outside 0 to 3");
    QTest::newRow("aspect 7") << window(R"(,"aspect":7)") << QStringLiteral("windows[0].aspect: 7 is outside 0 to 6");
    QTest::newRow("crop type 3") << window(R"(,"cropType":3)")
                                 << QStringLiteral("windows[0].cropType: 3 is outside 0 to 2");
    QTest::newRow("z 256") << window(R"(,"z":256)") << QStringLiteral("windows[0].z: 256 is outside 0 to 255");
    QTest::newRow("z 1.5") << window(R"(,"z":1.5)") << QStringLiteral("windows[0].z: expected a whole number");
    // Windows are numbered from 1 in the text, while the path in the message counts from 0:
    // windows[0] has to be window 1.
    QTest::newRow("window number out of place")
        << window(R"(,"window":2)") << QStringLiteral("windows[0].window: window 2 in position 1");
    QTest::newRow("mode unknown") << windowWith(R"("x":{"mode":"sideways","value":0},"y":0,"w":"50%","h":"50%")")
                                  << QStringLiteral("windows[0].x.mode: expected \"absolute\" or \"relative\"");
    QTest::newRow("value not a number") << windowWith(R"("x":0,"y":0,"w":{"mode":"relative","value":true},"h":"50%")")
                                        << QStringLiteral("windows[0].w.value: expected a number");
    QTest::newRow("value missing") << windowWith(R"("x":0,"y":{"mode":"absolute"},"w":"50%","h":"50%")")
                                   << QStringLiteral("windows[0].y.value: missing");
    QTest::newRow("entry missing") << windowWith(R"("x":0,"y":0,"w":"50%")") << QStringLiteral("windows[0].h: missing");
    QTest::newRow("pixels with a fraction") << windowWith(R"("x":0.5,"y":0,"w":"50%","h":"50%")")
                                            << QStringLiteral("windows[0].x: expected a whole number");
    // 2147483648 is 2^31, one more than a signed 32-bit pixel value can hold.
    QTest::newRow("pixels beyond 32 bits")
        << windowWith(R"("x":2147483648,"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x: 2147483648 is outside -2147483648 to 2147483647");
    // A percentage is an optional sign, ASCII digits with at most one point, and one closing
    // percent sign. Exponents, blanks, names of numbers and full-width digits are refused, and a
    // "25" without the sign is not taken for pixels.
    for (const char* bad : {"25", "%", "25%%", "2.5.1%", "1e2%", " 25%", "NaN%", "inf%", "２５%"})
        QTest::addRow("percentage \"%s\"", bad)
            << windowWith(R"("x":")" + QByteArray(bad) + R"(","y":0,"w":"50%","h":"50%")")
            << QStringLiteral("windows[0].x: \"%1\" is not a percentage").arg(QString::fromUtf8(bad));
    QTest::newRow("percentage with mode absolute")
        << windowWith(R"("x":{"mode":"absolute","value":"5%"},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.value: a percentage with mode \"absolute\"");
    // What the window properties form refuses, in its own words.
    QTest::newRow("width 63 pixels") << windowWith(R"("x":0,"y":0,"w":63,"h":"50%")")
                                     << QStringLiteral("windows[0].w: 窗口宽绝对值不能小于64！");
    // The number is a fraction, so 0.0438 means 4.38 %. The limit holds for this form just as it
    // does for a percentage string.
    QTest::newRow("width under 5% in an entry object")
        << windowWith(R"("x":0,"y":0,"w":{"mode":"relative","value":0.0438},"h":64)")
        << QStringLiteral("windows[0].w: 窗口宽相对值不能小于5%！");
    QTest::newRow("height 4.99%") << windowWith(R"("x":0,"y":0,"w":64,"h":"4.99%")")
                                  << QStringLiteral("windows[0].h: 窗口高相对值不能小于5%！");
    QTest::newRow("region crop 63 pixels wide")
        << windowWith(R"("cropType":2,"x":0,"y":0,"w":{"value":"50%","crop":63},"h":"50%")")
        << QStringLiteral("windows[0].w.crop: 裁剪区域宽绝对值不能小于64！");
    QTest::newRow("edge crop 100%") << windowWith(
                                           R"("cropType":1,"x":{"value":0,"crop":"100%"},"y":0,"w":"50%","h":"50%")")
                                    << QStringLiteral("windows[0].x.crop: 裁剪左边界偏移量超出范围！");
    // The layout has 8 + 36 × 72 = 2600 bytes, so the first byte of the run still fits at 2599 and
    // the second does not.
    QTest::newRow("other bytes past the end")
        << window("").replace("]}", R"(],"otherBytes":[{"offset":2599,"hex":"0102"}]})")
        << QStringLiteral("otherBytes[0].hex: runs past the end of the layout");
    // Numbers beyond what the record holds are refused for what they are, never stored as 0.
    const QByteArray huge = "1" + QByteArray(309, '0') + "%";
    // `huge` is 1e309 percent, above the largest double of about 1.8e308. A hundredth of it would
    // fit, but the number is refused as written, before any division could bring it back into
    // range.
    QTest::newRow("percentage beyond a double")
        << windowWith(R"("x":0,"y":0,"w":")" + huge + R"(","h":"50%")")
        << QStringLiteral("windows[0].w: \"%1\" is too large a percentage").arg(QString::fromLatin1(huge));
    QTest::newRow("crop percentage beyond a double")
        << windowWith(R"("cropType":1,"x":{"value":0,"crop":")" + huge + R"("},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.crop: \"%1\" is too large a percentage").arg(QString::fromLatin1(huge));
    // This is 1e-401, far below the smallest double of about 4.9e-324, so a plain conversion would
    // give 0 and put the window at the left edge.
    const QByteArray tiny = "0." + QByteArray(400, '0') + "1%";
    QTest::newRow("percentage too close to zero")
        << windowWith(R"("x":")" + tiny + R"(","y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x: \"%1\" is too close to zero").arg(QString::fromLatin1(tiny));
    // The largest float is about 3.4028235e38. This number is an ordinary double and becomes
    // infinite only when narrowed, so the check belongs to the step from double to float.
    QTest::newRow("crop percentage beyond a float")
        << windowWith(
               R"("cropType":1,"x":{"value":0,"cropMode":"relative","crop":3.4028236e38},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.crop: too large for a crop percentage");
    // The smallest float is about 1.4e-45, and 1e-46 would be rounded to 0. An exact 0 is a valid
    // crop, so only a number other than 0 that ends up as 0 is refused.
    QTest::newRow("crop percentage under a float")
        << windowWith(R"("cropType":1,"x":{"value":0,"cropMode":"relative","crop":1e-46},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.crop: too close to zero for a crop percentage");
    // The pattern is a NaN, for which the number has to be null; any number beside it would
    // contradict it.
    QTest::newRow("bits beside a number")
        << windowWith(R"("x":{"mode":"relative","value":0.5,"valueBits":"7ff8000000000000"},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.value: expected null beside valueBits 7ff8000000000000");
    // 3fd0000000000000 is 0.25 while the value says 0.5. The reader takes neither side but refuses
    // the pair.
    QTest::newRow("bits of another number")
        << windowWith(R"("x":{"mode":"relative","value":0.5,"valueBits":"3fd0000000000000"},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.value: does not agree with valueBits 3fd0000000000000");
    QTest::newRow("bits with mode absolute")
        << windowWith(R"("x":{"mode":"absolute","value":0,"valueBits":"8000000000000000"},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.valueBits: only with mode \"relative\"");
    QTest::newRow("crop bits too short")
        << windowWith(
               R"("x":{"value":0,"cropMode":"relative","crop":null,"cropBits":"7fc0"},"y":0,"w":"50%","h":"50%")")
        << QStringLiteral("windows[0].x.cropBits: expected 8 hexadecimal digits");
    // Other bytes fill in what no field describes; they never overrule a field.
    const auto overlay = [&](const char* runs) {
        // window("") contains "]}" exactly once, at its end, which matters because replace()
        // changes every occurrence. The runs are put in behind the closed window list.
        return window("").replace("]}", QByteArray(R"(],"otherBytes":[)") + runs + "]}");
    };
    // The count is stored with its lowest byte first, so these four bytes say 2 where the text
    // gives one window.
    QTest::newRow("other bytes raise the count")
        << overlay(R"({"offset":0,"hex":"02000000"})") << QStringLiteral("otherBytes: byte 0 changes count");
    // Records start at byte 8 and the aspect is byte 3 of a record: 8 + 3 = 11.
    QTest::newRow("other bytes set aspect 255")
        << overlay(R"({"offset":11,"hex":"ff"})") << QStringLiteral("otherBytes: byte 11 changes windows[0].aspect");
    // The W entry begins at byte 40 of the record with its mode, so 8 + 40 = 48, and 00 would turn
    // "50%" into pixels.
    QTest::newRow("other bytes make a relative width absolute")
        << overlay(R"({"offset":48,"hex":"00"})") << QStringLiteral("otherBytes: byte 48 changes windows[0].w.mode");
    // The first run writes the 0 that byte 2 already holds and passes. The message therefore names
    // the second run, which would move x from 0 to 7.
    QTest::newRow("other bytes move a window") << overlay(R"({"offset":2,"hex":"00"},{"offset":24,"hex":"07"})")
                                               << QStringLiteral("otherBytes: byte 24 changes windows[0].x.value");
    // The name begins at byte 12 with "a" and "b". Byte 14 is the third name byte, and 63 is the
    // letter c there, so the stored name would no longer be the one the text gives.
    QTest::newRow("other bytes lengthen the name")
        << QByteArray(R"({"name":"ab","windows":[{)" + w + R"(}],"otherBytes":[{"offset":14,"hex":"63"}]})")
        << QStringLiteral("name: the layout's 144 name bytes would read back as \"abc\"");
    QTest::newRow("other bytes not hex") << window("").replace("]}", R"(],"otherBytes":[{"offset":8,"hex":"0g"}]})")
                                         << QStringLiteral(
                                                "otherBytes[0].hex: expected a string of hexadecimal byte pairs");
}

void TestLayoutJson::refusals()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    const LayoutJsonResult r = layoutFromJson(json);
    QVERIFY(!r.ok());
    // The actual message is the failure text, so a row that breaks shows what the reader said
    // instead.
    QVERIFY2(r.error->message().startsWith(message), qPrintable(r.error->message()));
    // A refused text leaves the block as a new one is, even if the refusal comes after windows
    // have been read, so no half-read layout gets out.
    QCOMPARE(bytesOf(r.block), bytesOf(LayoutBlock()));
}

// Runs without any application object, so a test added here cannot rely on an event loop or on
// anything else that needs a QCoreApplication.
QTEST_APPLESS_MAIN(TestLayoutJson)
#include "tst_layoutjson.moc"
