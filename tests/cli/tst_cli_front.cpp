// What tessera-cli says about itself: help for one command, its version, and binary output kept off a terminal.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <stdlib.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run cli(const QStringList& args, const std::function<void()>& inChild = {})
{
    QProcess p;
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.start(qEnvironmentVariable("TESSERA_CLI"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// In the child: standard output becomes a new pseudo-terminal, as when the command is typed at a shell.
void StandardOutputToTerminal()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        _exit(97);
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0 || dup2(slave, STDOUT_FILENO) < 0)
        _exit(97);
}

} // namespace

class TestCliFront : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const Run r = cli(
            {QStringLiteral("new"), QStringLiteral("--windows"), QStringLiteral("4"), QStringLiteral("-o"), layout()});
        QCOMPARE(r.exitCode, 0);
    }

    // "help COMMAND" is that command's own help, not the overview.
    void helpNamesOneCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* c : {"new", "info", "diff", "publish", "verify", "render", "check", "sheet"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void helpNamesOneCommand()
    {
        QFETCH(QString, command);
        const Run help = cli({QStringLiteral("help"), command});
        const Run own = cli({command, QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.out, own.out);
        QVERIFY2(help.out.contains(QStringLiteral("tessera-cli ") + command), qPrintable(help.out));
        QVERIFY(!help.out.contains(QStringLiteral("Commands:")));
    }

    void helpRefusesAnUnknownCommand()
    {
        const Run r = cli({QStringLiteral("help"), QStringLiteral("frobnicate")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(QStringLiteral("unknown command 'frobnicate'")), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(cli({QStringLiteral("help")}).out, cli({QStringLiteral("--help")}).out);
    }

    // As GNU programs: "program (package) version" first, the copyright after it; -v says the same.
    void versionIsGnuStyle()
    {
        const Run r = cli({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split(u'\n');
        QVERIFY(lines.size() >= 2);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^tessera-cli \\(Tessera\\) \\d+(\\.\\d+)+$")).match(lines[0]).hasMatch(),
            qPrintable(lines[0]));
        QVERIFY(lines[1].startsWith(QStringLiteral("Copyright (C) ")));
        QCOMPARE(cli({QStringLiteral("-v")}).out, r.out);
    }

    // Binary data for a terminal is refused before anything is done; text for one, and binary for a pipe, are not.
    void binaryIsKeptOffATerminal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("refused");
        QTest::newRow("publish -o -") << QStringList{QStringLiteral("publish"), QStringLiteral("@"),
                                                     QStringLiteral("-o"), QStringLiteral("-")}
                                      << true;
        QTest::newRow("render -o -") << QStringList{QStringLiteral("render"), QStringLiteral("@"), QStringLiteral("-o"),
                                                    QStringLiteral("-")}
                                     << true;
        QTest::newRow("sheet -o - as PDF")
            << QStringList{QStringLiteral("sheet"), QStringLiteral("@"), QStringLiteral("-o"), QStringLiteral("-")}
            << true;
        QTest::newRow("sheet -o - as PNG")
            << QStringList{QStringLiteral("sheet"), QStringLiteral("@"),        QStringLiteral("-o"),
                           QStringLiteral("-"),     QStringLiteral("--format"), QStringLiteral("png")}
            << true;
        QTest::newRow("info, text") << QStringList{QStringLiteral("info"), QStringLiteral("@")} << false;
    }
    void binaryIsKeptOffATerminal()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, refused);
        args.replaceInStrings(QStringLiteral("@"), layout());
        const Run r = cli(args, StandardOutputToTerminal);
        if (refused) {
            QCOMPARE(r.exitCode, 2);
            QVERIFY2(r.err.contains(QStringLiteral("not writing binary data to a terminal")), qPrintable(r.err));
        } else {
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        }
        if (args.front() == u"publish") {
            // The same command to a pipe writes the package.
            const Run piped = cli(args);
            QCOMPARE(piped.exitCode, 0);
            QVERIFY(!piped.out.isEmpty());
        }
    }

private:
    QString layout() const { return m_dir.filePath(QStringLiteral("four.split")); }
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCliFront)
#include "tst_cli_front.moc"
