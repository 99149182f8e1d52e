// The properties form over several windows: what it shows, and what writing one field does to each window.
#include "core/editor/LayoutEditor.h"
#include "core/inspect/SelectionForm.h"
#include "core/layout/Presets.h"
#include "core/properties/CropShare.h"
#include "core/support/BlockFixtures.h"
#include "core/support/RectFixtures.h"

#include <QTest>

using namespace tessera;
using namespace tessera::test;

// Lets QTest hold a FormField in a data column, which is stored through Qt's meta-type system. The
// macro specialises a Qt template, so it has to stand outside any namespace and before the first
// use of the type in a column.
Q_DECLARE_METATYPE(tessera::FormField)

namespace {

using Kind = FormField::Kind;

// Three absolute windows side by side, 640 × 360, Z 1, 1, 2; aspects 6, 6, 1. The name bytes and the upper
// halves of the absolute values hold marks that no field owns.
LayoutBlock threeWindows()
{
    LayoutBlock b = layoutOf({{0, 0, 640, 360}, {640, 0, 1280, 360}, {1280, 0, 1920, 360}});
    for (int i = 0; i < 3; ++i) {
        WindowRecordView r = b.record(i);
        r.setZOrder(i < 2 ? 1 : 2);
        r.setAspectMode(i < 2 ? kAspectNotSet : uint8_t(AspectMode::Letterbox));
        // Gives 0xA0 to 0xAB over the three windows, so no two name bytes are alike and a byte
        // taken from another window shows.
        for (int k = 0; k < 4; ++k)
            r.setNameByte(k, uint8_t(0xA0 + 4 * i + k));
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            // Read before the mark goes in, because setFraction() overwrites all eight bytes of
            // the value. Setting the pixels again restores the lower half and leaves the mark in
            // the upper one.
            const int32_t pixels = r.entry(a).pixels();
            r.entry(a).setFraction(1e-300); // marks in bytes 12..15
            r.entry(a).setPixels(pixels);
        }
    }
    return b;
}

// The four windows of the four-window preset: every entry relative, 50 % wide and high.
LayoutBlock fourRelative()
{
    LayoutBlock b;
    NewLayoutChoice choice;
    choice.windowChoice = 4;
    fillNewLayout(b, choice);
    return b;
}

// What a form field shows: the text, or the list item's index as text ("-1" for blank).
QString shown(const SelectionForm& form, FormField field)
{
    const WindowFormFields& f = form.fields();
    const size_t a = size_t(field.axis);
    switch (field.kind) {
    case Kind::ZOrder: return QString::number(f.zOrder);
    case Kind::Corner: return QString::number(f.corner);
    case Kind::Mode: return QString::number(f.mode[a]);
    case Kind::Value: return f.value[a];
    case Kind::Aspect: return QString::number(f.aspect);
    case Kind::CropType: return QString::number(f.cropType);
    case Kind::CropMode: return QString::number(f.cropMode[a]);
    case Kind::CropValue: return f.cropValue[a];
    }
    return {};
}

// Sends the input the way the form would get it: typed text for the two value fields, a list index
// for the rest. Text that is no number becomes index 0 on the second path, so rows for lists have
// to give digits.
SelectionWrite writeField(const SelectionForm& form, FormField field, const QString& input)
{
    if (field.kind == Kind::Value || field.kind == Kind::CropValue)
        return form.write(field, input);
    return form.choose(field, input.toInt());
}

std::vector<int32_t> indices(const QList<int>& list) { return {list.begin(), list.end()}; }

PixelRect deviceRect(const LayoutBlock& b, int i) { return RecordToRect(kDeviceScreen, b.record(i)); }

} // namespace

