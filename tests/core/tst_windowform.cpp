/*
 * Takes a window's stored record through its properties form and checks what comes out the other
 * end. A test builds a record, opens a WindowForm on it, changes the form's fields as a user's
 * typing would, and calls confirm(), which reads the fields into the form's working copy. The
 * outcome is either a refusal text or a list of questions about screen edges, and the working copy
 * is then compared with the original record. The rule behind many of these tests is that bytes the
 * user did not edit stay exactly as stored, even where the text on show is rounded.
 */
#include "core/editor/Compare.h"
#include "core/properties/WindowForm.h"

#include <QtTest>

#include <bit>
#include <cmath>

using namespace tessera;

namespace {

// The axes as plain ints, usable both as indices into the form's four-element arrays and as values
// in the int columns of the data tables.
constexpr int kX = int(Axis::X), kY = int(Axis::Y), kW = int(Axis::W), kH = int(Axis::H);

// A top-left window at absolute (100, 50) sized 640 × 360, Z 3, aspect "不设置", no crop. The name bytes and
// the upper halves of the absolute values hold marks that must pass through the form untouched.
WindowRecord baseRecord()
{
    WindowRecord rec;
    WindowRecordView r = rec.view();
    r.setCorner(0);
    r.setZOrder(3);
    r.setCropType(uint8_t(CropType::None));
    r.setAspectMode(kAspectNotSet);
    // Four different bytes, 0xA0 to 0xA3, so that a cleared or swapped name byte would show up in
    // a comparison.
    for (int k = 0; k < 4; ++k)
        r.setNameByte(k, uint8_t(0xA0 + k));
    const int32_t values[4] = {100, 50, 640, 360};
    // The fraction has to be written before the pixels. It fills all eight value bytes, and the
    // pixel count then replaces only the lower four, leaving the marks above it. In the reverse
    // order the fraction would overwrite the pixel count.
    for (int i = 0; i < 4; ++i) {
        CoordinateEntryView e = r.entry(Axis(i));
        e.setMode(0);
        e.setFraction(1e-300); // leaves marks in bytes 12..15
        e.setPixels(values[i]);
        e.setCropMode(0);
        // The crop pixels are 100, 101, 102 and 103 for X, Y, W and H, so a value read from the
        // wrong axis is recognisable.
        e.setCropPixels(100 + i);
    }
    return rec;
}

// Returns a changed copy; the caller's record stays as it was. One mode serves all four axes, and
// a test that needs mixed modes sets single entries afterwards. Relative values are percentages
// here (12.5 is 12.5 %), unlike the window's own entries, which hold fractions; absolute values
// lose any decimals in the cast to whole pixels.
WindowRecord withCrop(WindowRecord rec, CropType type, bool relative, std::array<double, 4> values)
{
    WindowRecordView r = rec.view();
    r.setCropType(uint8_t(type));
    for (int i = 0; i < 4; ++i) {
        CoordinateEntryView e = r.entry(Axis(i));
        e.setCropMode(relative ? 1 : 0);
        if (relative)
            e.setCropPercent(float(values[size_t(i)]));
        else
            e.setCropPixels(int32_t(values[size_t(i)]));
    }
    return rec;
}

// Changes the record in place. The fraction is a share of one, so 1.0 / 3.0 shows as "33.33" in
// the form. The mode goes with it because in mode 0 the same bytes would be read as a pixel count.
void setFraction(WindowRecord& rec, Axis axis, double fraction)
{
    rec.view().entry(axis).setMode(1);
    rec.view().entry(axis).setFraction(fraction);
}

// An accepted confirmation gives an empty string, so one comparison covers both outcomes, and a
// failing test prints the refusal it got.
QString refusalOf(const FormConfirmation& c) { return c.refusal ? refusalText(*c.refusal) : QString(); }

// Keeps the order in which the form asks, so comparing the lists checks the sequence as well as
// the set of questions.
QStringList questionsOf(const FormConfirmation& c)
{
    QStringList out;
    for (ScreenQuestion q : c.questions)
        out.append(questionText(q));
    return out;
}

} // namespace

