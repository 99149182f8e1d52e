/*
 * Checks how a number field reads, types and pastes text. Two readers turn free text into an int
 * or a double, while two edit functions take a field state and give back either the new text with
 * its caret or nothing for a refusal. States and results are written as marked strings: one helper
 * parses the marks into a state, the other turns an edit back into the same notation, so a table
 * row shows text, caret and selection at once.
 */
#include "core/properties/FloatEntry.h"
#include "core/properties/NumberReading.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tessera;

Q_DECLARE_METATYPE(std::optional<tessera::FloatEntryEdit>)

namespace {

// "12|5" puts the caret between 2 and 5; "[125]" selects 125 with the caret at its end.
FloatEntryState stateOf(const QString& marked, int limit = 6)
{
    // Marks are not added to the text, so text.size() at a mark is its index in the unmarked text:
    // "1[25]" gives text 125, selection start 1, length 2 and caret 3.
    FloatEntryState s;
    s.limit = limit;
    QString text;
    for (QChar c : marked) {
        if (c == u'|') {
            s.cursor = int(text.size());
        } else if (c == u'[') {
            s.selectionStart = int(text.size());
        } else if (c == u']') {
            // The length is counted from the start recorded at the opening bracket, so "[" has to
            // come before "]".
            s.selectionLength = int(text.size()) - s.selectionStart;
            s.cursor = int(text.size());
        } else {
            text.append(c);
        }
    }
    // Without a mark the caret stands behind the last character: "12.5" means caret 4, an empty
    // string caret 0.
    if (!marked.contains(u'|') && !marked.contains(u'['))
        s.cursor = int(text.size());
    s.text = text;
    return s;
}

// The edit as the same marking: text with "|" at the caret; empty when refused.
QString marked(const std::optional<FloatEntryEdit>& e)
{
    // A refusal gets a word of its own, because an accepted edit that leaves no text gives "|".
    if (!e)
        return u"refused"_qs;
    QString t = e->text;
    t.insert(e->cursor, u'|');
    return t;
}

} // namespace

class TestWindowFormEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The number is read as a prefix: blanks, an optional sign, then ASCII digits up to the first
    // other character. With no digit at that place the result is 0.
    void readInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("digits") << u"640"_qs << 640;
        QTest::newRow("stops at the point") << u"12.7"_qs << 12;
        QTest::newRow("leading blanks and sign") << u" \t-42x"_qs << -42;
        QTest::newRow("plus") << u"+7"_qs << 7;
        QTest::newRow("no digits") << u"abc"_qs << 0;
        QTest::newRow("point first") << u".5"_qs << 0;
        QTest::newRow("blank after sign") << u"- 5"_qs << 0;
        QTest::newRow("full-width digits are not digits") << u"１２"_qs << 0;
        QTest::newRow("saturates high") << u"99999999999"_qs << std::numeric_limits<int>::max();
        QTest::newRow("saturates low") << u"-99999999999"_qs << std::numeric_limits<int>::min();
        // This value fits exactly, but its magnitude is one above the int maximum, so building the
        // positive number in an int first would fail here.
        QTest::newRow("int32 min") << u"-2147483648"_qs << std::numeric_limits<int>::min();
    }

    void readInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(readCInteger(text), value);
    }

    void readDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("lone point") << u"."_qs << 0.0;
        QTest::newRow("integer") << u"960"_qs << 960.0;
        QTest::newRow("decimal") << u"33.33"_qs << 33.33;
        QTest::newRow("trailing point") << u"125."_qs << 125.0;
        QTest::newRow("leading point") << u".5"_qs << 0.5;
        QTest::newRow("stops at junk") << u"12.7kg"_qs << 12.7;
        QTest::newRow("second point ends it") << u"1.2.3"_qs << 1.2;
        QTest::newRow("blanks and sign") << u"  -4.99"_qs << -4.99;
        QTest::newRow("exponent") << u"1e2"_qs << 100.0;
        // An exponent without digits is ignored, and the 5 before it still counts.
        QTest::newRow("incomplete exponent") << u"5e"_qs << 5.0;
        QTest::newRow("double sign") << u"--5"_qs << 0.0;
        QTest::newRow("overflow") << u"1e999"_qs << std::numeric_limits<double>::infinity();
        QTest::newRow("negative overflow") << u"-1e999"_qs << -std::numeric_limits<double>::infinity();
        QTest::newRow("underflow") << u"1e-999"_qs << 0.0;
    }

    void readDecimal()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE allows doubles a tiny relative difference, which shrinks to nothing at 0.0, so
        // those rows need exactly zero.
        QCOMPARE(readCDecimal(text), value);
    }

    void typing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");

        QTest::newRow("digits and a point") << u""_qs << u"12.5"_qs << u"12.5|"_qs;
        QTest::newRow("second point at the end") << u"12.5"_qs << u"."_qs << u"refused"_qs;
        QTest::newRow("second point in the middle") << u"1|2.5"_qs << u"."_qs << u"refused"_qs;
        QTest::newRow("point into empty field") << u""_qs << u"."_qs << u"refused"_qs;
        // A point goes behind the text wherever the caret is: 1|25 becomes 125. and not 1.25. In
        // the next row it does not replace the selection either.
        QTest::newRow("point goes to the end") << u"1|25"_qs << u"."_qs << u"125.|"_qs;
        QTest::newRow("point with everything selected") << u"[125]"_qs << u"."_qs << u"125.|"_qs;
        QTest::newRow("digit at the caret") << u"1|25"_qs << u"9"_qs << u"19|25"_qs;
        QTest::newRow("digit replaces the selection") << u"1[25]"_qs << u"7"_qs << u"17|"_qs;
        QTest::newRow("minus") << u"12"_qs << u"-"_qs << u"refused"_qs;
        QTest::newRow("letter") << u"12"_qs << u"e"_qs << u"refused"_qs;
        QTest::newRow("blank") << u"12"_qs << u" "_qs << u"refused"_qs;
        QTest::newRow("full-width digit") << u"12"_qs << u"３"_qs << u"refused"_qs;
        QTest::newRow("seventh digit") << u"123456"_qs << u"7"_qs << u"refused"_qs;
        // The selected digit is taken out before the length counts: 6 - 1 + 1 is still 6.
        QTest::newRow("digit over a selection at the limit") << u"12345[6]"_qs << u"7"_qs << u"123457|"_qs;
        QTest::newRow("point beyond the limit") << u"123456"_qs << u"."_qs << u"123456.|"_qs;
        QTest::newRow("digit after the point beyond the limit") << u"123456."_qs << u"1"_qs << u"refused"_qs;
    }

    void typing()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        FloatEntryState s = stateOf(before);
        std::optional<FloatEntryEdit> e;
        for (QChar c : typed) {
            e = floatEntryType(s, c);
            if (!e)
                break;
            // The next key acts on this result. The old selection has to go, because its range
            // belongs to the previous text and would make the next digit replace characters.
            s.text = e->text;
            s.cursor = e->cursor;
            s.selectionLength = 0;
        }
        QCOMPARE(marked(e), after);
    }

    void paste_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after");

        QTest::newRow("number into empty") << u""_qs << u"12.5"_qs << u"12.5|"_qs;
        QTest::newRow("digits at the caret") << u"1|5"_qs << u"23"_qs << u"123|5"_qs;
        QTest::newRow("over the selection") << u"[960]"_qs << u"25.5"_qs << u"25.5|"_qs;
        // What stands before the caret decides: .5 after 12 gives 12.5, while in the empty field
        // of the next row the point would come first.
        QTest::newRow("point after digits") << u"12|"_qs << u".5"_qs << u"12.5|"_qs;
        QTest::newRow("leading point") << u""_qs << u".5"_qs << u"refused"_qs;
        QTest::newRow("second point") << u"1.2|"_qs << u".3"_qs << u"refused"_qs;
        QTest::newRow("minus sign") << u""_qs << u"-5"_qs << u"refused"_qs;
        QTest::newRow("blank") << u""_qs << u"5 "_qs << u"refused"_qs;
        QTest::newRow("letters") << u"1"_qs << u"abc"_qs << u"refused"_qs;
        // A clip goes in whole or not at all: 4 + 3 characters exceed 6, and it is not cut to the
        // two that would fit.
        QTest::newRow("too long") << u"1234"_qs << u"567"_qs << u"refused"_qs;
        QTest::newRow("exactly the limit") << u"1234"_qs << u"56"_qs << u"123456|"_qs;
        QTest::newRow("empty clip deletes the selection") << u"1[23]"_qs << u""_qs << u"1|"_qs;
    }

    void paste()
    {
        QFETCH(QString, before);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        QCOMPARE(marked(floatEntryPaste(stateOf(before), clip)), after);
    }
};

QTEST_APPLESS_MAIN(TestWindowFormEntry)
#include "tst_windowformentry.moc"
