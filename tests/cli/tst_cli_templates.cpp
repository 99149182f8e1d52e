/*
 * Tests how the command-line program lists layout templates and makes new layouts from them. The
 * setup points the program's data folder into a temporary folder and fills it with two usable
 * templates and two damaged ones, keeping the bytes of the usable ones for later comparison. The
 * tests then read the list as text and as JSON, create files from templates, and check the
 * refusals. The last test uses a home folder of its own, because its odd entries would upset the
 * exact list expected from the shared one.
 */
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutName.h"
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "support/CliRun.h"
#include "support/PosixOnly.h"
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tessera;
using tessera::test::CliRun;
using tessera::test::readAll;

namespace {

// QVERIFY leaves just this helper on failure: the test is marked as failed, but the caller runs
// on. The using lines above leave out the function of the same name in tessera::test, so plain
// calls reach this one.
void writeAll(const QString& path, const QByteArray& bytes) { QVERIFY(tessera::test::writeAll(path, bytes)); }

// The bytes of a .split image with the 144 name bytes blanked.
QByteArray withoutName(QByteArray bytes)
{
    // The name is spread over the records, a few bytes in each, starting 4 bytes into the record.
    // Records beyond the end of a short file are skipped, so the size stays as it was and can
    // still be compared.
    for (int i = 0; i < kMaxWindows; ++i)
        for (int k = 0; k < kNameBytesPerRecord; ++k)
            if (LayoutBlock::recordOffset(i) + 4 + k < bytes.size())
                bytes[LayoutBlock::recordOffset(i) + 4 + k] = 0;
    return bytes;
}

} // namespace

// The slots run in declaration order after initTestCase(), which fills the folder and the members.
// The later tests read the templates and leave them alone, since the listing test expects an exact
// set of names.
class TestCliTemplates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsUsableAndDamagedTemplates();
    void newFromTemplateIsTheTemplateApartFromTheName_data();
    void newFromTemplateIsTheTemplateApartFromTheName();
    void failures_data();
    void failures();
    void oddEntriesListedOneLineEach();

private:
    CliRun runCli(const QStringList& args) const;
    // Usable once initTestCase() has set m_folder; before that the path would start at the root.
    QString templatePath(const QString& name) const { return m_folder + u'/' + name + QStringLiteral(".split"); }

    QTemporaryDir m_dir;
    QString m_folder;
    // The exact bytes of the two usable templates, 20 windows and 4 windows. Files made from them
    // are compared with these.
    QByteArray m_big;
    QByteArray m_small;
};

// Hides the function of the same name in tessera::test, so the call inside must be qualified or it
// would call itself. English is forced because the tests compare message texts, and both variables
// point into the temporary folder so that the user's own templates are neither read nor changed.
CliRun TestCliTemplates::runCli(const QStringList& args) const
{
    return tessera::test::runCli(
        QStringList{QStringLiteral("--lang"), QStringLiteral("en")} + args,
        {.environment = {u"HOME="_qs + m_dir.path(), u"XDG_DATA_HOME="_qs + m_dir.filePath(QStringLiteral("data"))}});
}

void TestCliTemplates::initTestCase()
{
    // Checked first, so that a missing setting gives this message and not a row of failed runs.
    QVERIFY2(!qgetenv("TESSERA_CLI").isEmpty(), "TESSERA_CLI must name the tessera-cli binary");
#if defined(Q_OS_WIN)
    // A skip in initTestCase() skips the whole class, so no test runs against a folder that was
    // not set up.
    QSKIP("the templates folder follows XDG_DATA_HOME on Linux only; on Windows it is under the user's AppData, which "
          "a test cannot move");
#endif
    QVERIFY(m_dir.isValid());
    QCOMPARE(runCli({QStringLiteral("templates")}).exitCode, 0); // no folder yet: an empty list

    // The place the program derives from XDG_DATA_HOME: the "data" folder set in runCli(), then
    // Tessera/templates. It is made after the run above, which needs it to be absent.
    m_folder = m_dir.filePath(QStringLiteral("data/Tessera/templates"));
    QVERIFY(QDir().mkpath(m_folder));
    // A 20-window layout (a whole 2600-byte file) with bytes the program does not interpret, and a 4-window one.
    LayoutBlock big;
    fillNewLayout(big, {QStringLiteral("演播室"), 20, false});
    // These values must come through unchanged when a file is made from the template. Record 35
    // lies beyond the 20 windows in use, so a copy that went window by window would lose its byte.
    big.setReservedWord(0x12345678u);
    big.record(3).setAspectMode(2);
    big.record(35).mutableBytes()[70] = 0x5A;
    m_big = splitFileBytes(big);
    QCOMPARE(m_big.size(), kLayoutBlockSize);
    LayoutBlock small;
    fillNewLayout(small, {QStringLiteral("四"), 4, true});
    m_small = splitFileBytes(small);
    writeAll(templatePath(QStringLiteral("演播室二十")), m_big);
    writeAll(templatePath(QStringLiteral("four")), m_small);
    // Two kinds of damage with different messages: 100 bytes end inside the header, and the other
    // file has no bytes at all.
    writeAll(templatePath(QStringLiteral("cut")), m_small.left(100));
    writeAll(templatePath(QStringLiteral("empty")), {});
}

