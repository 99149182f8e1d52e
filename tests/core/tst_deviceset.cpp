/*
 * Exercises device sets from memory to disk: their JSON text, the refusal of bad text, the
 * findings about a set, and the publishing of one upgrade package per filled slot. Sets are built
 * in memory, then written and read back, checked, or published into a temporary folder whose names
 * and bytes are compared. Many refusal rows start from one canonical text and change a single
 * spot, so the path in the error can be foretold. Slots count from 0 in the model and in
 * publishing results, but from 1 in the file text, the findings and the package names.
 */
#include "core/layout/LayoutJson.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/publish/DevicePath.h"
#include "core/publish/PackageName.h"
#include "core/publish/UpgradePackage.h"
#include "core/set/DeviceSet.h"
#include "core/set/DeviceSetFile.h"
#include "core/set/SetCheck.h"
#include "core/set/SetPublish.h"
#include "support/BlockFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/PosixOnly.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;
using namespace Qt::StringLiterals;

// Whole sets travel through QtTest data columns, which store their values by metatype.
Q_DECLARE_METATYPE(tessera::DeviceSet)

namespace {

// The number is a window count or a special choice such as kPictureInPictureChoice. Without a name
// the layout counts as unnamed, which matters to the check for equal names.
LayoutBlock preset(int windows, const QString& name = QString())
{
    LayoutBlock b;
    fillNewLayout(b, NewLayoutChoice{name, windows, true});
    return b;
}

// Bytes no field describes, codes out of range, NaN values: a layout only the lossless description carries.
LayoutBlock oddLayout()
{
    // The count is set after the pattern has filled the block, so the layout has exactly five
    // windows and a label for window 5 is still in range.
    LayoutBlock b = patternedBlock(11);
    b.setCount(5);
    return b;
}

// Slots not listed stay empty. Notes and labels have to be added to the returned set, because
// putLayout drops the labels of the slot it fills.
DeviceSet makeSet(const QString& name, const QString& project, std::initializer_list<std::pair<int, LayoutBlock>> slots)
{
    DeviceSet set;
    set.name = name;
    set.projectNumber = project;
    for (const auto& [slot, layout] : slots)
        set.putLayout(slot, layout);
    return set;
}

// A file that cannot be opened reads as empty, the same as an empty file. Callers therefore
// compare with bytes known not to be empty, or parse the result as well.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing truncates what the file held, and a short write counts as a failure.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every name in the folder, hidden ones (a batch's temporary files) included.
QStringList entries(const QString& folder)
{
    // Sorting by name lets a result be compared with a literal list, and leaving out the dot
    // entries makes an untouched folder give an empty list.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A set text with `replace` applied to the canonical text of a one-slot set.
QByteArray edited(const QByteArray& from, const QByteArray& to)
{
    // Index 1 appears in the text as "slot": 2, and the label belongs to window 3 of 4. The
    // refusal rows search for these exact values, so changing them here breaks those rows.
    DeviceSet set = makeSet(QStringLiteral("Hall A"), QStringLiteral("0001"), {{1, preset(4)}});
    set.slots[1]->labels.insert(3, QStringLiteral("PC 2"));
    QByteArray text = deviceSetBytes(set);
    // An empty `from` asks for the canonical text unchanged, which the rows with repeated slots
    // take as their raw material.
    if (!from.isEmpty()) {
        // Without this stop, a search text that no longer occurs would leave an acceptable file,
        // and the row would fail far from its cause.
        if (!text.contains(from))
            qFatal("fixture text lacks %s", from.constData());
        // This changes every occurrence, in the nested layout text too, so a search text has to be
        // specific enough for its row.
        text.replace(from, to);
    }
    return text;
}

} // namespace

// The class has no members: a test builds its own sets and temporary folder, so no test depends on
// what another one left behind.
class TestDeviceSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void fileText();
    void refusals_data();
    void refusals();
    void textLimits_data();
    void textLimits();
    void saveKeepsOldFileOnFullDisk();
    void putLayoutDropsLabels();
    void checks_data();
    void checks();
    void findingLine();
    void packageNames_data();
    void packageNames();
    void publishMatchesSinglePackages();
    void publishIsAllOrNothing_data();
    void publishIsAllOrNothing();
    void publishRefusesProjectNumber();
};

