// Windows through the clipboard text: the records that come back, the texts that give none and why, and where
// pasted windows land.
#include "core/arrange/WindowClipboard.h"
#include "core/arrange/WindowList.h"
#include "core/editor/Geometry.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/support/BlockFixtures.h"
#include "core/support/RectFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace tessera;
using namespace tessera::test;

namespace {

// Three windows, of which the middle one has unusual values in its corner, Z, aspect, crop and
// modes, so a field lost on the way through the text shows up as a differing record. The layout
// name is spread over the records' name bytes, so copied records start out with pieces of it.
LayoutBlock sample()
{
    LayoutBlock b = layoutOf({{0, 0, 100, 100}, {50, 60, 250, 160}, {300, 300, 400, 500}});
    WindowRecordView r = b.record(1);
    r.setCorner(3);
    r.setZOrder(9);
    r.setAspectMode(2);
    r.setCropType(1);
    r.entry(Axis::Y).setMode(1);
    // 0.125 and 12.5 are exact in binary, so the records can be compared for equality after the
    // trip through text.
    r.entry(Axis::Y).setFraction(0.125);
    r.entry(Axis::W).setCropMode(1);
    r.entry(Axis::W).setCropPercent(12.5f);
    storeLayoutName(b, QStringLiteral("大厅abcdefgh"));
    return b;
}

// The record's bytes with its name bytes (4..7) zeroed.
WindowRecord withoutName(ConstWindowRecordView v)
{
    WindowRecord r(v);
    for (int k = 0; k < 4; ++k)
        r.view().setNameByte(k, 0);
    return r;
}

} // namespace

class TestWindowClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copiedRecordsComeBackInSelectionOrder()
    {
        const LayoutBlock b = sample();
        // Index 7 does not exist in a layout of three and is dropped. The order 2, 1 has to
        // survive, although it is not the order in the layout.
        const QByteArray json = copiedWindowsJson(b, std::vector<int32_t>{2, 1, 7});
        QVERIFY(!json.isEmpty());
        // The text is the layout description the command line prints: two windows, no name.
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        QCOMPARE(o.value(QStringLiteral("count")).toInt(), 2);
        QCOMPARE(o.value(QStringLiteral("name")).toString(), QString());
        QCOMPARE(o.value(QStringLiteral("windows")).toArray().size(), 2);

        const std::vector<WindowRecord> pasted = pastedWindows(json).records;
        QCOMPARE(pasted.size(), size_t(2));
        // The name is not part of the copied text, so records come back with zero name bytes and
        // are compared with the originals stripped in the same way.
        QVERIFY(pasted[0] == withoutName(b.record(2)));
        QVERIFY(pasted[1] == withoutName(b.record(1)));
    }

    void nothingToCopy()
    {
        const LayoutBlock b = sample();
        QVERIFY(copiedWindowsJson(b, std::vector<int32_t>{}).isEmpty());
        // 3 is one past the last window. With no valid index left the result is empty, not a text
        // with an empty window list.
        QVERIFY(copiedWindowsJson(b, std::vector<int32_t>{3, -1}).isEmpty());
    }

    void textsThatAreNoWindows_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        // Blank text counts as having no text and carries no reason, while any other unusable text
        // is reported as not being windows. The kinds are stored as int to suit the test column.
        const auto none = int(PasteRefusal::Kind::NoText), notWindows = int(PasteRefusal::Kind::NotWindows);
        QTest::newRow("empty") << QByteArray() << none << QString();
        QTest::newRow("blanks") << QByteArray(" \n\t") << none << QString();
        QTest::newRow("plain words") << QByteArray("hello") << notWindows << QStringLiteral("(document): not JSON");
        QTest::newRow("other JSON") << QByteArray(R"({"a": 1})") << notWindows << QStringLiteral("a: unknown key");
        QTest::newRow("no windows") << QByteArray(R"({"windows": []})") << notWindows
                                    << QStringLiteral("windows: no window");
        // A printed window whose other bytes claim a count far beyond the one window given: the records past it
        // must never be read.
        const QByteArray one = copiedWindowsJson(sample(), std::vector<int32_t>{0});
        // Little-endian counts: the largest int32, 37 (one over the limit of 36), zero, and 2,
        // which is a legal count but more than the one window given. All four are refused for
        // touching the count, whatever its value.
        for (const char* count : {"ffffff7f", "25000000", "00000000", "02000000"}) {
            QByteArray overlaid = one;
            // The last brace closes the outer object, so inserting in front of it adds one more
            // top-level key after the existing ones, hence the leading comma.
            overlaid.insert(overlaid.lastIndexOf('}'),
                            QByteArray(R"(,"otherBytes":[{"offset":0,"hex":")") + count + "\"}]");
            QTest::addRow("count %s through other bytes", count)
                << overlaid << notWindows << QStringLiteral("otherBytes: byte 0 changes count");
        }
    }

    void textsThatAreNoWindows()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        // pastedWindows() is called directly just for this kind; the kind itself is read from
        // pasteWindows() below.
        if (kind == int(PasteRefusal::Kind::NotWindows)) {
            const PastedWindowsResult read = pastedWindows(text);
            QVERIFY(read.records.empty());
            QVERIFY(read.error);
        }
        LayoutBlock block = sample();
        const LayoutBlock before = block;
        const PasteResult pasted = pasteWindows(block, text);
        QVERIFY(pasted.added.empty());
        QVERIFY(pasted.refusal);
        QCOMPARE(int(pasted.refusal->kind), kind);
        // For blank texts the reason is empty and this passes with any message, so those rows
        // really test the kind and the untouched block.
        QVERIFY2(pasted.refusal->error.message().startsWith(reason), qPrintable(pasted.refusal->error.message()));
        QVERIFY(block == before);
        // The status bar names the reason.
        QVERIFY(pasteRefusalText(*pasted.refusal).contains(reason));
    }

    void tooManyWindowsSaysTheRealNumbers()
    {
        LayoutBlock thirtySix;
        thirtySix.setCount(36);
        // Widths run from 64 to 99, so that no two windows are alike.
        for (int i = 0; i < 36; ++i)
            thirtySix.record(i).entry(Axis::W).setPixels(64 + i);
        std::vector<int32_t> all(36);
        std::iota(all.begin(), all.end(), 0);
        const QByteArray json = copiedWindowsJson(thirtySix, all);

        LayoutBlock four =
            layoutOf({{0, 0, 960, 540}, {960, 0, 1920, 540}, {0, 540, 960, 1080}, {960, 540, 1920, 1080}});
        const LayoutBlock before = four;
        // 4 + 36 = 40 exceeds 36, and the paste is refused as a whole instead of filling the 32
        // free places.
        const PasteResult pasted = pasteWindows(four, json);
        QVERIFY(pasted.added.empty());
        QVERIFY(pasted.refusal);
        QCOMPARE(pasted.refusal->kind, PasteRefusal::Kind::TooMany);
        QCOMPARE(pasted.refusal->layoutWindows, 4);
        QCOMPARE(pasted.refusal->pastedWindows, 36);
        const QString text = pasteRefusalText(*pasted.refusal);
        // "36" contains no 4, so the two checks cannot both be met by the pasted count alone.
        QVERIFY2(text.contains(u'4') && text.contains(QStringLiteral("36")), qPrintable(text));
        QVERIFY(four == before);

        // 32 more fit exactly.
        const QByteArray json32 = copiedWindowsJson(thirtySix, std::span<const int32_t>(all).first(32));
        // 4 + 32 = 36: the limit itself is allowed.
        QCOMPARE(pasteWindows(four, json32).added.size(), size_t(32));
        QCOMPARE(four.count(), 36);
    }

    // A paste lands where Ctrl+D would put a duplicate of the copied windows, and pasting again cascades by one
    // more offset each time, never exactly on a window already there.
    void pastesCascadeAsDuplicates()
    {
        const LayoutBlock original = sample();
        // Listed against layout order, so that paste and duplicate also have to agree on the order
        // of the windows they add.
        const std::vector<int32_t> copied{1, 0};
        const QByteArray json = copiedWindowsJson(original, copied);

        LayoutBlock pasted = original;
        // Two copies of one layout are advanced side by side, one by pasting and one by
        // duplicating, and compared after each round.
        LayoutBlock duplicated = original;
        for (int round = 1; round <= 3; ++round) {
            const PasteResult result = pasteWindows(pasted, json);
            // New windows go at the end: {3, 4}, then {5, 6}, then {7, 8}. The parentheses keep
            // the macro from splitting the list at its comma.
            QCOMPARE(result.added, (std::vector<int32_t>{3 + 2 * (round - 1), 4 + 2 * (round - 1)}));
            QVERIFY(!result.refusal);
            // The duplicate of the windows the previous round added is the next step of the cascade.
            const std::vector<int32_t> from =
                round == 1 ? copied : std::vector<int32_t>{1 + 2 * (round - 1), 2 + 2 * (round - 1)};
            // Round 2 duplicates windows 3 and 4, round 3 windows 5 and 6. The paste uses the same
            // text each time, so it has to work out from the layout how far to move.
            QVERIFY(!duplicateWindows(duplicated, from).empty());
            // Just the first round has to match in every byte; later rounds are held to the same
            // rectangles.
            if (round == 1)
                QCOMPARE(bytesOf(pasted), bytesOf(duplicated));
            for (int32_t i : result.added)
                QCOMPARE(RecordToRect(kDeviceScreen, pasted.record(i)),
                         RecordToRect(kDeviceScreen, duplicated.record(i)));
        }
        // Compares each added window with the ones before it, the three originals included, so two
        // exactly stacked windows fail the test.
        for (int i = 3; i < pasted.count(); ++i)
            for (int j = 0; j < i; ++j)
                QVERIFY(RecordToRect(kDeviceScreen, pasted.record(i)) != RecordToRect(kDeviceScreen, pasted.record(j)));

        // Into a layout that does not hold the originals they still move by one offset, as a duplicate.
        LayoutBlock other = layoutOf({{500, 500, 600, 600}});
        const PasteResult once = pasteWindows(other, json);
        QCOMPARE(once.added.size(), size_t(2));
        // Window 1 was copied first, so it becomes record 1 here, after the single window already
        // present.
        WindowRecord expected = withoutName(original.record(1));
        offsetWindow(expected.view(), 1);
        QCOMPARE(RecordToRect(kDeviceScreen, other.record(1)), RecordToRect(kDeviceScreen, expected));
    }

    void handWrittenWindows()
    {
        // The short forms a person types are windows too.
        const std::vector<WindowRecord> pasted =
            pastedWindows(R"({"windows": [{"x": 10, "y": "50%", "w": 200, "h": "25%"}]})").records;
        QCOMPARE(pasted.size(), size_t(1));
        // A bare number is read as pixels and a percentage as a fraction, so "50%" becomes 0.5.
        // Corner, Z and the other keys may be left out.
        QCOMPARE(pasted[0].view().entry(Axis::X).pixels(), 10);
        QCOMPARE(pasted[0].view().entry(Axis::Y).fraction(), 0.5);
    }
};

QTEST_APPLESS_MAIN(TestWindowClipboard)
#include "tst_windowclipboard.moc"