void TestCliTemplates::listsUsableAndDamagedTemplates()
{
    const CliRun json = runCli({QStringLiteral("templates"), QStringLiteral("--json")});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(json.out).object();
    // Both sides are resolved first, because the temporary folder may be reached through a
    // symbolic link and the plain strings could then differ.
    QCOMPARE(QDir(root[u"folder"].toString()).canonicalPath(), QDir(m_folder).canonicalPath());
    QStringList seen;
    for (const QJsonValue v : root[u"templates"].toArray()) {
        const QJsonObject o = v.toObject();
        const QString name = o[u"name"].toString();
        seen << name;
        const bool usable = name == u"four" || name == u"演播室二十";
        QCOMPARE(o[u"usable"].toBool(), usable);
        // The two keys exclude each other: a usable template has "windows" and no "problem", a
        // damaged one has "problem" and no "windows".
        if (usable) {
            QCOMPARE(o[u"windows"].toInt(), name == u"four" ? 4 : 20);
            QVERIFY(!o.contains(u"problem"));
        } else {
            QVERIFY(!o[u"problem"].toString().isEmpty());
            QVERIFY(!o.contains(u"windows"));
        }
    }
    // Sorted because the test does not depend on the order of the listing. The comparison still
    // catches a missing, extra or repeated entry.
    seen.sort();
    QCOMPARE(seen,
             (QStringList{QStringLiteral("cut"), QStringLiteral("empty"), QStringLiteral("four"),
                          QStringLiteral("演播室二十")}));

    const CliRun text = runCli({QStringLiteral("templates")});
    QCOMPARE(text.exitCode, 0);
    // One line per template, name and state separated by a tab. Damaged files are listed with
    // their reason, and the exit code stays 0.
    QVERIFY(text.out.contains("four\twindows: 4\n"));
    QVERIFY(text.out.contains("empty\tunusable: the file is empty\n"));
    QVERIFY(text.out.contains("cut\tunusable: the file ends inside"));
}

void TestCliTemplates::newFromTemplateIsTheTemplateApartFromTheName_data()
{
    QTest::addColumn<QString>("source"); // a template name, or a file when it holds a "/"
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("big");
    QTest::newRow("by name, 20 windows") << QStringLiteral("演播室二十") << QStringLiteral("新名称") << true;
    QTest::newRow("by name, no name") << QStringLiteral("four") << QString() << false;
    // FILE is a placeholder that the test replaces with the path of the 20-window template, so
    // this row takes the same template by path that the first row takes by name.
    QTest::newRow("by file") << QStringLiteral("FILE") << QStringLiteral("x") << true;
}

void TestCliTemplates::newFromTemplateIsTheTemplateApartFromTheName()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(bool, big);
    if (source == u"FILE")
        source = templatePath(QStringLiteral("演播室二十"));
    // The rows share this output file, so from the second row on it already exists and --force is
    // needed.
    const QString out = m_dir.filePath(QStringLiteral("made.split"));
    const CliRun r = runCli({QStringLiteral("new"), QStringLiteral("--template"), source, QStringLiteral("--name"),
                             name, QStringLiteral("-o"), out, QStringLiteral("--force")});
    QCOMPARE(r.exitCode, 0);
    const QByteArray made = readAll(out);
    const QByteArray& original = big ? m_big : m_small;
    QCOMPARE(made.size(), original.size());
    // With the name blanked on both sides, the remaining bytes must be equal, including the
    // reserved word and the byte in record 35 that initTestCase() set.
    QCOMPARE(withoutName(made), withoutName(original));
    LayoutBlock loaded;
    QCOMPARE(loadSplitBytes(made, loaded), SplitLoadError::None);
    // The name must be the one given, not the template's: in the second row, the name stored in
    // the 4-window template must be gone.
    QCOMPARE(readLayoutName(loaded), name);
}