void TestDeviceSet::roundTrip_data()
{
    QTest::addColumn<DeviceSet>("set");
    QTest::newRow("empty") << makeSet(QString(), QStringLiteral("9999"), {});
    QTest::newRow("one slot") << makeSet(QStringLiteral("Hall A"), QStringLiteral("0001"), {{2, preset(9, u"夜间"_s)}});
    // The quotes and the line break in the name need JSON escapes. Project number 0000 is reported
    // by the check and refused by publishing, yet the file has to carry it unchanged.
    DeviceSet full = makeSet(QStringLiteral("大厅 \"A\"\n"), QStringLiteral("0000"),
                             {{0, preset(36)}, {1, oddLayout()}, {2, preset(kPictureInPictureChoice)}, {3, preset(1)}});
    full.slots[0]->note = QStringLiteral("白天 / day");
    // Label keys are window numbers from 1, so 36 is the last window of this layout. The camera
    // sign takes two UTF-16 code units.
    full.slots[0]->labels = {{1, QStringLiteral("Camera east")}, {36, QStringLiteral("摄像机 🎥")}};
    full.slots[1]->labels = {{5, QStringLiteral("PC 2")}};
    QTest::newRow("four slots, notes, labels, an odd layout, an invalid number") << full;
}

void TestDeviceSet::roundTrip()
{
    QFETCH(DeviceSet, set);
    const QByteArray text = deviceSetBytes(set);
    const DeviceSetReadResult read = readDeviceSet(text);
    // The message may be built even when the check passes, and then there is no error to
    // dereference, hence the condition.
    QVERIFY2(read.ok(), qPrintable(read.error ? read.error->message() : QString()));
    QCOMPARE(read.set, set);
    // Writing what was just read has to give the same bytes, so loading and saving a file without
    // an edit does not alter it.
    QCOMPARE(deviceSetBytes(read.set), text);
    // Each slot's layout is what reading the text info --json prints for it gives.
    const QJsonArray slots = QJsonDocument::fromJson(text).object().value(u"slots"_s).toArray();
    // Empty slots have no element in the array, so its size is the number of filled slots and not
    // the number of places.
    QCOMPARE(slots.size(), set.filledSlotCount());
    for (const QJsonValue& s : slots) {
        // The text counts slots from 1 and the model from 0: "slot": 2 leads to slots[1].
        const QJsonObject printed = layoutToJson(set.slots[size_t(s[u"slot"_s].toInt() - 1)]->layout);
        // The printed object goes through text and back as well, because the other side was parsed
        // from text. Both sides have then passed the same number formatting and parsing.
        QCOMPARE(s[u"layout"_s].toObject(), QJsonDocument::fromJson(QJsonDocument(printed).toJson()).object());
    }
}

void TestDeviceSet::fileText()
{
    DeviceSet set = makeSet(QStringLiteral("Hall A"), QStringLiteral("0001"), {{1, preset(1)}});
    set.slots[1]->note = QStringLiteral("night");
    set.slots[1]->labels.insert(1, QStringLiteral("Camera east"));
    const QByteArray layout = QJsonDocument(layoutToJson(set.slots[1]->layout)).toJson(QJsonDocument::Indented);
    // The layout's own indented text, moved right by its depth in the file.
    QByteArray nested;
    // The first line follows "layout": directly and gets no indentation. Later lines get twelve
    // spaces, three levels of four: the root object, the slots array and the slot object. Trimming
    // first removes the final line break, which would otherwise add an empty last line.
    for (const QByteArray& line : layout.trimmed().split('\n'))
        nested += (nested.isEmpty() ? QByteArray() : QByteArray("\n            ")) + line;
    // Keys stand in alphabetical order at every level written here, so "labels" comes before
    // "layout" and "version" comes last. The comparison is byte for byte, down to the final line
    // break.
    const QByteArray expected = "{\n"
                                "    \"format\": \"tessera-device-set\",\n"
                                "    \"name\": \"Hall A\",\n"
                                "    \"project\": \"0001\",\n"
                                "    \"slots\": [\n"
                                "        {\n"
                                "            \"labels\": [\n"
                                "                {\n"
                                "                    \"label\": \"Camera east\",\n"
                                "                    \"window\": 1\n"
                                "                }\n"
                                "            ],\n"
                                "            \"layout\": " +
        nested +
        ",\n"
        "            \"note\": \"night\",\n"
        "            \"slot\": 2\n"
        "        }\n"
        "    ],\n"
        "    \"version\": 1\n"
        "}\n";
    QCOMPARE(deviceSetBytes(set), expected);
}

