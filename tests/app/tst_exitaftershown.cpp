// TESSERA_EXIT_AFTER_SHOWN, what the start-up benchmark runs the editor with: set, the first drawn frame of the
// window prints the peak memory and ends the event loop; unset, nothing happens.
#include "app/shell/ExitAfterShown.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

using namespace tessera;

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs the event loop with `window` shown and the probe installed, standard output going to `outFile`. The loop
// ends by the probe (exit code 0) or, at the latest, after `waitMs` with exit code 7.
int runShown(CountingWidget& window, const QString& outFile, int waitMs, int* paintsAtEnd)
{
    std::fflush(stdout);
    const int saved = dup(1);
    const int file = open(QFile::encodeName(outFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, 1);
    close(file);
    window.show();
    ExitAfterShown::installIfAsked(window);
    QTimer latest;
    latest.setSingleShot(true);
    QObject::connect(&latest, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    latest.start(waitMs);
    const int code = QApplication::exec();
    *paintsAtEnd = window.paints;
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    return code;
}

} // namespace

class TestExitAfterShown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exitsOnceDrawnOnlyWhenAsked_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("set") << QByteArray("1") << 0;
        QTest::newRow("unset") << QByteArray() << 7;
    }

    void exitsOnceDrawnOnlyWhenAsked()
    {
        QFETCH(QByteArray, variable);
        QFETCH(int, exitCode);
        if (variable.isNull())
            qunsetenv("TESSERA_EXIT_AFTER_SHOWN");
        else
            qputenv("TESSERA_EXIT_AFTER_SHOWN", variable);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("stdout"));
        CountingWidget window;
        window.resize(300, 200);
        int paints = 0;
        // The unset case runs its whole wait; the set one ends long before it.
        const int code = runShown(window, out, exitCode == 0 ? 10000 : 500, &paints);
        qunsetenv("TESSERA_EXIT_AFTER_SHOWN");
        QCOMPARE(code, exitCode);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString printed = QString::fromUtf8(file.readAll());
        if (exitCode != 0) {
            QCOMPARE(printed, QString());
            QVERIFY(window.isVisible());
            return;
        }
        // Ended after the window drew itself, having said so once, with the peak memory of the process.
        QVERIFY(paints >= 1);
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("^shown peak-rss-kb=(\\d+) cpu-ms=(\\d+\\.\\d{3})\r?\n$")).match(printed);
        QVERIFY2(line.hasMatch(), qPrintable(printed));
        QVERIFY(line.captured(1).toLongLong() > 1000);
        QVERIFY(line.captured(2).toDouble() > 0);
    }
};

QTEST_MAIN(TestExitAfterShown)
#include "tst_exitaftershown.moc"
