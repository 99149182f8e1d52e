// Windows through the clipboard text: the records that come back, and the texts that give none.
#include "core/arrange/WindowClipboard.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/support/RectFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

using namespace tessera;
using namespace tessera::test;

namespace {

LayoutBlock Sample()
{
    LayoutBlock b = layoutOf({{0, 0, 100, 100}, {50, 60, 250, 160}, {300, 300, 400, 500}});
    WindowRecordView r = b.record(1);
    r.setCorner(3);
    r.setZOrder(9);
    r.setAspectMode(2);
    r.setCropType(1);
    r.entry(Axis::Y).setMode(1);
    r.entry(Axis::Y).setFraction(0.125);
    r.entry(Axis::W).setCropMode(1);
    r.entry(Axis::W).setCropPercent(12.5f);
    StoreLayoutName(b, QStringLiteral("大厅abcdefgh"));
    return b;
}

// The record's bytes with its name bytes (4..7) zeroed.
WindowRecord WithoutName(ConstWindowRecordView v)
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
        const LayoutBlock b = Sample();
        const QByteArray json = CopiedWindowsJson(b, std::vector<int32_t>{2, 1, 7});
        QVERIFY(!json.isEmpty());
        // The text is the layout description the command line prints: two windows, no name.
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        QCOMPARE(o.value(QStringLiteral("count")).toInt(), 2);
        QCOMPARE(o.value(QStringLiteral("name")).toString(), QString());
        QCOMPARE(o.value(QStringLiteral("windows")).toArray().size(), 2);

        const std::vector<WindowRecord> pasted = PastedWindows(json);
        QCOMPARE(pasted.size(), size_t(2));
        QVERIFY(pasted[0] == WithoutName(b.record(2)));
        QVERIFY(pasted[1] == WithoutName(b.record(1)));
    }

    void nothingToCopy()
    {
        const LayoutBlock b = Sample();
        QVERIFY(CopiedWindowsJson(b, std::vector<int32_t>{}).isEmpty());
        QVERIFY(CopiedWindowsJson(b, std::vector<int32_t>{3, -1}).isEmpty());
    }

    void textsThatAreNoWindows_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain words") << QByteArray("hello");
        QTest::newRow("other JSON") << QByteArray(R"({"a": 1})");
        QTest::newRow("no windows") << QByteArray(R"({"windows": []})");
    }

    void textsThatAreNoWindows()
    {
        QFETCH(QByteArray, text);
        QVERIFY(PastedWindows(text).empty());
    }

    void handWrittenWindows()
    {
        // The short forms a person types are windows too.
        const std::vector<WindowRecord> pasted =
            PastedWindows(R"({"windows": [{"x": 10, "y": "50%", "w": 200, "h": "25%"}]})");
        QCOMPARE(pasted.size(), size_t(1));
        QCOMPARE(pasted[0].view().entry(Axis::X).pixels(), 10);
        QCOMPARE(pasted[0].view().entry(Axis::Y).fraction(), 0.5);
    }
};

QTEST_APPLESS_MAIN(TestWindowClipboard)
#include "tst_windowclipboard.moc"
