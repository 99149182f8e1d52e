#include "core/text/HelpText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace tessera;

namespace {

// Columns by a rule of its own: everything from the CJK radicals up (the help texts' Chinese and its full-width
// punctuation) is two columns wide.
int columns(const QString& line)
{
    int n = 0;
    for (QChar c : line)
        n += c.unicode() >= 0x2e80 ? 2 : 1;
    return n;
}

QString withoutSpaces(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

} // namespace

class TestHelpText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paragraphs_data();
    void paragraphs();
    void qtHelpLaidOut_data();
    void qtHelpLaidOut();
};

void TestHelpText::paragraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("at spaces") << QStringLiteral("the quick brown fox jumps over") << 10
                               << QStringList{u"the quick"_qs, u"brown fox"_qs, u"jumps over"_qs};
    QTest::newRow("exactly the width") << QStringLiteral("abcde fghij") << 5 << QStringList{u"abcde"_qs, u"fghij"_qs};
    QTest::newRow("runs of spaces dropped at a break")
        << QStringLiteral("  one   two") << 4 << QStringList{u"one"_qs, u"two"_qs};
    QTest::newRow("a word wider than the line") << QStringLiteral("ab /a/very/long/path cd") << 8
                                                << QStringList{u"ab"_qs, u"/a/very/"_qs, u"long/pat"_qs, u"h cd"_qs};
    // Chinese breaks between characters, by columns (two each), not before a comma or after an opening bracket.
    QTest::newRow("Chinese") << QStringLiteral("显示一个或多个布局的窗口数") << 10
                             << QStringList{u"显示一个或"_qs, u"多个布局的"_qs, u"窗口数"_qs};
    QTest::newRow("no comma at a line's start")
        << QStringLiteral("一二三四，五六") << 8 << QStringList{u"一二三"_qs, u"四，五六"_qs};
    QTest::newRow("no opening bracket at a line's end")
        << QStringLiteral("一二三（四五）") << 8 << QStringList{u"一二三"_qs, u"（四五）"_qs};
    QTest::newRow("mixed") << QStringLiteral("供 git 的 textconv 使用") << 12
                           << QStringList{u"供 git 的"_qs, u"textconv 使"_qs, u"用"_qs};
    QTest::newRow("empty") << QString() << 10 << QStringList{QString()};
}

void TestHelpText::paragraphs()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const QStringList wrapped = wrapParagraph(text, width);
    QCOMPARE(wrapped, lines);
    for (const QString& line : wrapped)
        QCOMPARE(terminalColumns(line), columns(line));
}

void TestHelpText::qtHelpLaidOut_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("optionText");
    QTest::addColumn<QString>("longName");

    const QString english = QStringLiteral(
        "Reads upgrade packages back and checks each one's length, content magic, device path, layout length, MD5, "
        "project code and window count; every file is checked and the first fault of each is named.");
    const QString chinese = QStringLiteral(
        "供 git 的 textconv 使用：不输出文件行（git 交来的是临时副本），不是布局的文件以十六进制字节显示而不是拒绝。"
        "像新建分屏对话框一样生成新布局，或按 JSON 描述生成，并写成 .split 文件。");
    QTest::newRow("English") << english << english << QStringLiteral("short");
    QTest::newRow("Chinese") << chinese << chinese << QStringLiteral("short");
    QTest::newRow("a name wider than the column")
        << english << chinese << QStringLiteral("a-very-long-option-name-indeed");
}

// Qt's own help of a parser with long descriptions: every line fits, the descriptions of both blocks start at
// one column, and no word is lost or split by a space that was not there.
void TestHelpText::qtHelpLaidOut()
{
    QFETCH(QString, description);
    QFETCH(QString, optionText);
    QFETCH(QString, longName);
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addOption(QCommandLineOption(QStringLiteral("json"), optionText));
    parser.addOption(QCommandLineOption(QStringList{u"o"_qs, u"output"_qs}, u"Write to FILE."_qs, u"FILE"_qs));
    parser.addOption(QCommandLineOption(longName, optionText));
    parser.addPositionalArgument(QStringLiteral("FILE"), optionText, QStringLiteral("FILE..."));
    const QString qtHelp = parser.helpText();
    const QString help = layOutHelpText(qtHelp);

    const QStringList lines = help.split(u'\n');
    QSet<int> descriptionColumns;
    bool inBlock = false;
    for (const QString& line : lines) {
        QVERIFY2(columns(line) <= kHelpColumns, qPrintable(line));
        if (line.endsWith(u':')) {
            inBlock = true;
            continue;
        }
        if (!inBlock || line.isEmpty())
            continue;
        if (line.startsWith(QStringLiteral("   "))) {
            descriptionColumns.insert(int(line.indexOf(QRegularExpression(QStringLiteral("\\S")))));
            continue;
        }
        const QRegularExpressionMatch entry =
            QRegularExpression(QStringLiteral("^(  \\S+(?: \\S+)* {2,})\\S")).match(line);
        if (entry.hasMatch())
            descriptionColumns.insert(columns(entry.captured(1)));
        else
            QCOMPARE(line.trimmed(), QStringLiteral("--") + longName); // a name alone on its line
    }
    QCOMPARE(descriptionColumns.size(), 1);
    if (longName.size() > 20)
        QVERIFY2(help.contains(QStringLiteral("\n  --") + longName + u'\n'), qPrintable(help));
    QCOMPARE(withoutSpaces(help), withoutSpaces(qtHelp));
    // What Qt broke at a space is apart again, and what it broke inside Chinese is whole: no line holds a space
    // between two Chinese characters that the texts do not hold.
    QVERIFY(!help.contains(QStringLiteral("MD5,project")));
    const QRegularExpression spaced(QStringLiteral("[\\x{2e80}-\\x{ffff}] [\\x{2e80}-\\x{ffff}]"));
    for (auto it = spaced.globalMatch(help); it.hasNext();) {
        const QString found = it.next().captured();
        QVERIFY2(description.contains(found) || optionText.contains(found), qPrintable(found));
    }
    if (description.contains(QStringLiteral("（git 交来的")))
        QVERIFY(help.contains(QStringLiteral("（git 交来的")));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the block headers are looked up in Qt's catalogue
    TestHelpText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helptext.moc"