// Each test sets up its own data and leaves nothing behind for the next, so any of them can be run
// alone. Qt Test pairs a slot whose name ends in _data with the slot of the same name without the
// ending, and runs the latter once for each row.
class TestWindowForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Gives the record values that differ from the base record in many places, so that a field
    // left at a default is noticed. Absolute and relative entries are mixed among both the window
    // and the crop values, as each of the eight entries has a mode of its own.
    void startFillsFieldsFromRecord()
    {
        WindowRecord rec = baseRecord();
        WindowRecordView r = rec.view();
        r.setCorner(3);
        r.setZOrder(255);
        r.setAspectMode(2);
        r.entry(Axis::X).setMode(1);
        r.entry(Axis::X).setFraction(1.0 / 3.0);
        r.entry(Axis::H).setMode(1);
        r.entry(Axis::H).setFraction(2.0 / 3.0);
        // Sets all four crop entries to absolute. The lines after it turn Y and W to relative and
        // so must follow it, or this call would undo them.
        rec = withCrop(rec, CropType::Edge, false, {12, 0, 7, 1000});
        rec.view().entry(Axis::Y).setCropMode(1);
        rec.view().entry(Axis::Y).setCropPercent(12.5f);
        // An exact binary tie: shown as the C library writes "%0.2f", rounded to even.
        rec.view().entry(Axis::W).setCropMode(1);
        rec.view().entry(Axis::W).setCropPercent(0.125f);

        // The form takes a window index counted from 0, while the title counts from 1: index 16
        // gives window 17.
        WindowForm form(16, rec);
        QCOMPARE(form.title(), QStringLiteral("窗口17-分割窗口信息"));
        const WindowFormFields& f = form.fields();
        QCOMPARE(f.zOrder, 255);
        QCOMPARE(f.corner, 3);
        QCOMPARE(f.aspect, 2);
        QCOMPARE(f.cropType, 1);
        QCOMPARE(f.mode, (std::array<int, 4>{1, 0, 0, 1}));
        // Fractions appear as percentages with two decimals (1/3 as 33.33, 2/3 as 66.67), pixel
        // counts as whole numbers without any.
        QCOMPARE(f.value, (std::array<QString, 4>{u"33.33"_qs, u"50"_qs, u"640"_qs, u"66.67"_qs}));
        // The record's own crop values, not the edge crop's defaults.
        QCOMPARE(f.cropMode, (std::array<int, 4>{0, 1, 1, 0}));
        QCOMPARE(f.cropValue, (std::array<QString, 4>{u"12"_qs, u"12.50"_qs, u"0.12"_qs, u"1000"_qs}));
        QCOMPARE(form.cropLabels(), WindowForm::edgeCropLabels());
        QVERIFY(!form.collapsed());
        QVERIFY(form.cropRowsVisible());
        QVERIFY(form.valuePercentShown(Axis::X));
        QVERIFY(!form.valuePercentShown(Axis::Y));
        QVERIFY(form.cropPercentShown(Axis::Y));
        QVERIFY(!form.cropPercentShown(Axis::X));
        QVERIFY(form.cropPercentShown(Axis::W));
    }

    // The base record does hold crop values, 100 to 103, but with crop type None the form must not
    // show them: the modes have no selection (-1) and the texts are empty.
    void startWithoutCropCollapses()
    {
        WindowForm form(0, baseRecord());
        QVERIFY(form.collapsed());
        QVERIFY(!form.cropRowsVisible());
        const WindowFormFields& f = form.fields();
        QCOMPARE(f.cropMode, (std::array<int, 4>{-1, -1, -1, -1}));
        QCOMPARE(f.cropValue, (std::array<QString, 4>{}));
        QCOMPARE(form.cropLabels(), WindowForm::regionCropLabels());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!form.cropPercentShown(Axis(i)));
    }

    // A record may hold codes that the lists have no item for. The form shows them as index -1,
    // and confirming with -1 must leave the stored code alone and not write the -1 into the byte.
    void codesOutsideTheListsShowNoSelectionAndSurvive()
    {
        WindowRecord rec = baseRecord();
        rec.view().setCorner(7);
        rec.view().setAspectMode(9);
        rec.view().setCropType(5);
        WindowForm form(0, rec);
        QCOMPARE(form.fields().corner, -1);
        QCOMPARE(form.fields().aspect, -1);
        QCOMPARE(form.fields().cropType, -1);
        // An unknown crop type shows the crop rows with the record's values and neither collapses nor expands.
        QVERIFY(!form.collapsed());
        QVERIFY(form.cropRowsVisible());
        // 102 is the base record's crop width, 100 plus the axis index 2: the rows hold the
        // record's values, not the defaults of a known crop type.
        QCOMPARE(form.fields().cropValue[kW], u"102"_qs);

        const FormConfirmation c = form.confirm();
        QCOMPARE(refusalOf(c), QString());
        QCOMPARE(form.workingCopy().view().corner(), uint8_t(7));
        QCOMPARE(form.workingCopy().view().aspectMode(), uint8_t(9));
        QCOMPARE(form.workingCopy().view().cropType(), uint8_t(5));
        // Nothing typed, so the whole record comes back byte for byte.
        QCOMPARE(form.workingCopy(), rec);
    }

    // Walks one form through the crop types in turn. Choosing Region or Edge refills all four crop
    // rows with that type's defaults: the full area in percent for Region, zero pixels on each
    // side for Edge.
    void cropTypeSwitch()
    {
        WindowForm form(0, baseRecord());
        QVERIFY(form.collapsed());

        form.selectCropType(int(CropType::Region));
        QVERIFY(!form.collapsed());
        QVERIFY(form.cropRowsVisible());
        QCOMPARE(form.cropLabels(), WindowForm::regionCropLabels());
        QCOMPARE(form.fields().cropMode, (std::array<int, 4>{1, 1, 1, 1}));
        QCOMPARE(form.fields().cropValue, (std::array<QString, 4>{u"0.00"_qs, u"0.00"_qs, u"100.00"_qs, u"100.00"_qs}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(form.cropPercentShown(Axis(i)));

        // A typed value does not outlive a change of type: the 42 is gone once Edge has put its
        // zeros in.
        form.fields().cropValue[kX] = u"42"_qs;
        form.selectCropType(int(CropType::Edge));
        QVERIFY(!form.collapsed());
        QCOMPARE(form.cropLabels(), WindowForm::edgeCropLabels());
        QCOMPARE(form.fields().cropMode, (std::array<int, 4>{0, 0, 0, 0}));
        QCOMPARE(form.fields().cropValue, (std::array<QString, 4>{u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!form.cropPercentShown(Axis(i)));

        // Switching a mode shows the "%" label but leaves the number as it stands.
        form.fields().cropMode[kY] = 1;
        QVERIFY(form.cropPercentShown(Axis::Y));
        QCOMPARE(form.fields().cropValue[kY], u"0"_qs);

        // Y was relative a moment ago, yet its "%" label must vanish along with the hidden rows.
        form.selectCropType(int(CropType::None));
        QVERIFY(form.collapsed());
        QVERIFY(!form.cropRowsVisible());
        QVERIFY(!form.cropPercentShown(Axis::Y));
        QCOMPARE(form.cropLabels(), WindowForm::edgeCropLabels()); // labels stay as last set
        // Choosing None a second time must leave the form collapsed, so the choice sets the state
        // and does not toggle it.
        form.selectCropType(int(CropType::None));
        QVERIFY(form.collapsed());
        form.selectCropType(int(CropType::Edge));
        QVERIFY(!form.collapsed());
    }

    // Each row changes one entry and leaves the rest at values that pass, such as the base
    // record's 640 × 360, so the message can only come from the entry under test. Most limits are
    // covered by a value on either side, such as 63 and 64.
    void refusals_data()
    {
        QTest::addColumn<int>("cropType");
        QTest::addColumn<int>("row"); // 0..3 window X, Y, W, H; 4..7 crop X, Y, W, H
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: accepted

        const int none = 0, edge = 1, region = 2, abs = 0, rel = 1;
        const QString wAbs = u"窗口宽绝对值不能小于64！"_qs, wRel = u"窗口宽相对值不能小于5%！"_qs;
        const QString hAbs = u"窗口高绝对值不能小于64！"_qs, hRel = u"窗口高相对值不能小于5%！"_qs;
        QTest::newRow("w abs 63") << none << kW << abs << u"63"_qs << wAbs;
        QTest::newRow("w abs 64") << none << kW << abs << u"64"_qs << QString();
        // Absolute text is cut to a whole number before the check, not rounded: 64.9 counts as 64
        // and passes, while 63.9 counts as 63 and is refused. Empty text counts as 0.
        QTest::newRow("w abs 64.9 reads 64") << none << kW << abs << u"64.9"_qs << QString();
        QTest::newRow("w abs 63.9 reads 63") << none << kW << abs << u"63.9"_qs << wAbs;
        QTest::newRow("w abs empty reads 0") << none << kW << abs << QString() << wAbs;
        QTest::newRow("w abs negative") << none << kW << abs << u"-100"_qs << wAbs;
        QTest::newRow("w rel 4.99") << none << kW << rel << u"4.99"_qs << wRel;
        QTest::newRow("w rel 5") << none << kW << rel << u"5"_qs << QString();
        QTest::newRow("w rel 500 no upper limit") << none << kW << rel << u"500"_qs << QString();
        QTest::newRow("h abs 63") << none << kH << abs << u"63"_qs << hAbs;
        QTest::newRow("h abs 64") << none << kH << abs << u"64"_qs << QString();
        QTest::newRow("h rel 4.99") << none << kH << rel << u"4.99"_qs << hRel;
        QTest::newRow("h rel 5.00") << none << kH << rel << u"5.00"_qs << QString();
        QTest::newRow("x abs unchecked") << none << kX << abs << u"0"_qs << QString();
        QTest::newRow("y rel unchecked") << none << kY << rel << u"0"_qs << QString();

        // An edge crop's relative offsets have to stay below 100, with 0 allowed. Its absolute
        // offsets have no limit here, not even 5000 on a screen 1920 wide.
        const QString eLeft = u"裁剪左边界偏移量超出范围！"_qs, eTop = u"裁剪上边界偏移量超出范围！"_qs;
        const QString eRight = u"裁剪右边界偏移量超出范围！"_qs, eBottom = u"裁剪下边界偏移量超出范围！"_qs;
        QTest::newRow("edge x rel 99.99") << edge << 4 << rel << u"99.99"_qs << QString();
        QTest::newRow("edge x rel 100") << edge << 4 << rel << u"100"_qs << eLeft;
        QTest::newRow("edge y rel 100") << edge << 5 << rel << u"100"_qs << eTop;
        QTest::newRow("edge w rel 0") << edge << 6 << rel << u"0"_qs << QString();
        QTest::newRow("edge w rel 100") << edge << 6 << rel << u"100"_qs << eRight;
        QTest::newRow("edge h rel 100.5") << edge << 7 << rel << u"100.5"_qs << eBottom;
        QTest::newRow("edge w abs 10 unchecked") << edge << 6 << abs << u"10"_qs << QString();
        QTest::newRow("edge x abs large unchecked") << edge << 4 << abs << u"5000"_qs << QString();

        // A region's relative X and Y have to stay below 100. Its relative width and height are
        // judged by their whole part, which must lie from 1 to 100: 0.99 counts as 0 and is
        // refused, 100.99 counts as 100 and passes, 101 is refused. Absolute sizes need 64 pixels,
        // as for the window itself.
        const QString rX = u"裁剪区域X坐标超出范围！"_qs, rY = u"裁剪区域Y坐标超出范围！"_qs;
        const QString rW = u"裁剪区域宽超出范围！"_qs, rH = u"裁剪区域高超出范围！"_qs;
        const QString rWAbs = u"裁剪区域宽绝对值不能小于64！"_qs, rHAbs = u"裁剪区域高绝对值不能小于64！"_qs;
        QTest::newRow("region x rel 99.99") << region << 4 << rel << u"99.99"_qs << QString();
        QTest::newRow("region x rel 100") << region << 4 << rel << u"100"_qs << rX;
        QTest::newRow("region y rel 100") << region << 5 << rel << u"100"_qs << rY;
        QTest::newRow("region w rel 0.99") << region << 6 << rel << u"0.99"_qs << rW;
        QTest::newRow("region w rel 1") << region << 6 << rel << u"1"_qs << QString();
        QTest::newRow("region w rel 100.99") << region << 6 << rel << u"100.99"_qs << QString();
        QTest::newRow("region w rel 101") << region << 6 << rel << u"101"_qs << rW;
        QTest::newRow("region h rel 0.99") << region << 7 << rel << u"0.99"_qs << rH;
        QTest::newRow("region w abs 63") << region << 6 << abs << u"63"_qs << rWAbs;
        QTest::newRow("region w abs 64") << region << 6 << abs << u"64"_qs << QString();
        QTest::newRow("region h abs 10") << region << 7 << abs << u"10"_qs << rHAbs;
        QTest::newRow("region x abs 0") << region << 4 << abs << u"0"_qs << QString();
    }

    void refusals()
    {
        QFETCH(int, cropType);
        QFETCH(int, row);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, message);

        WindowForm form(0, baseRecord());
        // The type has to be chosen before the text is entered, because choosing it refills the
        // crop rows and would overwrite the value under test.
        form.selectCropType(cropType);
        WindowFormFields& f = form.fields();
        if (row < 4) {
            f.mode[size_t(row)] = mode;
            f.value[size_t(row)] = text;
        } else {
            f.cropMode[size_t(row - 4)] = mode;
            f.cropValue[size_t(row - 4)] = text;
        }
        const FormConfirmation c = form.confirm();
        QCOMPARE(refusalOf(c), message);
        // A refusal comes without questions. The reverse is not checked: an accepted row may well
        // raise one, as a width of 500 % reaches past the right edge.
        if (!message.isEmpty())
            QVERIFY(c.questions.empty());
    }

    // confirm() writes into the working copy as it goes and stops at the first refusal without
    // rolling back. Corner, Z order, X and Y are already stored when the width fails. The width's
    // 10 is there too, since a value is stored before it is checked, while the height and the
    // aspect still have their old values.
    void refusalKeepsFieldsReadBeforeIt()
    {
        const WindowRecord original = baseRecord();
        WindowForm form(0, original);
        WindowFormFields& f = form.fields();
        f.corner = 2;
        f.zOrder = 200;
        f.value = {u"77"_qs, u"88"_qs, u"10"_qs, u"999"_qs};
        f.aspect = 0;
        QCOMPARE(refusalOf(form.confirm()), u"窗口宽绝对值不能小于64！"_qs);
        const ConstWindowRecordView w = form.workingCopy().view();
        QCOMPARE(w.corner(), uint8_t(2));
        QCOMPARE(w.zOrder(), uint8_t(200));
        QCOMPARE(w.entry(Axis::X).pixels(), 77);
        QCOMPARE(w.entry(Axis::Y).pixels(), 88);
        QCOMPARE(w.entry(Axis::W).pixels(), 10);
        QCOMPARE(w.entry(Axis::H).pixels(), 360); // not reached
        QCOMPARE(w.aspectMode(), kAspectNotSet);  // not reached
        // The upper halves of absolute values and the name bytes are not the form's to write.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.nameByte(i), original.view().nameByte(i));
            // Bytes 12 and up are the half of the value that a pixel count does not use; base
            // record marks there must match the original's.
            const auto a = w.entry(Axis(i)).bytes(), b = original.view().entry(Axis(i)).bytes();
            QVERIFY(std::equal(a.begin() + 12, a.end(), b.begin() + 12));
        }
    }

    // The first attempt stores X as 50 and Y as 100, is refused at Y, and so leaves W at 30 and H
    // at 40. Dropping the crop then changes the type alone: the second confirmation passes with
    // those four values still in the record, half from the attempt and half from the original.
    void cropValuesOfAFailedAttemptStayWhenCropIsDropped()
    {
        const WindowRecord original = withCrop(baseRecord(), CropType::Region, true, {10, 20, 30, 40});
        WindowForm form(0, original);
        WindowFormFields& f = form.fields();
        f.cropValue[kX] = u"50"_qs;
        f.cropValue[kY] = u"100"_qs;
        f.cropValue[kW] = u"77"_qs;
        QCOMPARE(refusalOf(form.confirm()), u"裁剪区域Y坐标超出范围！"_qs);

        form.selectCropType(int(CropType::None));
        f.cropValue[kW] = u"junk"_qs; // hidden rows are not read
        const FormConfirmation c = form.confirm();
        QCOMPARE(refusalOf(c), QString());
        const ConstWindowRecordView w = form.workingCopy().view();
        QCOMPARE(w.cropType(), uint8_t(0));
        QCOMPARE(w.entry(Axis::X).cropPercent(), 50.0f);
        QCOMPARE(w.entry(Axis::Y).cropPercent(), 100.0f);
        QCOMPARE(w.entry(Axis::W).cropPercent(), 30.0f); // the failed attempt never reached it
        QCOMPARE(w.entry(Axis::H).cropPercent(), 40.0f);
    }

    void noCropLeavesCropFieldsOfTheRecord()
    {
        WindowRecord original = withCrop(baseRecord(), CropType::Edge, true, {1.5, 2.5, 3.5, 4.5});
        // Switches the type back to None after withCrop() has set Edge, giving a record without a
        // crop that still carries crop values. Text put in the hidden rows must not replace them.
        original.view().setCropType(uint8_t(CropType::None));
        WindowForm form(0, original);
        form.fields().cropMode = {0, 0, 0, 0};
        form.fields().cropValue = {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs};
        QCOMPARE(refusalOf(form.confirm()), QString());
        QCOMPARE(form.workingCopy(), original);
    }

    // Crop rows of both modes in one confirmation. Percentages are stored as floats, hence the
    // float literals in the comparisons; pixel text is cut to a whole number, 7.9 to 7, and empty
    // text becomes 0.
    void storedCropValues()
    {
        WindowForm form(0, baseRecord());
        form.selectCropType(int(CropType::Edge));
        form.fields().cropMode = {1, 0, 1, 0};
        form.fields().cropValue = {u"12.34"_qs, u"7.9"_qs, u"99.5"_qs, u""_qs};
        QCOMPARE(refusalOf(form.confirm()), QString());
        const ConstWindowRecordView w = form.workingCopy().view();
        QCOMPARE(w.cropType(), uint8_t(1));
        QCOMPARE(w.entry(Axis::X).cropMode(), uint8_t(1));
        QCOMPARE(w.entry(Axis::X).cropPercent(), 12.34f);
        QCOMPARE(w.entry(Axis::Y).cropMode(), uint8_t(0));
        QCOMPARE(w.entry(Axis::Y).cropPixels(), 7);
        QCOMPARE(w.entry(Axis::W).cropPercent(), 99.5f);
        QCOMPARE(w.entry(Axis::H).cropPixels(), 0);
    }

    // A field whose text and mode stay as the dialog start showed them is not read back from its text, which may
    // show it rounded or not at all: the record keeps its bytes, while another field is edited and stored.
    void untouchedFieldKeepsItsBytes_data()
    {
        QTest::addColumn<bool>("crop");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("mode");     // the entry's mode byte: 0 absolute, anything else relative
        QTest::addColumn<quint64>("bits"); // a fraction's 8 bytes, a crop percentage's 4 or a pixel count
        QTest::addColumn<QString>("shown");

        // The values travel through the table as raw bits, because a numeric comparison could not
        // tell -0.0 from 0.0 or one NaN from another.
        const auto d = [](double v) { return std::bit_cast<quint64>(v); };
        const auto f = [](float v) { return quint64(std::bit_cast<quint32>(v)); };
        QTest::newRow("X one third") << false << kX << 1 << d(1.0 / 3.0) << u"33.33"_qs;
        QTest::newRow("X two thirds") << false << kX << 1 << d(2.0 / 3.0) << u"66.67"_qs;
        QTest::newRow("X NaN with a payload") << false << kX << 1 << quint64(0x7ff8000000000123) << u"nan"_qs;
        QTest::newRow("Y -0.0") << false << kY << 1 << d(-0.0) << u"-0.00"_qs;
        QTest::newRow("Y +inf") << false << kY << 1 << d(HUGE_VAL) << u"inf"_qs;
        // A mode byte of 7 is treated as relative and must come back as 7, not normalised to 1.
        QTest::newRow("Y mode 7, one seventh") << false << kY << 7 << d(1.0 / 7.0) << u"14.29"_qs;
        QTest::newRow("W 0.3333") << false << kW << 1 << d(0.33333333333333331) << u"33.33"_qs;
        QTest::newRow("H 0.0500000001") << false << kH << 1 << d(0.0500000001) << u"5.00"_qs;
        QTest::newRow("H absolute") << false << kH << 0 << quint64(quint32(1080)) << u"1080"_qs;
        QTest::newRow("crop X 12.345") << true << kX << 1 << f(12.345f) << u"12.35"_qs;
        QTest::newRow("crop Y -0.0") << true << kY << 1 << f(-0.0f) << u"-0.00"_qs;
        // Shown as 100.00, which typed would be refused; as stored it truncates to 99.
        QTest::newRow("crop W 99.999") << true << kW << 1 << f(99.999f) << u"100.00"_qs;
        // The cast through quint32 keeps the upper half of the 64-bit column zero; the test casts
        // back the same way and gets -5 again.
        QTest::newRow("crop H absolute negative") << true << kH << 0 << quint64(quint32(-5)) << u"-5"_qs;
    }

    void untouchedFieldKeepsItsBytes()
    {
        QFETCH(bool, crop);
        QFETCH(int, axis);
        QFETCH(int, mode);
        QFETCH(quint64, bits);
        QFETCH(QString, shown);

        // Starts from an edge crop of zeros so that the crop rows are visible and take part in
        // confirming. With crop type None they would be skipped, and the crop rows of the table
        // would prove nothing.
        WindowRecord original = withCrop(baseRecord(), CropType::Edge, false, {0, 0, 0, 0});
        CoordinateEntryView e = original.view().entry(Axis(axis));
        if (crop) {
            e.setCropMode(uint8_t(mode));
            // The crop percentage and the crop pixel count share the same four bytes, so the bits
            // can be written through the pixel setter whatever the mode. This also avoids turning
            // them into a float on the way.
            e.setCropPixels(int32_t(quint32(bits)));
        } else {
            e.setMode(uint8_t(mode));
            if (mode != 0)
                e.setFraction(std::bit_cast<double>(bits));
            else
                e.setPixels(int32_t(quint32(bits)));
        }
        WindowForm form(0, original);
        QCOMPARE(crop ? form.fields().cropValue[size_t(axis)] : form.fields().value[size_t(axis)], shown);

        // Another entry edited (the height, or the width when the height is the field under test), and the Z order.
        const int edited = !crop && axis == kH ? kW : kH;
        form.fields().value[size_t(edited)] = u"500"_qs;
        form.fields().zOrder = 9;
        QCOMPARE(refusalOf(form.confirm()), QString());

        // Built from the original by applying just the two edits, then compared as a whole, so a
        // changed byte anywhere in the record fails the test, not only one in the field under
        // test.
        WindowRecord expected = original;
        expected.view().setZOrder(9);
        expected.view().entry(Axis(edited)).setPixels(500);
        QCOMPARE(form.workingCopy(), expected);
    }

    // The 3 × 3 preset's third window with only its width retyped: the X and H that its fields show rounded to
    // two decimals keep their fractions.
    void onlyTheEditedEntryChanges()
    {
        WindowRecord original;
        const double values[4] = {2.0 / 3.0, 0.0, 1.0 / 3.0, 1.0 / 3.0};
        for (int i = 0; i < 4; ++i) {
            original.view().entry(Axis(i)).setMode(1);
            original.view().entry(Axis(i)).setFraction(values[i]);
        }
        WindowForm form(2, original);
        QCOMPARE(form.fields().value, (std::array<QString, 4>{u"66.67"_qs, u"0.00"_qs, u"33.33"_qs, u"33.33"_qs}));
        QVERIFY(!form.valueEdited(Axis::W));
        form.fields().value[kW] = u"30"_qs;
        QVERIFY(form.valueEdited(Axis::W));
        QVERIFY(!form.valueEdited(Axis::X));
        QCOMPARE(refusalOf(form.confirm()), QString());
        const ConstWindowRecordView w = form.workingCopy().view();
        // Reading the text back would give 0.6667 instead of 2/3, off by about 0.00003. That is
        // far more than the tolerance QCOMPARE allows for doubles, so the loss would be caught.
        QCOMPARE(w.entry(Axis::X).fraction(), 2.0 / 3.0);
        QCOMPARE(w.entry(Axis::H).fraction(), 1.0 / 3.0);
        QCOMPARE(w.entry(Axis::W).fraction(), 0.3);
    }

    // An edit undone, by retyping the text or switching the mode there and back, is no edit, also after a
    // refused confirmation had read the edit into the working copy.
    void undoneEditKeepsTheStoredValue()
    {
        WindowRecord original = baseRecord();
        setFraction(original, Axis::X, 1.0 / 3.0);
        setFraction(original, Axis::Y, 2.0 / 3.0);
        WindowForm form(0, original);
        WindowFormFields& f = form.fields();
        f.value[kY] = u"50"_qs;
        f.value[kW] = u"10"_qs;
        QCOMPARE(refusalOf(form.confirm()), u"窗口宽绝对值不能小于64！"_qs);
        // Y comes before W, so its 50 % was already in the working copy when the width was
        // refused. Undoing the edit therefore has to bring back the original 2/3, not just leave
        // the working copy as it is.
        QCOMPARE(form.workingCopy().view().entry(Axis::Y).fraction(), 0.5);

        f.value[kY] = u"66.67"_qs;
        f.value[kW] = u"640"_qs;
        // Unlike writing to the mode field directly, selectMode() converts the text: a third of
        // the screen's 1920 pixels is 640. Switching back restores the text 33.33, and with text
        // and mode both as at the start the entry no longer counts as edited.
        form.selectMode(Axis::X, 0);
        QCOMPARE(f.value[kX], u"640"_qs);
        QVERIFY(form.valueEdited(Axis::X));
        form.selectMode(Axis::X, 1);
        QCOMPARE(f.value[kX], u"33.33"_qs);
        QVERIFY(!form.valueEdited(Axis::X));
        QCOMPARE(refusalOf(form.confirm()), QString());
        QCOMPARE(form.workingCopy(), original);
    }

    void untouchedFormIsTheSameRecord()
    {
        // Relative values that are multiples of a quarter or a fifth, a region crop: confirming as opened.
        WindowRecord original = withCrop(baseRecord(), CropType::Region, true, {12.5, 0, 75, 100});
        // Chosen to stay on the screen, so that no question comes up: X runs from 0.2 to 0.45 and
        // Y from 0.75 to 0.95.
        const double fractions[4] = {0.2, 0.75, 0.25, 0.2};
        for (int i = 0; i < 4; ++i) {
            original.view().entry(Axis(i)).setMode(1);
            original.view().entry(Axis(i)).setFraction(fractions[i]);
        }
        WindowForm form(0, original);
        const FormConfirmation c = form.confirm();
        QCOMPARE(refusalOf(c), QString());
        QVERIFY(c.questions.empty());
        QVERIFY(SameWindowRecord(form.workingCopy(), original));
    }

    void modeChangeReadsTheTextInTheNewMode()
    {
        WindowRecord rec = baseRecord();
        rec.view().entry(Axis::X).setPixels(960);
        WindowForm form(0, rec);
        QCOMPARE(form.fields().value[kX], u"960"_qs);
        // Setting the field directly changes the mode without converting the text, so 960 now
        // means 960 %, a fraction of 9.6. The window then starts at 18432 pixels, far beyond the
        // right edge, which is accepted but raises the question.
        form.fields().mode[kX] = 1;
        QVERIFY(form.valuePercentShown(Axis::X));
        QCOMPARE(form.fields().value[kX], u"960"_qs);
        const FormConfirmation c = form.confirm();
        QCOMPARE(refusalOf(c), QString());
        QCOMPARE(form.workingCopy().view().entry(Axis::X).mode(), uint8_t(1));
        QCOMPARE(form.workingCopy().view().entry(Axis::X).fraction(), 9.6);
        QCOMPARE(questionsOf(c), QStringList{u"右边超过范围，是否继续？"_qs});
    }

    // The screen is 1920 × 1080, and an edge lying exactly on its border is still inside: 1720 +
    // 200 = 1920 asks nothing, 981 + 100 = 1081 asks about the bottom. Where several edges are
    // out, the questions come in the order left, top, right, bottom.
    void screenQuestions_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<QStringList>("values"); // X, Y, W, H as typed; "%" marks a relative entry
        QTest::addColumn<QStringList>("questions");

        const QString left = u"左边超过范围，是否继续？"_qs, top = u"上边超过范围，是否继续？"_qs;
        const QString right = u"右边超过范围，是否继续？"_qs, bottom = u"下边超过范围，是否继续？"_qs;
        QTest::newRow("inside") << 0 << QStringList{u"0"_qs, u"0"_qs, u"1920"_qs, u"1080"_qs} << QStringList{};
        QTest::newRow("right 2000") << 0 << QStringList{u"1800"_qs, u"0"_qs, u"200"_qs, u"100"_qs}
                                    << QStringList{right};
        QTest::newRow("right exactly 1920")
            << 0 << QStringList{u"1720"_qs, u"0"_qs, u"200"_qs, u"100"_qs} << QStringList{};
        QTest::newRow("bottom 1081") << 0 << QStringList{u"0"_qs, u"981"_qs, u"200"_qs, u"100"_qs}
                                     << QStringList{bottom};
        QTest::newRow("width 500%") << 0 << QStringList{u"0"_qs, u"0"_qs, u"500%"_qs, u"100"_qs} << QStringList{right};
        // Corner 3 measures from the bottom right, so an oversized window sticks out on the
        // opposite sides: 2000 wide reaches 80 pixels past the left edge, 1100 high reaches 20
        // past the top.
        QTest::newRow("from the bottom right, too big")
            << 3 << QStringList{u"0"_qs, u"0"_qs, u"2000"_qs, u"1100"_qs} << QStringList{left, top};
        QTest::newRow("every edge in order")
            << 0 << QStringList{u"-1"_qs, u"-1"_qs, u"4000"_qs, u"2000"_qs} << QStringList{left, top, right, bottom};
        // Corner 1 measures from the right edge, so -10 % puts the window's right side 192 pixels
        // beyond it, at 2112. Its left side, 960 pixels back at 1152, is still on the screen.
        QTest::newRow("relative beyond the right")
            << 1 << QStringList{u"-10%"_qs, u"0"_qs, u"50%"_qs, u"100"_qs} << QStringList{right};
    }

    void screenQuestions()
    {
        QFETCH(int, corner);
        QFETCH(QStringList, values);
        QFETCH(QStringList, questions);

        WindowForm form(0, baseRecord());
        form.fields().corner = corner;
        for (int i = 0; i < 4; ++i) {
            QString v = values[i];
            // A trailing "%" selects the relative mode and is then removed, leaving the bare
            // number for the field. The mode is set directly so that no text gets converted.
            form.fields().mode[size_t(i)] = v.endsWith(u'%') ? 1 : 0;
            v.remove(u'%');
            form.fields().value[size_t(i)] = v;
        }
        const FormConfirmation c = form.confirm();
        QCOMPARE(refusalOf(c), QString());
        QCOMPARE(questionsOf(c), questions);
    }

    // An item's position in these lists is the code stored in the record, so their order and
    // length matter: moving an item would change the meaning of saved records. The Z order has one
    // item for each value a byte can hold.
    void listItems()
    {
        const QStringList z = WindowForm::zOrderItems();
        QCOMPARE(z.size(), 256);
        QCOMPARE(z.first(), u"0"_qs);
        QCOMPARE(z.last(), u"255"_qs);
        QCOMPARE(WindowForm::aspectItems().size(), 7);
        QCOMPARE(WindowForm::aspectItems().first(), u"忽略宽高比-铺满窗口"_qs);
        QCOMPARE(WindowForm::aspectItems().last(), u"不设置"_qs);
        QCOMPARE(WindowForm::cornerItems(), (QStringList{u"左上角"_qs, u"右上角"_qs, u"左下角"_qs, u"右下角"_qs}));
    }
};

// Runs without an application object, so the form has to work without widgets or an event loop.
QTEST_APPLESS_MAIN(TestWindowForm)
#include "tst_windowform.moc"
