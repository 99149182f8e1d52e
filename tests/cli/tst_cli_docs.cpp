#include "core/layout/LayoutBlock.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "support/CliRun.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using tessera::test::CliRun;
using tessera::test::readAll;

namespace {

// The keys of the first object at each depth of a JSON text (1 the outermost), in the order they are written.
// "{...}", as the docs abbreviate an object, is an object without keys.
QMap<int, QStringList> keysByDepth(const QString& text)
{
    QMap<int, QStringList> keys;
    QMap<int, bool> done;
    int depth = 0;
    static const QRegularExpression token(QStringLiteral("\\{\\.\\.\\.\\}|[{}]|\"([^\"\\\\]*)\"\\s*:"));
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured() == u"{")
            ++depth;
        else if (m.captured() == u"}") {
            if (!keys.value(depth).isEmpty())
                done[depth] = true;
            --depth;
        } else if (m.captured().startsWith(u'"') && !done.value(depth))
            keys[depth] << m.captured(1);
    }
    return keys;
}

} // namespace

// The reference pages show what the program prints.
class TestCliDocs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jsonPageShowsTheKeysInTheOrderPrinted();
};

void TestCliDocs::jsonPageShowsTheKeysInTheOrderPrinted()
{
    QTemporaryDir dir;
    const QString layout = dir.filePath(QStringLiteral("two.split"));
    LayoutBlock block;
    fillNewLayout(block, {QStringLiteral("大厅"), 2, true});
    QVERIFY(tessera::test::writeAll(layout, splitFileBytes(block)));
    const CliRun run = tessera::test::runCli({QStringLiteral("info"), QStringLiteral("--json"), layout});
    QCOMPARE(run.exitCode, 0);

    const QString page =
        QString::fromUtf8(readAll(qEnvironmentVariable("TESSERA_TEST_DATA") + QStringLiteral("/../../docs/json.md")));
    const qsizetype start = page.indexOf(QStringLiteral("```json\n"));
    QVERIFY(start >= 0);
    const QString example = page.mid(start, page.indexOf(QStringLiteral("```\n"), start + 8) - start);

    const QMap<int, QStringList> printed = keysByDepth(run.outText());
    const QMap<int, QStringList> shown = keysByDepth(example);
    QCOMPARE(printed.keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(shown.value(1), printed.value(1)); // the layout
    QCOMPARE(shown.value(2), printed.value(2)); // a window
    QCOMPARE(shown.value(3), printed.value(3)); // an entry
}

QTEST_GUILESS_MAIN(TestCliDocs)
#include "tst_cli_docs.moc"
