// Paste special: which rectangle each part gives the target, in which terms its entries are written, the crop,
// and the source taken from the clipboard's text.
#include "core/arrange/Edits.h"
#include "core/arrange/PasteSpecial.h"
#include "core/arrange/WindowClipboard.h"
#include "core/editor/LayoutEditor.h"
#include "core/support/BlockFixtures.h"
#include "core/support/RectFixtures.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

using namespace tessera;
using namespace tessera::test;

namespace {

// The corner numbers as setCorner() takes them. The rows below carry them as int, the type of
// their column, and placeParts() casts them back to a byte.
constexpr uint8_t TL = 0, TR = 1, BR = 3;

// Gives a record a rectangle in the wanted terms. Corner and modes go in before RectToRecord(),
// because they decide what number stands for an edge: measured from BR, a right edge at 1800
// becomes 1920 - 1800 = 120, and as a fraction 120 ÷ 1920. The function itself sets no crop field,
// so a patterned crop stays in the record for the tests to compare.
void place(WindowRecordView rec, uint8_t corner, bool relative, const PixelRect& r)
{
    rec.setCorner(corner);
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        rec.entry(a).setMode(relative ? 1 : 0);
        // Clears the whole eight-byte value first, since a pixel count fills only the lower half
        // and would leave old pattern bytes above it.
        rec.entry(a).setFraction(0.0);
    }
    // An old rectangle that differs on every edge, so that every entry is written.
    RectToRecord(rec, kDeviceScreen, r, PixelRect{INT_MIN, INT_MIN, INT_MIN, INT_MIN});
}

// The copied window: (480, 270, 1120, 630) on the device screen, from the top-left. Relative, its X is 0.2501 and
// its width a third, which land on the device pixels 480 and 640 without being 480 ÷ 1920 and 640 ÷ 1920 exactly
// (a third is, but is no pixel count typed as a fraction).
WindowRecord source(bool relative)
{
    WindowRecord w;
    place(w.view(), TL, relative, {480, 270, 1120, 630});
    if (relative) {
        // 0.2501 × 1920 = 480.192, which lands on pixel 480, while a fraction worked out anew from
        // that pixel would be 0.25. The rows that expect 0.2501 therefore fail if a paste goes
        // through pixels where it has to copy the stored number.
        w.view().entry(Axis::X).setFraction(0.2501);
        w.view().entry(Axis::W).setFraction(1.0 / 3.0);
    }
    w.view().setCropType(uint8_t(CropType::Region));
    // X is cropped in percent and the other axes in pixels, with a number that depends on the
    // axis, so that a crop which is converted or lands in the wrong entry shows up.
    for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
        w.view().entry(a).setCropMode(a == Axis::X ? 1 : 0);
        if (a == Axis::X)
            w.view().entry(a).setCropPercent(12.5f);
        else
            w.view().entry(a).setCropPixels(int32_t(a) * 10);
    }
    return w;
}

// The number in the entry's own unit, so that one column of doubles can hold fractions for the
// relative rows and pixel counts for the absolute ones.
double stored(ConstCoordinateEntryView e) { return e.isRelative() ? e.fraction() : double(e.pixels()); }

} // namespace

