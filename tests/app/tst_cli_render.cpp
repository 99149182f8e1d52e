// tessera-cli render: the headless image of a layout, read back as pixels.
#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;

namespace {

int runCli(const QStringList& args)
{
    QProcess p;
    p.start(QString::fromLocal8Bit(qgetenv("TESSERA_CLI")), args);
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

const QColor kFill(56, 71, 94);
const QColor kOutline(128, 128, 128);

bool isLabelRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }

// Red label pixels inside a rectangle.
int redPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isLabelRed(img.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

class TestCliRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsTheLayout();
    void refusals_data();
    void refusals();

private:
    QTemporaryDir m_dir;
};

void TestCliRender::drawsTheLayout()
{
    // Four quarters on a 400 × 200 canvas: windows of 200 × 100.
    LayoutBlock block;
    QVERIFY(FillNewLayout(block, {QString(), 4, true}));
    const QString split = m_dir.filePath(QStringLiteral("four.split"));
    const QString png = m_dir.filePath(QStringLiteral("four.png"));
    QVERIFY(SaveSplitFile(split, block).ok());
    QCOMPARE(runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png, QStringLiteral("--size"),
                     QStringLiteral("400x200")}),
             0);

    const QImage img(png);
    QCOMPARE(img.size(), QSize(400, 200));
    // Fill away from the edges and the labels.
    QCOMPARE(img.pixelColor(20, 80), kFill);
    QCOMPARE(img.pixelColor(380, 180), kFill);
    // The shared edge of windows 1 and 2, and of windows 1 and 3, is outlined.
    QCOMPARE(img.pixelColor(200, 50), kOutline);
    QCOMPARE(img.pixelColor(100, 100), kOutline);
    // Each window carries its red label around its centre, none elsewhere.
    for (const QRect& window : {QRect(0, 0, 200, 100), QRect(200, 0, 200, 100), QRect(0, 100, 200, 100),
                                QRect(200, 100, 200, 100)}) {
        const QRect centre(window.center() - QPoint(40, 20), QSize(80, 40));
        QVERIFY2(redPixels(img, centre) > 20, qPrintable(QStringLiteral("no label near (%1, %2)")
                                                              .arg(window.center().x())
                                                              .arg(window.center().y())));
    }
    QCOMPARE(redPixels(img, QRect(0, 0, 50, 30)), 0);
}

void TestCliRender::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    const QString out = m_dir.filePath(QStringLiteral("x.png"));
    QTest::newRow("size zero") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("four.split")),
                                              QStringLiteral("-o"), out, QStringLiteral("--size"), QStringLiteral("0x5")}
                               << 2;
    QTest::newRow("size not WxH") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("four.split")),
                                                 QStringLiteral("-o"), out, QStringLiteral("--size"), QStringLiteral("big")}
                                  << 2;
    QTest::newRow("no output") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("four.split"))} << 2;
    QTest::newRow("missing layout") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("none.split")),
                                                   QStringLiteral("-o"), out}
                                    << 1;
}

void TestCliRender::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    LayoutBlock block;
    FillNewLayout(block, {QString(), 4, true});
    QVERIFY(SaveSplitFile(m_dir.filePath(QStringLiteral("four.split")), block).ok());
    QCOMPARE(runCli(args), exitCode);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.png"))));
}

QTEST_GUILESS_MAIN(TestCliRender)
#include "tst_cli_render.moc"
