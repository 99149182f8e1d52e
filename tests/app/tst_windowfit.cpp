// The main window on screens smaller than its intended size: it fits the available area, centred, with its title
// bar and menus on the screen. Runs on an offscreen screen of 1366 × 768.
#include "app/shell/CMainFrame.h"
#include "app/shell/WindowFit.h"
#include "app/support/AppFixture.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

// The table feeds rectangles straight into WindowFit, so it needs no real screens of those sizes.
// The last slot checks the shown frame, and it holds only on the screen that main() configures.
class TestWindowFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitsTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QPoint>("topLeft");
        // The free space is halved and rounded down: (1920 - 1460) / 2 = 230, and (1040 - 915) / 2
        // = 62.5 gives 62.
        QTest::newRow("1920 x 1040: as intended")
            << QRect(0, 0, 1920, 1040) << QSize(1460, 915) << QSize(980, 645) << QPoint(230, 62);
        QTest::newRow("1366 x 728") << QRect(0, 0, 1366, 728) << QSize(1366, 728) << QSize(980, 645) << QPoint(0, 0);
        QTest::newRow("200 % on 2560 x 1440")
            << QRect(0, 0, 1280, 696) << QSize(1280, 696) << QSize(980, 645) << QPoint(0, 0);
        // Even the usual minimum of 980 x 645 is too large here, so it shrinks to the area as
        // well. The y of 32 keeps the title bar below the panel.
        QTest::newRow("tiny, panel on top")
            << QRect(0, 32, 800, 568) << QSize(800, 568) << QSize(800, 568) << QPoint(0, 32);
        // Centring counts from the area's own left edge: 1920 + (1600 - 1460) / 2 = 1990. The
        // height is cut from 915 to 900, which leaves no vertical offset.
        QTest::newRow("second screen") << QRect(1920, 0, 1600, 900) << QSize(1460, 900) << QSize(980, 645)
                                       << QPoint(1990, 0);
    }

    void fitsTheAvailableArea()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, outer);
        QFETCH(QSize, minimum);
        QFETCH(QPoint, topLeft);
        const WindowFit fit = WindowFit::forScreen(CMainFrame::kInitialSize, CMainFrame::kMinimumSize, available);
        QCOMPARE(fit.outer, outer);
        QCOMPARE(fit.minimumOuter, minimum);
        QCOMPARE(fit.outerGeometry.topLeft(), topLeft);
        QVERIFY(available.contains(fit.outerGeometry));
    }

    void mainWindowFitsA1366x768Screen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The offscreen screen reserves no space for a panel, so the available area is the full
        // 768 high.
        QCOMPARE(available.size(), QSize(1366, 768));
        AppFixture f;
        QVERIFY(f.started);
        QVERIFY(QTest::qWaitForWindowExposed(&f.frame()));
        const QRect outer = f.frame().frameGeometry();
        QVERIFY2(
            available.contains(outer),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
        // Both intended dimensions exceed this screen, so the frame must fill it exactly, not
        // merely lie inside it.
        QCOMPARE(outer.size(), QSize(1366, 768));
        QVERIFY(f.frame().minimumSize().height() <= 768);
        QVERIFY(f.frame().geometry().top() >= 0); // the menu bar is on the screen
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    {
        // The file must be closed, and so flushed, by the end of this block, before QApplication
        // reads it.
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    QString configPath = config;
#if defined(Q_OS_WIN)
    // A colon ends the platform's argument: the path from the drive's root, on the working folder's drive.
    if (configPath.size() > 2 && configPath.at(1) == u':')
        configPath = configPath.mid(2);
#endif
    // Qt chooses its platform plugin while QApplication is constructed, so a later change of this
    // variable would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configPath));
    (void)privateHome();
    QApplication app(argc, argv);
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfit.moc"
