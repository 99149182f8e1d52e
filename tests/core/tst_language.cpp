// The language the editor starts in, and the English catalogue built into the core.
#include "core/editor/StatusText.h"
#include "core/layout/LayoutBlock.h"
#include "core/text/Language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace tessera;

// Translators are installed for the whole application, so a test that installs one removes it
// again before the next slot runs.
class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void englishCatalogueIsBuiltIn();
    void statusNumbersReadTheSameInBothLanguages();
};

// A recognised stored value wins over the desktop. Otherwise the first desktop language decides:
// English in any regional form gives English, anything else or an empty list does not.
void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<bool>("english");
    QTest::newRow("C locale") << QString() << QStringList{QStringLiteral("C")} << false;
    QTest::newRow("no desktop language") << QString() << QStringList() << false;
    QTest::newRow("English desktop") << QString() << QStringList{QStringLiteral("en-US")} << true;
    QTest::newRow("English first") << QString() << QStringList{QStringLiteral("en"), QStringLiteral("zh-CN")} << true;
    QTest::newRow("Chinese first") << QString() << QStringList{QStringLiteral("zh-CN"), QStringLiteral("en")} << false;
    // English in second place does not count, even though the first language has no catalogue of
    // its own here.
    QTest::newRow("German desktop") << QString() << QStringList{QStringLiteral("de-DE"), QStringLiteral("en")} << false;
    QTest::newRow("stored English, Chinese desktop")
        << QStringLiteral("en") << QStringList{QStringLiteral("zh-CN")} << true;
    QTest::newRow("stored Chinese, English desktop")
        << QStringLiteral("zh_CN") << QStringList{QStringLiteral("en-US")} << false;
    QTest::newRow("unknown stored value follows the desktop")
        << QStringLiteral("fr") << QStringList{QStringLiteral("en-GB")} << true;
}

// A de-DE desktop alone does not lead to English, so when the last check gets English back it must
// come from the stored value.
void TestLanguage::choice()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(bool, english);
    const Language language = languageForSetting(setting, desktop);
    QCOMPARE(language == Language::English, english);
    // The stored value of a choice reads back as that choice on any desktop.
    QCOMPARE(languageForSetting(languageSettingValue(language), {QStringLiteral("de-DE")}), language);
}

void TestLanguage::englishCatalogueIsBuiltIn()
{
    // The source strings are Chinese already, so there is nothing to load and the result is null.
    QCOMPARE(loadProgramCatalogue(Language::Chinese), nullptr);
    // The caller owns the translator. Installing does not hand it over, so it has to stay alive
    // until it is removed.
    const std::unique_ptr<QTranslator> english = loadProgramCatalogue(Language::English);
    QVERIFY(english);
    QCOMPARE(noSelectionText(), QStringLiteral("选中窗口：无"));
    QCoreApplication::installTranslator(english.get());
    QCOMPARE(noSelectionText(), QStringLiteral("Selected: none"));
    QCoreApplication::removeTranslator(english.get());
    // The source text returns once the translator is gone, which shows that the text is looked up
    // on each call and not kept from the first.
    QCOMPARE(noSelectionText(), QStringLiteral("选中窗口：无"));
}

// The same record is described in both languages and the numbers are compared, so a translation
// cannot drop, reorder or reformat a value. The record mixes relative and absolute entries, a
// negative position and a fraction above 1.
void TestLanguage::statusNumbersReadTheSameInBothLanguages()
{
    LayoutBlock block;
    block.setCount(3);
    // Records count from 0 but the text counts from 1, so record 2 is shown as Window 3.
    WindowRecordView rec = block.record(2);
    rec.setCorner(3);
    rec.setZOrder(7);
    rec.entry(Axis::X).setMode(1);
    rec.entry(Axis::X).setFraction(0.123456);
    rec.entry(Axis::Y).setMode(0);
    rec.entry(Axis::Y).setPixels(-1234);
    rec.entry(Axis::W).setMode(1);
    rec.entry(Axis::W).setFraction(1.5);
    rec.entry(Axis::H).setMode(0);
    rec.entry(Axis::H).setPixels(1080);

    const QString chinese = windowInfoText(block, 2);
    const std::unique_ptr<QTranslator> english = loadProgramCatalogue(Language::English);
    QVERIFY(english);
    QCoreApplication::installTranslator(english.get());
    const QString translated = windowInfoText(block, 2);
    // Removed before the checks, because a failing QCOMPARE returns at once and would skip this
    // line.
    QCoreApplication::removeTranslator(english.get());

    QCOMPARE(translated,
             QStringLiteral("Selected: Window 3, Z order: 7, Reference corner: Bottom right, "
                            "X: 12.35% [relative], Y: -1234 [absolute], Width: 150.00% [relative], "
                            "Height: 1080 [absolute]"));
    // Takes an optional minus sign, decimals and a percent sign. The English text yields 3, 7,
    // 12.35%, -1234, 150.00% and 1080, in that order.
    const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?%?"));
    QStringList chineseNumbers, englishNumbers;
    for (const auto& m : number.globalMatch(chinese))
        chineseNumbers << m.captured();
    for (const auto& m : number.globalMatch(translated))
        englishNumbers << m.captured();
    QCOMPARE(englishNumbers, chineseNumbers);
}

// A core application object is needed here, since installTranslator works on it.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
