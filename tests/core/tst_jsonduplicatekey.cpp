#include "core/text/JsonDuplicateKey.h"

#include <QJsonDocument>
#include <QtTest>

using namespace tessera;

class TestJsonDuplicateKey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finds_data();
    void finds();
    void cutTextIsNotReadPastItsEnd();
};

void TestJsonDuplicateKey::finds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");

    QTest::newRow("top level") << QByteArray(R"({"x":0,"x":500})") << true << "x"
                               << "x";
    QTest::newRow("none") << QByteArray(R"({"a":1,"b":2})") << false << QString() << QString();
    // A key may stand once in each object: nested objects and the elements of an array are objects of their own.
    QTest::newRow("same key in other objects")
        << QByteArray(R"({"a":{"a":{"a":1}},"l":[{"a":1},{"a":1}],"b":[[{"a":0}],{"a":0}]})") << false << QString()
        << QString();
    QTest::newRow("in an array element") << QByteArray(R"({"windows":[{"x":1},{"x":1,"y":2,"x":3}]})") << true
                                         << "windows[1].x"
                                         << "x";
    QTest::newRow("after a nested object closes") << QByteArray(R"({"o":{"k":1},"k":2,"o":[3]})") << true << "o"
                                                  << "o";
    QTest::newRow("after an array closes") << QByteArray(R"({"a":[1,2,{"b":1}],"c":{"d":1,"d":2}})") << true << "c.d"
                                           << "d";
    QTest::newRow("deep in arrays") << QByteArray(R"([0,[1,2,[{"q":[],"q":{}}]]])") << true << "[1][2][0].q"
                                    << "q";
    // Keys compare as JSON reads them.
    QTest::newRow("escaped the same") << QByteArray(R"({"x":1,"\u0078":2})") << true << "x"
                                      << "x";
    QTest::newRow("surrogate pair and UTF-8") << QByteArray(R"({"\ud83d\ude00":1,"😀":2})") << true << "😀"
                                              << "😀";
    QTest::newRow("escaped quote in a key") << QByteArray(R"({"a\"b":1,"a\u0022b":2})") << true << "a\"b"
                                            << "a\"b";
    QTest::newRow("case differs") << QByteArray(R"({"X":1,"x":2})") << false << QString() << QString();
    QTest::newRow("empty key") << QByteArray(R"({"":1,"":2})") << true << "\"\""
                               << "";
    // Text in values is no key, whatever it looks like.
    QTest::newRow("keys inside string values")
        << QByteArray(R"({"a":"\",\"a\":1,{","b":"a","c":"x\\","d":["a","a"]})") << false << QString() << QString();
    QTest::newRow("value text equal to a key") << QByteArray(R"({"a":"a","b":"a"})") << false << QString() << QString();
    QTest::newRow("white space everywhere") << QByteArray(" {\n \"k\" :\t1 ,\r\n \"k\" : 2 } ") << true << "k"
                                            << "k";
}

void TestJsonDuplicateKey::finds()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, found);
    QFETCH(QString, path);
    QFETCH(QString, key);
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError); // every row is JSON the reader takes
    const auto duplicate = findDuplicateJsonKey(json);
    QCOMPARE(duplicate.has_value(), found);
    if (found) {
        QCOMPARE(duplicate->path, path);
        QCOMPARE(duplicate->key, key);
    }
}

// Each prefix of a text is scanned within its bounds (the sanitizer build sees any read past them) and gives no
// finding where the text has none.
void TestJsonDuplicateKey::cutTextIsNotReadPastItsEnd()
{
    const QByteArray json = R"({"a":"x\"y\\","b":"\u00e9\ud83d","c":[{"d":1}],"e":{"f":"g"}})";
    for (qsizetype n = 0; n <= json.size(); ++n) {
        const QByteArray cut = json.left(n); // its own buffer, exactly n bytes long
        QVERIFY2(!findDuplicateJsonKey(QByteArrayView(cut.constData(), n)), cut.constData());
    }
    const QByteArray cutDuplicate = R"({"a":1,"a":)";
    QCOMPARE(findDuplicateJsonKey(cutDuplicate)->path, QStringLiteral("a"));
}

QTEST_APPLESS_MAIN(TestJsonDuplicateKey)
#include "tst_jsonduplicatekey.moc"