// The tests build a form from a block and a list of window indices, then read its fields or ask it
// for a SelectionWrite. That result carries the changed records, or a refusal, or questions about
// the screen edges. The form changes no layout itself: a test applies write.edit() through a
// LayoutEditor where the outcome in the layout matters.
class TestSelectionForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sharedOrBlank_data()
    {
        QTest::addColumn<QList<int>>("windows");
        QTest::addColumn<FormField>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Z shared") << QList<int>{0, 1} << FormField{Kind::ZOrder} << "1";
        QTest::newRow("Z differs") << QList<int>{0, 1, 2} << FormField{Kind::ZOrder} << "-1";
        QTest::newRow("width shared") << QList<int>{0, 1, 2} << FormField{Kind::Value, Axis::W} << "640";
        QTest::newRow("X differs") << QList<int>{0, 2} << FormField{Kind::Value, Axis::X} << "";
        QTest::newRow("mode shared") << QList<int>{0, 2} << FormField{Kind::Mode, Axis::X} << "0";
        QTest::newRow("aspect differs") << QList<int>{1, 2} << FormField{Kind::Aspect} << "-1";
        QTest::newRow("one window shows all") << QList<int>{2} << FormField{Kind::Aspect} << "1";
        // The layout has three windows, so index 30 names none. X is then shared by window 1 alone
        // and shows 640 instead of a blank.
        QTest::newRow("a window beyond the count is left out")
            << QList<int>{1, 30} << FormField{Kind::Value, Axis::X} << "640";
    }

    void sharedOrBlank()
    {
        QFETCH(QList<int>, windows);
        QFETCH(FormField, field);
        QFETCH(QString, shown);
        const SelectionForm form(threeWindows(), indices(windows));
        // The leading colons reach the helper function, which the fetched variable of the same
        // name hides here.
        QCOMPARE(::shown(form, field), shown);
        // A blank, either empty text or index -1, is the form's sign that the windows differ, so
        // the expected answer follows from the expected text.
        QCOMPARE(form.isShared(field), shown != QStringLiteral("-1") && !shown.isEmpty());
    }

    // Typed once, written to every window as one step; one undo brings every byte back.
    void oneFieldToEveryWindow_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("text");
        QTest::newRow("pixels") << false << "480";
        QTest::newRow("percent") << true << "25";
    }

    void oneFieldToEveryWindow()
    {
        QFETCH(bool, relative);
        QFETCH(QString, text);
        LayoutEditor editor;
        editor.replace(relative ? fourRelative() : threeWindows());
        const LayoutBlock before = editor.block();
        const SelectionForm form(editor.block(), {0, 1, 2});
        const SelectionWrite write = form.write({Kind::Value, Axis::W}, text);
        QVERIFY(!write.refusal);
        QVERIFY(write.questions.empty());
        QCOMPARE(int(write.records.size()), 3);
        QVERIFY(editor.apply(write.edit()).changed);
        // Both rows aim at the same width: 480 pixels typed, or 25 % of 1920.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(deviceRect(editor.block(), i).width(), 480);
        // Window 3 is not in the selection. In the percent row it is the preset's fourth window,
        // which must keep its width of 960.
        QCOMPARE(deviceRect(editor.block(), 3), deviceRect(before, 3));
        QVERIFY(editor.undo());
        QVERIFY(editor.block() == before);
        // One undo empties the history: the three records went in as a single step, and replace()
        // had added none.
        QVERIFY(!editor.history().canUndo());
    }

    // Only the written field's bytes change: a relative X that the form shows rounded keeps its exact fraction,
    // and the name bytes and upper halves stay.
    void otherBytesStay_data()
    {
        QTest::addColumn<FormField>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<int>>("changed"); // record byte offsets that may change
        QTest::newRow("aspect") << FormField{Kind::Aspect} << "2" << QList<int>{3};
        QTest::newRow("Z order") << FormField{Kind::ZOrder} << "9" << QList<int>{1};
        // The height's entry is the last of four 16-byte entries after an 8-byte head, and its
        // value starts 8 bytes in: 8 + 3 × 16 + 8 = 64. Bytes 68 to 71 hold the mark in the upper
        // half and are left out, so they have to stay.
        QTest::newRow("height") << FormField{Kind::Value, Axis::H} << "200" << QList<int>{64, 65, 66, 67};
    }

    void otherBytesStay()
    {
        QFETCH(FormField, field);
        QFETCH(QString, input);
        QFETCH(QList<int>, changed);
        LayoutBlock b = threeWindows();
        // Gives window 0 a fraction with more digits than the form shows. If the write rebuilt the
        // record from the form's texts, the X bytes would change and the comparison would fail.
        setEntry(b.record(0), Axis::X, true, 0.123456789);
        const SelectionWrite write = writeField(SelectionForm(b, {0, 1}), field, input);
        QCOMPARE(int(write.records.size()), 2);
        // Each written record comes with its index in the block, so it is compared with the window
        // it is meant to replace.
        for (const auto& [index, record] : write.records) {
            const auto old = b.record(index).bytes();
            for (int k = 0; k < kWindowRecordSize; ++k) {
                if (!changed.contains(k))
                    QCOMPARE(record.bytes()[size_t(k)], old[size_t(k)]);
            }
        }
    }

    // The dialog's refusals with its own texts; a refusal writes nothing. A window whose other field the dialog
    // would refuse refuses the write too, naming that window.
    void refusals_data()
    {
        QTest::addColumn<QList<int>>("windows");
        QTest::addColumn<FormField>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("window");
        QTest::newRow("width below 64") << QList<int>{0, 1} << FormField{Kind::Value, Axis::W} << "50"
                                        << "窗口宽绝对值不能小于64！" << 0;
        QTest::newRow("height below 5 %") << QList<int>{4, 5} << FormField{Kind::Value, Axis::H} << "4.99"
                                          << "窗口高相对值不能小于5%！" << 4;
        // The aspect itself is fine for both windows. The write fails over window 3, whose width
        // of 30 pixels is below the 64 the dialog asks for, and window 0 is not written either.
        QTest::newRow("a narrow window in the selection") << QList<int>{0, 3} << FormField{Kind::Aspect} << "2"
                                                          << "窗口宽绝对值不能小于64！" << 3;
        QTest::newRow("edge crop out of range") << QList<int>{6, 7} << FormField{Kind::CropValue, Axis::X} << "100"
                                                << "裁剪左边界偏移量超出范围！" << 6;
    }

    void refusals()
    {
        QFETCH(QList<int>, windows);
        QFETCH(FormField, field);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(int, window);
        // 0..2 as threeWindows; 3 a window 30 pixels wide (a drag can leave one); 4, 5 relative; 6, 7 with a
        // relative edge crop.
        LayoutBlock b = layoutOf({{0, 0, 640, 360},
                                  {640, 0, 1280, 360},
                                  {1280, 0, 1920, 360},
                                  {0, 400, 30, 500},
                                  {0, 0, 100, 100},
                                  {0, 0, 100, 100},
                                  {0, 600, 640, 900},
                                  {640, 600, 1280, 900}});
        // Windows 4 and 5 get a quarter of the screen for each entry, well above the 5 % limit, so
        // only the typed 4.99 can cause the refusal.
        for (int i : {4, 5})
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
                setEntry(b.record(i), a, true, 0.25);
        for (int i : {6, 7}) {
            b.record(i).setCropType(uint8_t(CropType::Edge));
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
                // The mode is set to relative along with the percent, so that the typed 100 counts
                // as a percentage.
                b.record(i).entry(a).setCropMode(1);
                b.record(i).entry(a).setCropPercent(10.0f);
            }
        }
        const SelectionWrite write = writeField(SelectionForm(b, indices(windows)), field, input);
        QVERIFY(write.refusal);
        QCOMPARE(refusalText(*write.refusal), text);
        // Where both windows would fail, as with a width of 50, the one named is the first in the
        // selection.
        QCOMPARE(write.refusedWindow, window);
        QVERIFY(write.records.empty());
    }

    // Each edge off the screen is asked about once, however many windows leave by it.
    void questionsOncePerEdge()
    {
        const SelectionForm form(threeWindows(), {0, 1});
        // Both windows are 640 wide, so from X = 1800 they end at 2440, beyond the screen's 1920.
        // That makes one question for two windows. A question does not hold the write back: both
        // records are there, and it is for the caller to ask before applying them.
        const SelectionWrite right = form.write({Kind::Value, Axis::X}, QStringLiteral("1800"));
        QVERIFY(right.questions == std::vector<ScreenQuestion>{ScreenQuestion::Right});
        QCOMPARE(int(right.records.size()), 2);
        // The same value again writes nothing and asks nothing.
        LayoutBlock b = threeWindows();
        LayoutEditor editor;
        editor.replace(b);
        editor.apply(right.edit());
        const SelectionWrite again =
            SelectionForm(editor.block(), {0, 1}).write({Kind::Value, Axis::X}, QStringLiteral("1800"));
        // The windows still stand off the screen, but X already is 1800. With no record to write
        // there is no move to ask about.
        QVERIFY(again.records.empty());
        QVERIFY(again.questions.empty());
    }

    // A mode switch rewrites each window's own number so that each keeps its own place on the device, measured
    // from its own corner.
    void modeSwitchKeepsEachWindow()
    {
        LayoutBlock b = layoutOf({{100, 0, 580, 300}, {0, 300, 960, 600}});
        // Only the corner changes, not the stored X of 0, so the window jumps from 0..960 to
        // 960..1920. The rectangles to compare with are taken after this line for that reason.
        b.record(1).setCorner(uint8_t(ReferenceCorner::TopRight)); // X counts 0 from the right edge
        const PixelRect rect0 = deviceRect(b, 0), rect1 = deviceRect(b, 1);
        LayoutEditor editor;
        editor.replace(b);
        for (Axis a : {Axis::X, Axis::W}) {
            // The form is built anew for each axis, so that the change to W starts from records
            // that already hold the relative X. A form made before the first edit would still know
            // the old ones.
            const SelectionWrite write = SelectionForm(editor.block(), {0, 1}).choose({Kind::Mode, a}, 1);
            QVERIFY(!write.refusal);
            QVERIFY(editor.apply(write.edit()).changed);
        }
        // Window 0 is 480 of 1920 wide and window 1 is 960 of 1920, so one choice writes 0.25 to
        // the one and 0.5 to the other.
        QCOMPARE(editor.block().record(0).entry(Axis::W).fraction(), 0.25);
        QCOMPARE(editor.block().record(1).entry(Axis::W).fraction(), 0.5);
        QVERIFY(editor.block().record(1).entry(Axis::X).isRelative());
        QCOMPARE(deviceRect(editor.block(), 0), rect0);
        QCOMPARE(deviceRect(editor.block(), 1), rect1);
    }

    // A number means the same to every window only where they agree on its unit; elsewhere it cannot be typed.
    void writableWhereTheUnitIsShared()
    {
        LayoutBlock b = threeWindows();
        // Window 0 keeps its width in pixels while window 1 now has a fraction: a typed 480 would
        // mean pixels to one and percent to the other.
        setEntry(b.record(1), Axis::W, true, 0.5);
        b.record(0).setCropType(uint8_t(CropType::Edge));
        b.record(1).setCropType(uint8_t(CropType::Region));
        const SelectionForm mixed(b, {0, 1});
        QVERIFY(!mixed.isWritable({Kind::Value, Axis::W}));
        // Writing to such a field anyway has to give no records, so a caller that does not ask
        // isWritable() first still changes nothing.
        QVERIFY(mixed.write({Kind::Value, Axis::W}, QStringLiteral("480")).records.empty());
        QVERIFY(mixed.isWritable({Kind::Value, Axis::H}));
        // A list choice carries no unit, so the mode stays open even where it differs, and
        // choosing one gives the windows a common unit again. The crop type stays open in the same
        // way, while the crop rows wait until the types agree.
        QVERIFY(mixed.isWritable({Kind::Mode, Axis::W}));
        QVERIFY(!mixed.cropRowsApply());
        QVERIFY(!mixed.isWritable({Kind::CropMode, Axis::X}));
        QVERIFY(!mixed.isWritable({Kind::CropValue, Axis::X}));
        QVERIFY(mixed.isWritable({Kind::CropType}));

        b.record(1).setCropType(uint8_t(CropType::Edge));
        // With the types equal again the rows apply, but Y is now in percent for window 1 only.
        // Writability is decided for each axis: X stays open and Y closes.
        b.record(1).entry(Axis::Y).setCropMode(1);
        const SelectionForm edges(b, {0, 1});
        QVERIFY(edges.cropRowsApply());
        QCOMPARE(edges.cropLabels(), WindowForm::edgeCropLabels());
        QVERIFY(edges.isWritable({Kind::CropValue, Axis::X}));
        QVERIFY(!edges.isWritable({Kind::CropValue, Axis::Y}));
    }

    // Choosing the item a window already shows is no edit of it: the rounded text beside the list is not read
    // back into the record.
    void sameChoiceKeepsTheStoredValue_data()
    {
        QTest::addColumn<FormField>("field");
        QTest::addColumn<int>("index");
        QTest::newRow("X mode relative") << FormField{Kind::Mode, Axis::X} << 1;
        QTest::newRow("crop X mode relative") << FormField{Kind::CropMode, Axis::X} << 1;
        QTest::newRow("crop type region") << FormField{Kind::CropType} << int(CropType::Region);
        QTest::newRow("corner top left") << FormField{Kind::Corner} << 0;
    }

    void sameChoiceKeepsTheStoredValue()
    {
        QFETCH(FormField, field);
        QFETCH(int, index);
        LayoutBlock b = threeWindows();
        WindowRecordView r = b.record(0);
        // This fraction and the crop percent below have more digits than the form shows, so a
        // write that read the texts back would alter the bytes and hand back a record.
        setEntry(r, Axis::X, true, 0.123456789);
        r.setCropType(uint8_t(CropType::Region));
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
            r.entry(a).setCropMode(1);
            // The crop region stays inside the picture: 50 % down plus 50 % high ends at 100 %,
            // and across it ends at about 62 %.
            r.entry(a).setCropPercent(a == Axis::X ? 12.345678f : 50.0f);
        }
        const SelectionWrite write = SelectionForm(b, {0}).choose(field, index);
        QVERIFY(!write.refusal);
        QVERIFY(write.records.empty());
    }

    // Choosing a crop type puts its defaults only into the windows whose type changes.
    void cropTypeDefaultsOnlyOnChange()
    {
        LayoutBlock b = threeWindows();
        b.record(1).setCropType(uint8_t(CropType::Edge));
        // Window 1 already has the edge type with 10 pixels on each side. Those are the user's
        // numbers, and choosing the same type again must not reset them.
        for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H})
            b.record(1).entry(a).setCropPixels(10);
        // A leftover crop number under another type. Once window 0 becomes an edge crop, 77 has to
        // give way to the default of 0.
        b.record(0).entry(Axis::X).setCropPixels(77);
        const SelectionWrite write = SelectionForm(b, {0, 1}).choose({Kind::CropType}, int(CropType::Edge));
        QCOMPARE(int(write.records.size()), 1);
        QCOMPARE(write.records[0].first, 0);
        const ConstWindowRecordView r = write.records[0].second.view();
        QCOMPARE(r.cropType(), uint8_t(CropType::Edge));
        QCOMPARE(r.entry(Axis::X).cropPixels(), 0);
        QCOMPARE(r.entry(Axis::X).cropMode(), uint8_t(CoordMode::Absolute));
    }

    void choiceOutOfRangeWritesNothing()
    {
        const SelectionForm form(threeWindows(), {0, 1, 2});
        // The Z order is one byte in the record, so 255 is the last value that fits. Without the
        // range check 256 would wrap round to 0 and -1 to 255.
        QCOMPARE(int(form.choose({Kind::ZOrder}, 255).records.size()), 3);
        QVERIFY(form.choose({Kind::ZOrder}, 256).records.empty());
        QVERIFY(form.choose({Kind::ZOrder}, -1).records.empty());
        // Corners count from 0, so the count itself is the first index past the last corner.
        QVERIFY(form.choose({Kind::Corner}, kCornerCount).records.empty());
    }

    void readouts()
    {
        LayoutBlock b = fourRelative();
        const SelectionForm all(b, {0, 1, 2, 3});
        QCOMPARE(all.valueReadout(Axis::W), QStringLiteral("= 960 px"));
        QCOMPARE(all.valueReadout(Axis::X), QString()); // 0 % and 50 %
        QCOMPARE(all.typedReadout({Kind::Value, Axis::W}, QStringLiteral("25")), QStringLiteral("= 480 px"));
        // The windows' own X values differ and have no common readout, but they share the unit, so
        // a typed 25 means 25 % of 1920 = 480 for all four.
        QCOMPARE(all.typedReadout({Kind::Value, Axis::X}, QStringLiteral("25")), QStringLiteral("= 480 px"));
        // For entries in pixels the readout turns the other way and gives the share of the screen:
        // 640 ÷ 1920 = 33.33 %.
        QCOMPARE(SelectionForm(threeWindows(), {0, 1}).valueReadout(Axis::W), QStringLiteral("= 33.33 %"));
        b.record(0).setCropType(uint8_t(CropType::Edge));
        b.record(1).setCropType(uint8_t(CropType::Edge));
        b.record(0).entry(Axis::W).setCropPixels(480);
        b.record(1).entry(Axis::W).setCropPixels(480);
        // Both windows take 480 of the picture's 1920 pixels off the right, a quarter. Window 2 in
        // the next check has no such crop, and a readout that does not hold for both stays blank.
        QCOMPARE(SelectionForm(b, {0, 1}).cropReadout(Axis::W), QStringLiteral("= 25 %"));
        QCOMPARE(SelectionForm(b, {0, 2}).cropReadout(Axis::W), QString());
    }

    void cropShare_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readout");
        QTest::newRow("pixels of the width") << int(Axis::X) << false << "480"
                                             << "= 25 %";
        QTest::newRow("pixels of the height") << int(Axis::H) << false << "270"
                                              << "= 25 %";
        // 100 ÷ 1920 is 5.2083 %, rounded to two decimals. X and W are measured against 1920, Y
        // and H against 1080, so the axis decides the result.
        QTest::newRow("two decimals at most") << int(Axis::W) << false << "100"
                                              << "= 5.21 %";
        QTest::newRow("trailing zeros dropped") << int(Axis::Y) << false << "135"
                                                << "= 12.5 %";
        QTest::newRow("percent of the width") << int(Axis::W) << true << "50"
                                              << "= 960 px";
        QTest::newRow("percent of the height") << int(Axis::Y) << true << "12.5"
                                               << "= 135 px";
        // Reading stops at the first character that does not belong to a whole number, so this
        // counts as 480. Taken as 480.9 it would give 25.05 %.
        QTest::newRow("read as the form reads") << int(Axis::X) << false << "480.9kg"
                                                << "= 25 %";
        QTest::newRow("no number") << int(Axis::X) << true << ""
                                   << "";
        // The text is a valid number, but its pixel count would fit no integer, so the readout
        // stays empty as it does for no number.
        QTest::newRow("too large to place") << int(Axis::X) << true << "1e300"
                                            << "";
    }

    void cropShare()
    {
        QFETCH(int, axis);
        QFETCH(bool, relative);
        QFETCH(QString, text);
        QFETCH(QString, readout);
        QCOMPARE(cropShareReadout(Axis(axis), relative, text), readout);
    }
};

// This main creates no application object at all. A test added here that needs an event loop or
// QCoreApplication calls for QTEST_GUILESS_MAIN instead.
QTEST_APPLESS_MAIN(TestSelectionForm)
#include "tst_selectionform.moc"
