/*
 * Checks the rules for the project number and the fixed mapping between the four custom slots,
 * their names and their paths on the device. A project number is judged twice: loosely as text
 * still being typed in the field, and strictly as a finished number. Slots run from 0 to 3 and map
 * to a path and back; a slot or path outside the mapping yields an empty string or -1.
 */
#include "core/publish/DevicePath.h"
#include "core/publish/ProjectNumber.h"

#include <QTest>

using namespace tessera;

class TestProjectNumber : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void acceptance_data();
    void acceptance();
    void fieldText_data();
    void fieldText();
    // Qt's headers define slots as a macro unless QT_NO_KEYWORDS is set, so a method of this name
    // needs that define. Q_SLOTS above works either way.
    void slots_data();
    void slots();
    void unknownDevicePaths_data();
    void unknownDevicePaths();
};

void TestProjectNumber::acceptance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default") << QStringLiteral("9999") << true;
    // Leading zeros are fine as long as one digit is not zero; the text is kept as four
    // characters, not reduced to 1.
    QTest::newRow("leading zeros") << QStringLiteral("0001") << true;
    QTest::newRow("zero inside") << QStringLiteral("1000") << true;
    QTest::newRow("all zero") << QStringLiteral("0000") << false;
    QTest::newRow("three digits") << QStringLiteral("123") << false;
    QTest::newRow("five digits") << QStringLiteral("12345") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("letters after digits") << QStringLiteral("12ab") << false;
    // Has the right length, and QString::toInt would read it as 123, so conversion to a number is
    // not a sufficient check. The same goes for the two rows with blanks.
    QTest::newRow("sign") << QStringLiteral("+123") << false;
    QTest::newRow("leading blank") << QStringLiteral(" 123") << false;
    QTest::newRow("trailing blank") << QStringLiteral("123 ") << false;
    // Digits outside ASCII would not fit one byte each in the project code.
    QTest::newRow("fullwidth digits") << QStringLiteral("１２３４") << false;
    QTest::newRow("arabic-indic digits") << QStringLiteral("١٢٣٤") << false;
    // Four characters long as well, so only the check of each character can turn it down.
    QTest::newRow("CJK") << QStringLiteral("项目编号") << false;
}

void TestProjectNumber::acceptance()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(isValidProjectNumber(text), accepted);
}

void TestProjectNumber::fieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    // The field must allow what acceptance refuses, since an empty or partly typed number is a
    // normal state during editing.
    QTest::newRow("empty") << QString() << true;
    // Ten digits pass: this check looks at the characters and leaves the length to
    // isValidProjectNumber.
    QTest::newRow("digits of any length") << QStringLiteral("0123456789") << true;
    QTest::newRow("pasted letters") << QStringLiteral("12ab") << false;
    QTest::newRow("minus") << QStringLiteral("-1") << false;
    QTest::newRow("space") << QStringLiteral("1 2") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("１") << false;
}

void TestProjectNumber::fieldText()
{
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(isProjectNumberFieldText(text), allowed);
}

void TestProjectNumber::slots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("custom 1") << 0 << QStringLiteral("自定义1") << QStringLiteral("/app/user-defined.split");
    // The additional paths are numbered by the slot index, one less than the number in the slot's name.
    QTest::newRow("custom 2") << 1 << QStringLiteral("自定义2")
                              << QStringLiteral("/app/additional-user-defined1.split");
    QTest::newRow("custom 3") << 2 << QStringLiteral("自定义3")
                              << QStringLiteral("/app/additional-user-defined2.split");
    QTest::newRow("custom 4") << 3 << QStringLiteral("自定义4")
                              << QStringLiteral("/app/additional-user-defined3.split");
    // Out of range on either side gives an empty name and an empty path.
    QTest::newRow("below") << -1 << QString() << QString();
    QTest::newRow("above") << 4 << QString() << QString();
}

void TestProjectNumber::slots()
{
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(slotName(slot), name);
    QCOMPARE(devicePathForSlot(slot), path);
    // An empty path belongs to no slot, so the way back is tested only for real ones.
    if (!path.isEmpty())
        QCOMPARE(slotOfDevicePath(path), slot);
}

void TestProjectNumber::unknownDevicePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    // The highest number in a path is 3, for the slot named 4.
    QTest::newRow("slot number as named") << QStringLiteral("/app/additional-user-defined4.split");
    QTest::newRow("unnumbered additional") << QStringLiteral("/app/additional-user-defined.split");
    // Subtracting nothing from the number would suggest slot 0, but that slot has the unnumbered
    // path, so 0 must not be taken as a second spelling of it.
    QTest::newRow("additional 0") << QStringLiteral("/app/additional-user-defined0.split");
    // Paths are matched exactly, without trimming or folding case.
    QTest::newRow("trailing blank") << QStringLiteral("/app/user-defined.split ");
    QTest::newRow("other case") << QStringLiteral("/APP/user-defined.split");
}

void TestProjectNumber::unknownDevicePaths()
{
    QFETCH(QString, path);
    QCOMPARE(slotOfDevicePath(path), -1);
}

QTEST_APPLESS_MAIN(TestProjectNumber)
#include "tst_projectnumber.moc"
