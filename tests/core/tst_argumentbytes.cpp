// Command-line arguments that text cannot carry are found before they name another file.
#include "core/io/ArgumentBytes.h"
#include "support/PosixOnly.h"

#include <QTest>

#include <vector>

using namespace tessera;

// Checks the search for the first command-line argument that is not valid UTF-8. A data row holds
// a whole argument list, program name included, and the index expected back, or -1 when every
// argument decodes. The test turns the list into a C-style argv and compares the index returned.
class TestArgumentBytes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstUndecodable_data();
    void firstUndecodable();
};

void TestArgumentBytes::firstUndecodable_data()
{
    QTest::addColumn<QByteArrayList>("args");
    QTest::addColumn<int>("index");
    QTest::newRow("plain and Chinese") << QByteArrayList{"tessera-cli", "-o", "大厅.split"} << -1;
    QTest::newRow("a stray byte") << QByteArrayList{"tessera-cli", "-o", "hall\xff.split"} << 2;
    // C0 AF spells '/' in two bytes where one is enough, which UTF-8 forbids. The literal is split
    // because b is a hex digit and would otherwise join the \xaf escape.
    QTest::newRow("an overlong slash") << QByteArrayList{"tessera",
                                                         "a\xc0\xaf"
                                                         "b"}
                                       << 1;
    QTest::newRow("an encoded surrogate") << QByteArrayList{"tessera", "ok", "\xed\xa0\x80"} << 2;
    QTest::newRow("cut in the middle of a character") << QByteArrayList{"tessera", "\xe5\xa4"} << 1;
}

void TestArgumentBytes::firstUndecodable()
{
    TESSERA_POSIX_ONLY("Qt reads the arguments as UTF-16 text on Windows; the byte check serves POSIX systems");
    QFETCH(QByteArrayList, args);
    QFETCH(int, index);
    std::vector<const char*> argv;
    // The pointers borrow the bytes of args, which must outlive argv.
    for (const QByteArray& a : args)
        argv.push_back(a.constData());
    QCOMPARE(firstUndecodableArgument(int(argv.size()), argv.data()), index);
}

QTEST_APPLESS_MAIN(TestArgumentBytes)
#include "tst_argumentbytes.moc"
