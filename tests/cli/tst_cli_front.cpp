// What tessera-cli says about itself: help for one command, its version, and binary output kept off a terminal.
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// In the child: standard output becomes a new pseudo-terminal, as when the command is typed at a shell.
void standardOutputToTerminal()
{
    // The master end is neither closed here nor marked close-on-exec, so it lives on with the
    // child. Once the last master descriptor is gone, writes to the slave fail with EIO and the
    // child would no longer have a working terminal. O_NOCTTY keeps either end from becoming the
    // controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave can't be opened before grantpt and unlockpt have succeeded. _exit skips the exit
    // handlers and stdio buffers inherited from the parent, and 97 matches neither 0 nor 2, so a
    // failed setup fails the test's exit code comparison.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        _exit(97);
    // Only descriptor 1 is moved to the terminal. Standard error stays as it was, which lets the
    // test still read the refusal message.
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0 || dup2(slave, STDOUT_FILENO) < 0)
        _exit(97);
}

} // namespace
#endif

using namespace tessera::test;

class TestCliFront : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check in initTestCase makes Qt Test skip every test function, so none runs
        // without the layout.
        QVERIFY(m_dir.isValid());
        const CliRun r = runCli(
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
        const CliRun help = runCli({QStringLiteral("help"), command});
        const CliRun own = runCli({command, QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.outText(), own.outText());
        QVERIFY2(help.outText().contains(QStringLiteral("tessera-cli ") + command), qPrintable(help.outText()));
        // The "Commands:" heading belongs to the overview. Without this check, both calls could
        // print the overview and still be equal.
        QVERIFY(!help.outText().contains(QStringLiteral("Commands:")));
    }

    void helpRefusesAnUnknownCommand()
    {
        const CliRun r = runCli({QStringLiteral("help"), QStringLiteral("frobnicate")});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.errText().contains(QStringLiteral("unknown command 'frobnicate'")), qPrintable(r.errText()));
        QVERIFY(r.outText().isEmpty());
        // With no command named, help falls back to the overview, the same text as --help.
        QCOMPARE(runCli({QStringLiteral("help")}).outText(), runCli({QStringLiteral("--help")}).outText());
    }

    // As GNU programs: "program (package) version" first, the copyright after it; -v says the same.
    void versionIsGnuStyle()
    {
        const CliRun r = runCli({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.outText().split(u'\n');
        QVERIFY(lines.size() >= 2);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^tessera-cli \\(Tessera\\) \\d+(\\.\\d+)+$")).match(lines[0]).hasMatch(),
            qPrintable(lines[0]));
        QVERIFY(lines[1].startsWith(QStringLiteral("Copyright (C) ")));
        // Run from the build folder it names the build's own statement, the file the package installs.
        const QRegularExpressionMatch terms =
            QRegularExpression(QStringLiteral("the terms of use are in (.*)\\.$")).match(lines[2]);
        QVERIFY2(terms.hasMatch(), qPrintable(lines[2]));
        QVERIFY2(readAll(terms.captured(1)).startsWith("Format: https://www.debian.org/doc/packaging-manuals/"),
                 qPrintable(terms.captured(1)));
        QCOMPARE(runCli({QStringLiteral("-v")}).outText(), r.outText());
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
#if defined(Q_OS_WIN)
        Q_UNUSED(refused);
        TESSERA_POSIX_ONLY("a console cannot be given to a child as its standard output from here on Windows");
#else
        const CliRun r = runCli(args, {.child = standardOutputToTerminal});
        if (refused) {
            QCOMPARE(r.exitCode, 2);
            QVERIFY2(r.errText().contains(QStringLiteral("not writing binary data to a terminal")),
                     qPrintable(r.errText()));
        } else {
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(r.errText().isEmpty(), qPrintable(r.errText()));
        }
        if (args.front() == u"publish") {
            // The same command to a pipe writes the package.
            const CliRun piped = runCli(args);
            QCOMPARE(piped.exitCode, 0);
            QVERIFY(!piped.outText().isEmpty());
        }
#endif
    }

private:
    QString layout() const { return m_dir.filePath(QStringLiteral("four.split")); }
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCliFront)
#include "tst_cli_front.moc"