// QTest runs the private slots as tests, but takes a slot whose name ends in _data as the row
// source of its namesake: placeParts() runs once for each row of placeParts_data(). The two names
// have to change together.
class TestPasteSpecial : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeParts_data()
    {
        QTest::addColumn<bool>("sourceRelative");
        QTest::addColumn<int>("corner");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<PixelRect>("rect");
        QTest::addColumn<int>("part");
        QTest::addColumn<PixelRect>("after");
        QTest::addColumn<QList<double>>("values"); // X, Y, W, H as stored afterwards
        const int position = int(PasteSpecialPart::Position), size = int(PasteSpecialPart::Size),
                  both = int(PasteSpecialPart::PositionAndSize);
        const double third = 1.0 / 3.0;
        const PixelRect near{100, 100, 300, 300};
        const PixelRect far{1500, 800, 1800, 1000};

        QTest::newRow("size, relative from relative: the fractions as stored")
            << true << int(TL) << true << near << size << PixelRect{100, 100, 740, 460}
            << QList<double>{100.0 / 1920, 100.0 / 1080, third, third};
        QTest::newRow("size, absolute from relative: the device pixels")
            << true << int(TL) << false << near << size << PixelRect{100, 100, 740, 460}
            << QList<double>{100, 100, 640, 360};
        QTest::newRow("size, relative from absolute: the fraction of the device pixels")
            << false << int(TL) << true << near << size << PixelRect{100, 100, 740, 460}
            << QList<double>{100.0 / 1920, 100.0 / 1080, 640.0 / 1920, 360.0 / 1080};
        // The corner at (1800, 1000) is the fixed point, so the new size grows to the left and up:
        // 1800 - 640 = 1160 and 1000 - 360 = 640. X and Y keep the distances to the right and
        // bottom edges, 1920 - 1800 = 120 and 1080 - 1000 = 80.
        QTest::newRow("size, measured from the bottom-right: that corner stays")
            << true << int(BR) << false << far << size << PixelRect{1160, 640, 1800, 1000}
            << QList<double>{120, 80, 640, 360};
        QTest::newRow("position, relative from relative, same corner: X as stored")
            << true << int(TL) << true << near << position << PixelRect{480, 270, 680, 470}
            << QList<double>{0.2501, 0.25, 200.0 / 1920, 200.0 / 1080};
        QTest::newRow("position, absolute from relative")
            << true << int(TL) << false << near << position << PixelRect{480, 270, 680, 470}
            << QList<double>{480, 270, 200, 200};
        // The bottom-right corner goes to the copied window's bottom-right corner (1120, 630).
        QTest::newRow("position, measured from the other corner")
            << true << int(BR) << true << far << position << PixelRect{820, 430, 1120, 630}
            << QList<double>{800.0 / 1920, 450.0 / 1080, 300.0 / 1920, 200.0 / 1080};
        // The copied window's top-right corner is (1120, 270), so X is 1920 - 1120 = 800 and Y is
        // 270. The target keeps its 300 × 200 and reaches left to 820 and down to 470.
        QTest::newRow("position, measured from the top-right")
            << false << int(TR) << false << far << position << PixelRect{820, 270, 1120, 470}
            << QList<double>{800, 270, 300, 200};
        // With both parts pasted the target covers the copied rectangle exactly, yet X and Y read
        // 800 and 450 because they still count from the target's own bottom-right corner.
        QTest::newRow("position and size, from the other corner")
            << true << int(BR) << false << far << both << PixelRect{480, 270, 1120, 630}
            << QList<double>{800, 450, 640, 360};
        QTest::newRow("position and size, relative from relative")
            << true << int(TL) << true << far << both << PixelRect{480, 270, 1120, 630}
            << QList<double>{0.2501, 0.25, third, third};
    }
    void placeParts()
    {
        QFETCH(bool, sourceRelative);
        QFETCH(int, corner);
        QFETCH(bool, relative);
        QFETCH(PixelRect, rect);
        QFETCH(int, part);
        QFETCH(PixelRect, after);
        QFETCH(QList<double>, values);
        LayoutBlock b = patternedBlock();
        b.setCount(2);
        place(b.record(1), uint8_t(corner), relative, rect);
        // Taken after place(), so that the comparisons below see only what the paste did. Record 0
        // is never selected and has to come through whole.
        const LayoutBlock before = b;
        const std::vector<int32_t> selection{1};
        QVERIFY(pasteSpecial(b, selection, source(sourceRelative), PasteSpecialPart(part)));
        QCOMPARE(RecordToRect(kDeviceScreen, b.record(1)), after);
        const std::array axes{Axis::X, Axis::Y, Axis::W, Axis::H};
        for (size_t k = 0; k < 4; ++k) {
            const ConstCoordinateEntryView e = std::as_const(b).record(1).entry(axes[k]);
            QCOMPARE(e.isRelative(), relative);
            QCOMPARE(stored(e), values[qsizetype(k)]);
            // The crop stays the target's.
            QVERIFY(std::equal(e.bytes().begin() + 1, e.bytes().begin() + 8,
                               before.record(1).entry(axes[k]).bytes().begin() + 1));
        }
        // The target's corner is among these bytes: a source measured from the top-left must not
        // turn a BR or TR target into a top-left one.
        for (int k = 0; k < 8; ++k) // corner, Z order, crop type, aspect, name bytes
            QCOMPARE(b.record(1).bytes()[size_t(k)], before.record(1).bytes()[size_t(k)]);
        QVERIFY(WindowRecord(b.record(0)) == WindowRecord(before.record(0)));
    }

    void cropIsCopiedAsItStands()
    {
        LayoutBlock b = patternedBlock();
        b.setCount(3);
        place(b.record(0), TR, true, {10, 10, 500, 500});
        place(b.record(2), TL, false, {600, 10, 900, 500});
        const LayoutBlock before = b;
        const WindowRecord copied = source(false);
        // The indices are out of order and 7 lies beyond the count of 3. It has to be passed over
        // without keeping windows 2 and 0 from their crop.
        const std::vector<int32_t> selection{2, 0, 7};
        QVERIFY(pasteSpecial(b, selection, copied, PasteSpecialPart::Crop));
        for (int i : {0, 2}) {
            const ConstWindowRecordView r = b.record(i);
            QCOMPARE(r.cropType(), uint8_t(CropType::Region));
            for (Axis a : {Axis::X, Axis::Y, Axis::W, Axis::H}) {
                const auto e = r.entry(a).bytes();
                QVERIFY(std::equal(e.begin() + 1, e.begin() + 2, copied.view().entry(a).bytes().begin() + 1));
                QVERIFY(std::equal(e.begin() + 4, e.begin() + 8, copied.view().entry(a).bytes().begin() + 4));
                // The place and its modes, and the entry's reserved bytes, stay.
                QCOMPARE(e[0], before.record(i).entry(a).bytes()[0]);
                QVERIFY(std::equal(e.begin() + 8, e.end(), before.record(i).entry(a).bytes().begin() + 8));
                QVERIFY(std::equal(e.begin() + 2, e.begin() + 4, before.record(i).entry(a).bytes().begin() + 2));
            }
        }
        QVERIFY(WindowRecord(b.record(1)) == WindowRecord(before.record(1)));
        // Again: nothing left to change.
        QVERIFY(!pasteSpecial(b, selection, copied, PasteSpecialPart::Crop));
    }

    void sourceFromTheClipboard()
    {
        QVERIFY(pasteSource(QByteArrayLiteral("  \n")).refusal->kind == PasteRefusal::Kind::NoText);
        const PasteSource junk = pasteSource(QByteArrayLiteral("{\"windows\": 3}"));
        QVERIFY(!junk.window);
        QVERIFY(junk.refusal->kind == PasteRefusal::Kind::NotWindows);

        LayoutBlock b;
        b.setCount(2);
        place(b.record(0), TL, false, {0, 0, 100, 100});
        place(b.record(1), BR, true, {200, 200, 400, 300});
        // Window 1 is listed before window 0, and the source has to be window 1: the order of the
        // list counts, not the lower index.
        const std::vector<int32_t> copied{1, 0};
        const PasteSource s = pasteSource(copiedWindowsJson(b, copied));
        QVERIFY(!s.refusal);
        // Window 1 is relative and measured from the bottom-right, so the trip through the text
        // has to carry mode and corner as well as the numbers. The parentheses keep the macro from
        // splitting its arguments at the commas inside the braces.
        QCOMPARE(RecordToRect(kDeviceScreen, *s.window), (PixelRect{200, 200, 400, 300}));
    }

    void editIsOneUndoStep()
    {
        LayoutEditor editor;
        LayoutBlock b;
        b.setCount(3);
        // Three windows of 100 × 100 with left edges at 0, 600 and 1200. The middle one, which is
        // copied, is relative while the two targets are absolute, so the edit has to convert.
        for (int i = 0; i < 3; ++i)
            place(b.record(i), TL, i == 1, {i * 600, 0, i * 600 + 100, 100});
        editor.replace(b);
        editor.setSelection({0, 2}, 2);
        const WindowRecord copied(std::as_const(b).record(1));
        QVERIFY(editor.apply(pasteSpecialEdit(editor, copied, PasteSpecialPart::Position)).changed);
        QCOMPARE(editor.history().undoDepth(), size_t(1));
        for (int i : {0, 2})
            QCOMPARE(RecordToRect(kDeviceScreen, editor.block().record(i)), (PixelRect{600, 0, 700, 100}));
        // The targets are already 100 × 100, so pasting the size changes nothing, and an edit that
        // changes nothing must not add an undo step.
        QVERIFY(!editor.apply(pasteSpecialEdit(editor, copied, PasteSpecialPart::Size)).changed);
        QCOMPARE(editor.history().undoDepth(), size_t(1));
        QVERIFY(editor.undo());
        QVERIFY(editor.block() == b);
    }
};

// The test class with its Q_OBJECT lives in this .cpp file, so moc's output has to be included
// here after the class. Without it the class's meta-object would be undefined at link time.
QTEST_GUILESS_MAIN(TestPasteSpecial)
#include "tst_pastespecial.moc"
