// tessera-cli diff --render: layout B's device picture with A's outlines over it, read back as pixels.
#include "support/CliRun.h"

#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace tessera;
using namespace tessera::test;

namespace {

const QRgb kOld = qRgb(255, 214, 0);
const QRgb kAdded = qRgb(0, 220, 110);

int pixelsOf(const QImage& img, const QRect& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += (img.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
    return n;
}

// Four windows, each a quarter of the screen (relative values).
LayoutBlock quarters(int count = 4)
{
    LayoutBlock block;
    fillNewLayout(block, {QString(), 4, true});
    block.setCount(count);
    return block;
}

} // namespace

class TestCliDiffRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movedWindowShowsItsOldOutlineAndAnArrow();
    void addedAndRemovedWindows();
    void windowFarOffTheScreen();
    void refusals_data();
    void refusals();

private:
    QString save(const QString& name, const LayoutBlock& block);
    QImage diff(const QString& a, const QString& b, int expectedExit);

    QTemporaryDir m_dir;
};

QString TestCliDiffRender::save(const QString& name, const LayoutBlock& block)
{
    const QString path = m_dir.filePath(name);
    return saveSplitFile(path, block).ok() ? path : QString();
}

QImage TestCliDiffRender::diff(const QString& a, const QString& b, int expectedExit)
{
    const QString png = m_dir.filePath(QStringLiteral("diff.png"));
    QFile::remove(png);
    const CliRun run = runCli({QStringLiteral("diff"), a, b, QStringLiteral("--render"), png, QStringLiteral("--size"),
                               QStringLiteral("960x540")});
    if (run.exitCode != expectedExit)
        qWarning("exit %d: %s", run.exitCode, run.err.constData());
    return run.exitCode == expectedExit ? QImage(png) : QImage();
}

void TestCliDiffRender::movedWindowShowsItsOldOutlineAndAnArrow()
{
    const LayoutBlock a = quarters();
    LayoutBlock b = a;
    // Window 2 from (960, 0) to (768, 108) on the device: (480, 0) to (384, 54) on a half-size image.
    for (const auto& [axis, pixels] : {std::pair{Axis::X, 768}, std::pair{Axis::Y, 108}}) {
        b.record(1).entry(axis).setMode(0);
        b.record(1).entry(axis).setPixels(pixels);
    }
    const QImage same = diff(save(QStringLiteral("a.split"), a), save(QStringLiteral("a2.split"), a), 0);
    QCOMPARE(same.size(), QSize(960, 540));
    QCOMPARE(pixelsOf(same, same.rect(), kOld), 0); // nothing differs, nothing is drawn over B

    const QImage img = diff(save(QStringLiteral("a.split"), a), save(QStringLiteral("b.split"), b), 1);
    QCOMPARE(img.size(), QSize(960, 540));
    // A's outline of window 2 along its top edge (away from B's windows), dashed: the colour with gaps.
    const QRect topEdge(500, 0, 450, 2);
    const int onTop = pixelsOf(img, topEdge, kOld);
    QVERIFY2(onTop > topEdge.width() * 2 / 5 && onTop < topEdge.width() * 2 * 4 / 5,
             qPrintable(QString::number(onTop)));
    // And along its right edge, where B has nothing.
    QVERIFY(pixelsOf(img, QRect(957, 0, 3, 50), kOld) > 20);
    // B's window 2 itself is not outlined in A's colour: its top edge lies at y 54.
    QCOMPARE(pixelsOf(img, QRect(600, 52, 200, 4), kOld), 0);
    // The arrow runs from A's centre (720, 135) to B's (624, 189): its middle is drawn, and its head at B's end.
    QVERIFY(pixelsOf(img, QRect(670, 160, 5, 5), kOld) > 0);
    QVERIFY(pixelsOf(img, QRect(620, 180, 16, 12), kOld) > 10);
    // Far from both, nothing.
    QCOMPARE(pixelsOf(img, QRect(100, 300, 200, 200), kOld), 0);
}

void TestCliDiffRender::addedAndRemovedWindows()
{
    const QString four = save(QStringLiteral("four.split"), quarters(4));
    const QString three = save(QStringLiteral("three.split"), quarters(3));
    // Window 4 removed: a ghost over uncovered screen, lighter than the screen's black and its hatch.
    const QImage removed = diff(four, three, 1);
    QVERIFY(!removed.isNull());
    const QRgb ghost = removed.pixel(700, 420);
    QVERIFY2(qRed(ghost) > 0x54 && qRed(ghost) == qGreen(ghost) && qGreen(ghost) == qBlue(ghost),
             qPrintable(QString::number(ghost, 16)));
    QCOMPARE(pixelsOf(removed, removed.rect(), kAdded), 0);

    // Window 4 added: outlined and tagged new at its top-left corner; nothing dashed.
    const QImage added = diff(three, four, 1);
    QVERIFY(!added.isNull());
    QVERIFY(pixelsOf(added, QRect(600, 536, 200, 4), kAdded) > 300); // its bottom edge
    QVERIFY2(pixelsOf(added, QRect(482, 272, 18, 14), kAdded) > 100, // the tag
             qPrintable(QString::number(pixelsOf(added, QRect(482, 272, 18, 14), kAdded))));
    QCOMPARE(pixelsOf(added, added.rect(), kOld), 0);
}

void TestCliDiffRender::windowFarOffTheScreen()
{
    // A window of a damaged file spans far more pixels than the image: its old outline is drawn where it crosses
    // the image, at once, and the rest of the overlay as always.
    LayoutBlock a = quarters();
    for (const Axis axis : {Axis::W, Axis::H}) {
        a.record(3).entry(axis).setMode(0);
        a.record(3).entry(axis).setPixels(1 << 29);
    }
    const QImage img = diff(save(QStringLiteral("huge.split"), a), save(QStringLiteral("q.split"), quarters(3)), 1);
    QCOMPARE(img.size(), QSize(960, 540));
    QVERIFY(pixelsOf(img, QRect(700, 420, 40, 40), kOld) == 0);
    QVERIFY(qRed(img.pixel(700, 420)) > 0x54); // the ghost's fill
}

void TestCliDiffRender::refusals_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("image to standard output")
        << QStringList{QStringLiteral("--render"), QStringLiteral("-")} << QStringLiteral("--render needs a file name");
    QTest::newRow("size without render") << QStringList{QStringLiteral("--size"), QStringLiteral("10x10")}
                                         << QStringLiteral("--size goes with --render");
    QTest::newRow("size too large") << QStringList{QStringLiteral("--render"), QStringLiteral("x.png"),
                                                   QStringLiteral("--size"), QStringLiteral("16385x10")}
                                    << QStringLiteral("--size must be WxH");
}

void TestCliDiffRender::refusals()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    const QString a = save(QStringLiteral("r.split"), quarters());
    const CliRun run = runCli(QStringList{QStringLiteral("diff"), a, a} + options, {.workDir = m_dir.path()});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errText().contains(message), qPrintable(run.errText()));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.png"))));
}

QTEST_GUILESS_MAIN(TestCliDiffRender)
#include "tst_cli_diffrender.moc"