// The rows leave out the command "new", which failures() puts in front. Code 2 marks options that
// exclude each other; a template that cannot be used and a name of 21 characters, one over the
// limit, give 1.
void TestCliTemplates::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("-o");
    const QString file = QStringLiteral("never.split");
    QTest::newRow("no such template") << QStringList{QStringLiteral("--template"), QStringLiteral("nope"), out, file}
                                      << 1 << QStringLiteral("there is no template named 'nope'");
    QTest::newRow("damaged template") << QStringList{QStringLiteral("--template"), QStringLiteral("cut"), out, file}
                                      << 1 << QStringLiteral("ends inside the header");
    // The "/" makes the value a file path, so the error is about reading a file and not about an
    // unknown template name.
    QTest::newRow("missing file") << QStringList{QStringLiteral("--template"), QStringLiteral("./none.split"), out,
                                                 file}
                                  << 1 << QStringLiteral("cannot read the file");
    QTest::newRow("with --windows") << QStringList{QStringLiteral("--template"),
                                                   QStringLiteral("four"),
                                                   QStringLiteral("--windows"),
                                                   QStringLiteral("3"),
                                                   out,
                                                   file}
                                    << 2 << QStringLiteral("--template does not go with");
    QTest::newRow("name too long") << QStringList{QStringLiteral("--template"),
                                                  QStringLiteral("four"),
                                                  QStringLiteral("--name"),
                                                  QString(21, u'n'),
                                                  out,
                                                  file}
                                   << 1 << QStringLiteral("at most 20");
}

void TestCliTemplates::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The rows carry a bare file name; it becomes a path in the temporary folder here, so that a
    // run that wrote it by mistake would not leave it in the working directory.
    for (QString& a : args)
        if (a == u"never.split")
            a = m_dir.filePath(a);
    const CliRun r = runCli(QStringList{QStringLiteral("new")} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    // The output must not exist after a failure, not even as an empty file.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.split"))));
}

// Every entry of the folder is one line of the list, whatever its name holds and whatever kind of entry it is.
void TestCliTemplates::oddEntriesListedOneLineEach()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/Tessera/templates"));
    QVERIFY(QDir().mkpath(folder));
    // The name holds a terminal escape sequence, a line break, a tab and a right-to-left override.
    // Printed raw, its second line would look like a template "fake" with 9 windows, while the
    // file really holds 4.
    const QString forged = QString::fromUtf16(u"x\x1b[2J\nfake\twindows: 9\u202e");
    writeAll(folder + u'/' + forged + QStringLiteral(".split"), m_small);
    QVERIFY(QDir().mkdir(folder + QStringLiteral("/folder.split")));
    TESSERA_POSIX_ONLY("Windows has no FIFOs made by path");
    // makeNode() returns an empty text on success and the reason otherwise, so a failure shows up
    // in the comparison. Opening a pipe for reading waits for a writer, and none comes here: a
    // program that opened each entry would hang until the time limit below.
    QCOMPARE(tessera::test::makeNode(tessera::test::NodeKind::Fifo, folder + QStringLiteral("/pipe.split")), QString());

    const CliRun run = tessera::test::runCli(
        {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("templates")},
        {.environment = {u"HOME="_qs + home.path(), u"XDG_DATA_HOME="_qs + home.filePath(QStringLiteral("data"))},
         .timeoutMs = 20000});
    QCOMPARE(run.exitCode, 0);
    // An unescaped line break in the name would give a fourth line and fail the comparison.
    // Dropping empty parts removes the one after the last line end.
    QStringList lines = run.outText().split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    QCOMPARE(lines,
             (QStringList{QStringLiteral("folder\tunusable: not a regular file (a folder, a pipe or a device)"),
                          QStringLiteral("pipe\tunusable: not a regular file (a folder, a pipe or a device)"),
                          QStringLiteral("x\\x1b[2J\\nfake\\twindows: 9\\u202e\twindows: 4")}));

    // JSON carries the name as it is.
    const CliRun json = tessera::test::runCli(
        {QStringLiteral("templates"), QStringLiteral("--json")},
        {.environment = {u"HOME="_qs + home.path(), u"XDG_DATA_HOME="_qs + home.filePath(QStringLiteral("data"))},
         .timeoutMs = 20000});
    QCOMPARE(json.exitCode, 0);
    QStringList names;
    for (const QJsonValue v : QJsonDocument::fromJson(json.out)[u"templates"].toArray())
        names << v[u"name"].toString();
    // The forged name must come back with its control characters intact, since JSON escapes them
    // itself and a reader needs the real name to find the file.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("folder"), QStringLiteral("pipe"), forged}));
}

QTEST_GUILESS_MAIN(TestCliTemplates)
#include "tst_cli_templates.moc"