void TestDeviceSet::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    // The path leads from the root to the refused value, with array elements counted from 0. A
    // text that fails as a whole has the path (document).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason"); // a part of the reason

    // An empty reason here matches whatever the reader says, since every string contains the empty
    // one. The test separately requires the reason not to be empty.
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << u"(document)"_s << QString();
    QTest::newRow("not an object") << QByteArray("[]") << u"(document)"_s << u"object"_s;
    QTest::newRow("not UTF-8") << edited("Hall A", "Hall \xff") << u"(document)"_s << QString();
    QTest::newRow("another format") << edited("tessera-device-set", "tessera-layout") << u"format"_s
                                    << u"\"tessera-layout\""_s;
    // Name, project and slots are missing too, but the format has to be the one reported.
    QTest::newRow("no format") << QByteArray("{\"version\": 1}") << u"format"_s << u"missing"_s;
    QTest::newRow("newer version") << edited("\"version\": 1", "\"version\": 2") << u"version"_s
                                   << u"version 2; this program reads version 1"_s;
    // The unknown key must not hide the real cause: the version is to be judged before unknown
    // keys are, so a file from a newer program is named as such.
    QTest::newRow("newer version with new keys")
        << edited("\"version\": 1", "\"version\": 7, \"colour\": 1") << u"version"_s << u"version 7"_s;
    QTest::newRow("version 0") << edited("\"version\": 1", "\"version\": 0") << u"version"_s << u"outside"_s;
    QTest::newRow("version 1.5") << edited("\"version\": 1", "\"version\": 1.5") << u"version"_s << u"whole"_s;
    QTest::newRow("version as text") << edited("\"version\": 1", "\"version\": \"1\"") << u"version"_s << u"number"_s;
    // QJsonDocument takes a repeated key without an error, so this refusal cannot come from its
    // parse alone.
    QTest::newRow("name twice") << edited("\"name\"", "\"name\": \"x\", \"name\"") << u"name"_s << u"more than once"_s;
    QTest::newRow("a window's key twice, deep in a slot's layout")
        << edited("\"count\": 4", "\"count\": 4, \"count\": 4") << u"slots[0].layout.count"_s << u"more than once"_s;
    QTest::newRow("unknown key") << edited("\"name\"", "\"colour\": 1, \"name\"") << u"colour"_s << u"unknown"_s;
    QTest::newRow("no name") << edited("\"name\": \"Hall A\",", "") << u"name"_s << u"missing"_s;
    QTest::newRow("project as number") << edited("\"0001\"", "1") << u"project"_s << u"string"_s;
    QTest::newRow("slots not an array")
        << QByteArray(R"({"format": "tessera-device-set", "version": 1, "name": "", "project": "", "slots": {}})")
        << u"slots"_s << u"array"_s;
    QTest::newRow("slot 0") << edited("\"slot\": 2", "\"slot\": 0") << u"slots[0].slot"_s << u"outside 1 to 4"_s;
    QTest::newRow("slot 5") << edited("\"slot\": 2", "\"slot\": 5") << u"slots[0].slot"_s << u"outside 1 to 4"_s;
    QTest::newRow("unknown slot key") << edited("\"slot\": 2", "\"slot\": 2, \"z\": 0") << u"slots[0].z"_s
                                      << u"unknown"_s;
    // The error path continues from the slot into the layout, so a fault inside a layout is still
    // located from the root of the set.
    QTest::newRow("layout refused") << edited("\"count\": 4", "\"count\": 40") << u"slots[0].layout.count"_s
                                    << u"outside"_s;
    QTest::newRow("note not text") << edited("\"slot\": 2", "\"slot\": 2, \"note\": []") << u"slots[0].note"_s
                                   << u"string"_s;
    // The search spans two lines, including the line break and the twenty spaces of indentation,
    // to tie the window number to its label. The upper bound in the reason is this layout's own
    // window count, 4.
    QTest::newRow("label for window 5 of 4")
        << edited("\"PC 2\",\n                    \"window\": 3", "\"PC 2\",\n                    \"window\": 5")
        << u"slots[0].labels[0].window"_s << u"outside 1 to 4"_s;
    QTest::newRow("empty label") << edited("\"PC 2\"", "\"\"") << u"slots[0].labels[0].label"_s << u"empty"_s;
    // One character more than the 32 that a label may have.
    QTest::newRow("label of 33") << edited("\"PC 2\"", '"' + QByteArray(33, 'x') + '"') << u"slots[0].labels[0].label"_s
                                 << u"33 characters"_s;

    // Two slots with the same number, and a label given twice.
    QByteArray twice = edited({}, {});
    // The slot object opens and closes at eight spaces of indentation. Deeper closing braces match
    // the second search too, but the slot's own is the last. Adding 9, for eight spaces and the
    // brace, puts `to` just behind the object, where a comma and a copy can follow.
    const qsizetype from = twice.indexOf("        {");
    const qsizetype to = twice.lastIndexOf("        }") + 9;
    const QByteArray slot = twice.mid(from, to - from);
    // The insertion works on a copy because `twice` is needed unchanged below. The second slot is
    // the one refused, hence index 1.
    QTest::newRow("slot twice") << QByteArray(twice).insert(to, ",\n" + slot) << u"slots[1].slot"_s
                                << u"slot 2 is given twice"_s;
    QByteArray five = QByteArray(twice);
    // Inserting at the same offset keeps `to` valid, since the text before it does not move. The
    // original and four copies make five slots, and their number has to be reported ahead of the
    // repeated slot number.
    for (int i = 0; i < 4; ++i)
        five.insert(to, ",\n" + slot);
    QTest::newRow("five slots") << five << u"slots"_s << u"5 slots"_s;
    // The first label for window 3 stands; the path points at the second one, index 1.
    QTest::newRow("label twice") << edited("\"window\": 3\n                }",
                                           "\"window\": 3\n                }, {\"window\": 3, \"label\": \"b\"}")
                                 << u"slots[0].labels[1].window"_s << u"twice"_s;
}

