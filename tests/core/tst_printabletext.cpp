/*
 * Feeds strings to printableText() and compares the result with the text expected on a terminal:
 * control and bidirectional characters become visible escapes, other characters stay as they are.
 */
#include "core/text/PrintableText.h"

#include <QtTest>

using namespace tessera;

class TestPrintableText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escapes_data();
    void escapes();
};

void TestPrintableText::escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain and Chinese kept")
        << QStringLiteral("Hall 大厅 é ‐ ‍") << QStringLiteral("Hall 大厅 é ‐ ‍");
    QTest::newRow("line controls") << QStringLiteral("a\nb\rc\td") << QStringLiteral("a\\nb\\rc\\td");
    // ESC and BEL are escaped while the printable rest of the sequence stays, so the terminal gets
    // plain text and no command.
    QTest::newRow("terminal sequence") << QStringLiteral("\x1b[2J\x1b]0;x\x07")
                                       << QStringLiteral("\\x1b[2J\\x1b]0;x\\x07");
    // The length is given because the text starts with NUL, which would otherwise end it at once.
    QTest::newRow("NUL, DEL and C1") << QString::fromUtf16(u"\u0000\u007f\u0085\u009b", 4)
                                     << QStringLiteral("\\x00\\x7f\\x85\\x9b");
    // A right-to-left override would show "txt.exe" as "exe.txt" on a terminal that reorders.
    QTest::newRow("override") << QString::fromUtf16(u"a\u202etxt.exe") << QStringLiteral("a\\u202etxt.exe");
    QTest::newRow("every bidirectional control")
        << QString::fromUtf16(u"\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069")
        << QStringLiteral("\\u061c\\u200e\\u200f\\u202a\\u202b\\u202c\\u202d\\u202e\\u2066\\u2067\\u2068\\u2069");
    // These code points lie just outside the escaped ranges, such as U+202F after U+202E, and so
    // catch a range that is one too wide.
    QTest::newRow("neighbours of the bidirectional controls kept")
        << QString::fromUtf16(u"\u200d\u2029\u202f\u2065\u206a")
        << QString::fromUtf16(u"\u200d\u2029\u202f\u2065\u206a");
}

void TestPrintableText::escapes()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(printableText(text), shown);
}

QTEST_APPLESS_MAIN(TestPrintableText)
#include "tst_printabletext.moc"