void TestDeviceSet::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const DeviceSetReadResult read = readDeviceSet(text);
    // This has to come first, because the lines below dereference the error.
    QVERIFY(!read.ok());
    QCOMPARE(read.error->path, path);
    QVERIFY2(read.error->reason.contains(reason), qPrintable(read.error->reason));
    QVERIFY(!read.error->reason.isEmpty());
    // A refused text gives back a default set, so a caller cannot pick up the part read before the
    // fault.
    QCOMPARE(read.set, DeviceSet());
}

void TestDeviceSet::textLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("refused");      // the path refused, empty when taken
    const QString emoji = QStringLiteral("🎥"); // two UTF-16 code units, one character
    QTest::newRow("64 and 32 characters") << QString(64, u'名') << QString(32, u'源') << QString();
    // The name has 128 code units and the label 64, so limits measured with QString::size() would
    // refuse both.
    QTest::newRow("characters beyond the BMP count once") << emoji.repeated(64) << emoji.repeated(32) << QString();
    QTest::newRow("name of 65") << QString(65, u'a') << QStringLiteral("x") << u"name"_s;
    QTest::newRow("label of 33") << QStringLiteral("n") << emoji.repeated(33) << u"slots[0].labels[0].label"_s;
}

void TestDeviceSet::textLimits()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, refused);
    DeviceSet set = makeSet(name, QStringLiteral("0001"), {{0, preset(2)}});
    set.slots[0]->labels.insert(2, label);
    // Writing does not enforce the limits: a name of 65 characters still becomes text, and reading
    // that text is what refuses it.
    const DeviceSetReadResult read = readDeviceSet(deviceSetBytes(set));
    if (refused.isEmpty()) {
        QVERIFY(read.ok());
        QCOMPARE(read.set, set);
    } else {
        QVERIFY(!read.ok());
        QCOMPARE(read.error->path, refused);
    }
}

void TestDeviceSet::saveKeepsOldFileOnFullDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"hall.splitset"_s);
    // One slot with a single window keeps this file much shorter than the one meant to fail below.
    const DeviceSet small = makeSet(QStringLiteral("small"), QStringLiteral("0001"), {{0, preset(1)}});
    QVERIFY(saveDeviceSet(path, small).ok());
    const DeviceSetLoad loaded = loadDeviceSet(path);
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.set, small);

    const DeviceSet big = makeSet(QStringLiteral("big"), QStringLiteral("0001"),
                                  {{0, preset(36)}, {1, preset(36)}, {2, preset(36)}, {3, preset(36)}});
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    {
        // The limit leaves 100 bytes beyond the size of the old file, too few for four layouts of
        // 36 windows. The block ends the limit's lifetime before the test writes again.
        FileSizeLimit limit(rlim_t(readAll(path).size()) + 100);
        QVERIFY(limit.ok());
        const WriteResult written = saveDeviceSet(path, big);
        QCOMPARE(written.kind, IoKind::WriteFailed);
    }
    // The failed save must leave the old bytes in place and no temporary file beside them; the
    // listing would show a hidden one.
    QCOMPARE(readAll(path), deviceSetBytes(small));
    QCOMPARE(entries(dir.path()), QStringList{u"hall.splitset"_s});

    const DeviceSetLoad missing = loadDeviceSet(dir.filePath(u"none.splitset"_s));
    QCOMPARE(missing.io.kind, IoKind::NotFound);
    // An empty object is readable JSON but no device set. Input and output succeed while the
    // content is refused, and ok() has to account for both.
    QVERIFY(writeAll(path, "{}"));
    const DeviceSetLoad bad = loadDeviceSet(path);
    QVERIFY(bad.io.ok());
    QVERIFY(bad.error.has_value());
    QVERIFY(!bad.ok());
}

void TestDeviceSet::putLayoutDropsLabels()
{
    DeviceSet set = makeSet(QStringLiteral("s"), QStringLiteral("0001"), {{2, preset(4)}});
    set.slots[2]->note = QStringLiteral("kept");
    set.slots[2]->labels.insert(4, QStringLiteral("gone"));
    // Two windows replace four, so a label for window 4 would point past the layout. The note
    // belongs to the slot and stays.
    set.putLayout(2, preset(2));
    QCOMPARE(set.slots[2]->layout, preset(2));
    QCOMPARE(set.slots[2]->note, u"kept"_s);
    QVERIFY(set.slots[2]->labels.isEmpty());
    set.clearSlot(2);
    QCOMPARE(set.filledSlotCount(), 0);
}

void TestDeviceSet::checks_data()
{
    QTest::addColumn<DeviceSet>("set");
    QTest::addColumn<QStringList>("findings"); // code and slots, "W150 1,3"

    QTest::newRow("sound") << makeSet(u"s"_s, u"0001"_s, {{0, preset(4, u"白天"_s)}, {1, preset(9, u"夜间"_s)}})
                           << QStringList();
    // A finding about the whole set names no slot, so the joined text ends in the space after the
    // code.
    QTest::newRow("empty") << makeSet(u"s"_s, u"0001"_s, {}) << QStringList{u"E150 "_s};
    // The order counts: the test compares the whole list, and the empty set is expected ahead of
    // the bad project number.
    QTest::newRow("empty, number not valid") << makeSet(u"s"_s, u"12a4"_s, {}) << QStringList{u"E150 "_s, u"E151 "_s};
    QTest::newRow("number 0000") << makeSet(u"s"_s, u"0000"_s, {{0, preset(4)}}) << QStringList{u"E151 "_s};
    QTest::newRow("same layout in slots 1 and 3")
        << makeSet(u"s"_s, u"0001"_s, {{0, preset(4, u"a"_s)}, {1, preset(9)}, {2, preset(4, u"a"_s)}})
        << QStringList{u"W150 1,3"_s};
    // One finding lists all three slots instead of one for each pair. The shared name is not
    // reported again, because that finding is for layouts that differ.
    QTest::newRow("same layout thrice, no second finding for its name")
        << makeSet(u"s"_s, u"0001"_s, {{1, preset(4, u"a"_s)}, {2, preset(4, u"a"_s)}, {3, preset(4, u"a"_s)}})
        << QStringList{u"W150 2,3,4"_s};
    QTest::newRow("same name, other layouts")
        << makeSet(u"s"_s, u"0001"_s, {{0, preset(4, u"大厅"_s)}, {3, preset(9, u"大厅"_s)}})
        << QStringList{u"W151 1,4"_s};
    // The two layouts named a are identical, while those named b have 9 and 16 windows. This gives
    // one finding of each kind, the copy first.
    QTest::newRow("two names and a copy")
        << makeSet(u"s"_s, u"0001"_s,
                   {{0, preset(4, u"a"_s)}, {1, preset(9, u"b"_s)}, {2, preset(4, u"a"_s)}, {3, preset(16, u"b"_s)}})
        << QStringList{u"W150 1,3"_s, u"W151 2,4"_s};
    QTest::newRow("unnamed layouts are not the same name")
        << makeSet(u"s"_s, u"0001"_s, {{0, preset(4)}, {1, preset(9)}}) << QStringList();
}

void TestDeviceSet::checks()
{
    QFETCH(DeviceSet, set);
    QFETCH(QStringList, findings);
    QStringList got;
    for (const SetFinding& f : checkDeviceSet(set)) {
        QStringList slots;
        // Findings already count slots from 1, so the numbers are joined as they come: indexes 0
        // and 2 of the set appear as "1,3".
        for (int n : f.slots)
            slots << QString::number(n);
        got << f.codeText() + u' ' + slots.join(u',');
        // A finding has to carry the severity its code stands for, so the two cannot drift apart.
        QCOMPARE(f.severity, severityOf(f.code));
        QVERIFY(!f.text.isEmpty());
    }
    QCOMPARE(got, findings);
}

void TestDeviceSet::findingLine()
{
    const std::vector<SetFinding> findings =
        checkDeviceSet(makeSet(u"s"_s, u"0001"_s, {{0, preset(4, u"大厅"_s)}, {3, preset(9, u"大厅"_s)}}));
    // Checked before front() is used, which needs a list that is not empty.
    QCOMPARE(findings.size(), size_t(1));
    QCOMPARE(setFindingLine(findings.front()), u"W151  自定义1、自定义4：不同的布局同名“大厅”，在设备上难以区分"_s);
    // The name is also available by itself, without taking the sentence apart.
    QCOMPARE(findings.front().detail.value(u"name"_s).toString(), u"大厅"_s);
}

void TestDeviceSet::packageNames_data()
{
    QTest::addColumn<QString>("setPath");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    // Only the base name of the set's path is used; the folder is dropped.
    QTest::newRow("slot 1") << u"/sets/hall.splitset"_s << 0 << u"hall_slot1_upgrade.img"_s;
    QTest::newRow("slot 4") << u"hall.splitset"_s << 3 << u"hall_slot4_upgrade.img"_s;
    // Only what follows the last dot is removed, so "a.b.splitset" keeps "a.b".
    QTest::newRow("last dot") << u"a.b.splitset"_s << 1 << u"a.b_slot2_upgrade.img"_s;
    QTest::newRow("no dot") << u"hall"_s << 2 << u"hall_slot3_upgrade.img"_s;
    // Index 4 is one past the last slot and gives an empty name, as a missing path does.
    QTest::newRow("slot 5") << u"hall.splitset"_s << 4 << QString();
    QTest::newRow("no path") << QString() << 0 << QString();
}

void TestDeviceSet::packageNames()
{
    QFETCH(QString, setPath);
    QFETCH(int, slot);
    QFETCH(QString, name);
    QCOMPARE(setPackageFileName(setPath, slot), name);
}

void TestDeviceSet::publishMatchesSinglePackages()
{
    QTemporaryDir dir;
    // Index 2 stays empty. Publishing skips it without closing the gap, so the last file is named
    // for slot 4 and not for slot 3.
    const DeviceSet set =
        makeSet(u"Hall A"_s, u"0001"_s, {{0, preset(36)}, {1, oddLayout()}, {3, preset(kPictureInPictureChoice)}});
    // The set's path only lends its base name: the packages go to the folder given, not to
    // /elsewhere.
    const SetPublishResult published = publishDeviceSet(set, dir.path(), u"/elsewhere/hall.splitset"_s);
    QVERIFY(published.ok());
    QCOMPARE(published.packages.size(), 3);
    QCOMPARE(entries(dir.path()),
             (QStringList{u"hall_slot1_upgrade.img"_s, u"hall_slot2_upgrade.img"_s, u"hall_slot4_upgrade.img"_s}));
    for (const SetPackage& p : published.packages) {
        const QString single = dir.filePath(u"single.img"_s);
        // The single-package writer gets the same project number, slot path and layout, so its
        // file serves as the reference for the batch's bytes.
        QVERIFY(
            WriteUpgradePackage(single, u"0001"_s, devicePathForSlot(p.slot), set.slots[size_t(p.slot)]->layout).ok());
        QCOMPARE(p.path, dir.filePath(setPackageFileName(u"hall.splitset"_s, p.slot)));
        QCOMPARE(readAll(p.path), readAll(single));
        const PackageContents contents = readUpgradePackage(readAll(p.path));
        // Parsing also rules out that the two reads above were equal only because both came back
        // empty.
        QVERIFY(contents.ok());
        QCOMPARE(contents.slot, p.slot);
        QCOMPARE(contents.storedDigest, p.digest);
        QVERIFY(QFile::remove(single));
    }
}

void TestDeviceSet::publishIsAllOrNothing_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the third package's name is taken by a folder
    QTest::newRow("full disk on the third package") << true;
    QTest::newRow("a folder in the third package's place") << false;
}

void TestDeviceSet::publishIsAllOrNothing()
{
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    // Slots 1, 2 and 4 hold small packages (1316 bytes), slot 3 a full one (2756): a file size limit between
    // the two lets the first two packages be written and stops the third.
    const DeviceSet set = makeSet(u"s"_s, u"0001"_s, {{0, preset(4)}, {1, preset(9)}, {2, preset(36)}, {3, preset(1)}});
    QStringList old;
    // The names are occupied beforehand, so a failed batch has to leave old contents in place and
    // not merely remove new files. The differing texts would reveal a swap between slots.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QString path = dir.filePath(setPackageFileName(u"hall.splitset"_s, slot));
        old << path;
        if (slot == 2 && !fullDisk)
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(writeAll(path, "old package " + QByteArray::number(slot)));
    }
    // Hidden names are included, so a temporary file left by the failed batch shows up as a
    // difference.
    const QStringList before = entries(dir.path());

    SetPublishResult published;
    {
        // Being optional, the limit exists only in the full-disk row, and it ends with this block,
        // before the results are examined.
        std::optional<FileSizeLimit> limit;
        if (fullDisk) {
            TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
            limit.emplace(rlim_t(2000));
            QVERIFY(limit->ok());
        }
        published = publishDeviceSet(set, dir.path(), u"hall.splitset"_s);
    }
    QVERIFY(!published.ok());
    // The index counts from 0, so 2 is the package for slot 3.
    QCOMPARE(published.failedSlot, 2);
    QCOMPARE(published.failedPath, old[2]);
    // The packages prepared before the failure are not reported either: the caller sees a complete
    // batch or none.
    QVERIFY(published.packages.isEmpty());
    // A folder is no file a writer replaces: refused for its kind before anything is written.
    QCOMPARE(published.failure.io.kind, fullDisk ? IoKind::WriteFailed : IoKind::NotRegular);
    QCOMPARE(entries(dir.path()), before);
    // In the folder row the third place holds no text to compare; the listing above has already
    // shown that its name is still there.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slot != 2 || fullDisk)
            QCOMPARE(readAll(old[slot]), "old package " + QByteArray::number(slot));
}

void TestDeviceSet::publishRefusesProjectNumber()
{
    QTemporaryDir dir;
    const SetPublishResult published =
        publishDeviceSet(makeSet(u"s"_s, u"0000"_s, {{1, preset(4)}}), dir.path(), u"hall.splitset"_s);
    QCOMPARE(published.failure.error, PackageWriteError::IllegalProjectNumber);
    // The number belongs to the whole set, yet the failure is reported at a slot, here the only
    // filled one.
    QCOMPARE(published.failedSlot, 1);
    QVERIFY(entries(dir.path()).isEmpty());
    // Publishing a set without layouts succeeds and writes nothing, although checkDeviceSet
    // reports E150 for such a set.
    const SetPublishResult empty = publishDeviceSet(makeSet(u"s"_s, u"0001"_s, {}), dir.path(), u"h.splitset"_s);
    QVERIFY(empty.ok());
    QVERIFY(empty.packages.isEmpty());
    QVERIFY(entries(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestDeviceSet)
#include "tst_deviceset.moc"
