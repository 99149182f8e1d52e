// tessera-cli render: the headless image of a layout, read back as pixels.
#include "support/CliRun.h"
#include "support/PosixOnly.h"

#include "core/layout/Presets.h"
#include "core/layout/SplitFile.h"
#include "core/support/RectFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>

using namespace tessera;
using namespace tessera::test;

namespace {

// Compared exactly, so the sampled points have to keep clear of the labels, whose smoothed edges
// mix colours.
const QColor kFill(56, 71, 94);
const QColor kOutline(128, 128, 128);

// Screen no window covers: near black, or the lighter hatch over it.
bool isUncovered(QRgb c)
{
    // Drops the alpha byte, so an opaque 0xff141414 matches 0x141414. The window fill is 0x38475e
    // and the outline 0x808080, so neither passes for uncovered screen.
    c &= 0xffffff;
    return c == 0x141414 || c == 0x545454;
}

// A range instead of one colour, since the edges of the letters blend into the fill. The fill's
// red is 56, the outline's 128 and the hatch's 84, so none of them reaches the limit of 150.
bool isLabelRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }

// Red label pixels inside a rectangle.
int redPixels(const QImage& img, const QRect& r)
{
    // right() and bottom() are the last pixels inside a QRect, hence <= in both loops. The
    // rectangle must lie within the image, as QImage::pixel() gives no usable result outside it.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isLabelRed(img.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

// Each case runs a program through runCli() and judges it by its exit code, its output and the
// files it leaves.
class TestCliRender : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsTheLayout();
    void drawsTheDevicePictureScaled();
    void uncoveredScreenAndFittedLabels_data();
    void uncoveredScreenAndFittedLabels();
    void standardOutput();
    void fullDiskKeepsEarlierImage_data();
    void fullDiskKeepsEarlierImage();
    void refusals_data();
    void refusals();
    void missingHelper();
    void helperInThePrivateProgramFolder();
    void quietWithoutRuntimeFolder_data();
    void quietWithoutRuntimeFolder();
    void linksNoGraphics();

private:
    QString fourWindows();

    // Shared by all cases and rows, so a file stays for the ones that follow. refusals() relies on
    // no other case writing x.png here; those that use this name do so in folders of their own.
    QTemporaryDir m_dir;
};

// Gives an empty path when saving fails. QVERIFY returns without a value and cannot be used in a
// function that returns one, so the callers check the path themselves.
QString TestCliRender::fourWindows()
{
    LayoutBlock block;
    fillNewLayout(block, {QString(), 4, true});
    const QString split = m_dir.filePath(QStringLiteral("four.split"));
    return saveSplitFile(split, block).ok() ? split : QString();
}

void TestCliRender::drawsTheLayout()
{
    // Four quarters on a 400 × 200 canvas: windows of 200 × 100.
    LayoutBlock block;
    QVERIFY(fillNewLayout(block, {QString(), 4, true}));
    const QString split = m_dir.filePath(QStringLiteral("four.split"));
    const QString png = m_dir.filePath(QStringLiteral("four.png"));
    QVERIFY(saveSplitFile(split, block).ok());
    QCOMPARE(runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png, QStringLiteral("--size"),
                     QStringLiteral("400x200")})
                 .exitCode,
             0);

    const QImage img(png);
    QCOMPARE(img.size(), QSize(400, 200));
    // Fill away from the edges and the labels.
    QCOMPARE(img.pixelColor(20, 80), kFill);
    QCOMPARE(img.pixelColor(380, 180), kFill);
    // The shared edge of windows 1 and 2, and of windows 1 and 3, is outlined.
    QCOMPARE(img.pixelColor(200, 50), kOutline);
    // Window 3 starts at y 100, so this row of pixels is its top edge. The labels sit around y 50
    // and y 150, well away from it.
    QCOMPARE(img.pixelColor(100, 100), kOutline);
    // Each window carries its red label around its centre, none elsewhere.
    for (const QRect& window :
         {QRect(0, 0, 200, 100), QRect(200, 0, 200, 100), QRect(0, 100, 200, 100), QRect(200, 100, 200, 100)}) {
        // For the first window center() is (99, 49), so the box covers x 59 to 138 and y 29 to 68.
        const QRect centre(window.center() - QPoint(40, 20), QSize(80, 40));
        QVERIFY2(
            redPixels(img, centre) > 20,
            qPrintable(QStringLiteral("no label near (%1, %2)").arg(window.center().x()).arg(window.center().y())));
    }
    // This corner ends at x 49 and y 29, left of the box searched for the first window's label.
    QCOMPARE(redPixels(img, QRect(0, 0, 50, 30)), 0);
}

void TestCliRender::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    const QString out = m_dir.filePath(QStringLiteral("x.png"));
    // Exit code 2 stands for arguments that cannot be used, 1 for a proper command that fails
    // while it runs, such as the missing layout in the last row.
    QTest::newRow("size zero") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("four.split")),
                                              QStringLiteral("-o"),     out,
                                              QStringLiteral("--size"), QStringLiteral("0x5")}
                               << 2;
    QTest::newRow("size not WxH") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("four.split")),
                                                 QStringLiteral("-o"),     out,
                                                 QStringLiteral("--size"), QStringLiteral("big")}
                                  << 2;
    QTest::newRow("no output") << QStringList{QStringLiteral("render"), m_dir.filePath(QStringLiteral("four.split"))}
                               << 2;
    QTest::newRow("missing layout") << QStringList{QStringLiteral("render"),
                                                   m_dir.filePath(QStringLiteral("none.split")), QStringLiteral("-o"),
                                                   out}
                                    << 1;
}

void TestCliRender::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    // The layout is written before each run, so the rows that name four.split can fail only for
    // the reason they are named after, not for want of a file.
    LayoutBlock block;
    fillNewLayout(block, {QString(), 4, true});
    QVERIFY(saveSplitFile(m_dir.filePath(QStringLiteral("four.split")), block).ok());
    QCOMPARE(runCli(args).exitCode, exitCode);
    // A refused command must not leave an image behind, not even an empty one.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.png"))));
}

// A window at absolute 1500, 700 (300 × 300) on a 960 × 540 render lies at 750, 350 (150 × 150): the device's
// picture scaled. With --canvas the absolute values count image pixels, and the window lies past the image.
void TestCliRender::drawsTheDevicePictureScaled()
{
    // The rectangle is given as left, top, right, bottom: 1500 + 300 = 1800 and 700 + 300 = 1000.
    LayoutBlock block = test::layoutOf({{1500, 700, 1800, 1000}});
    const QString split = m_dir.filePath(QStringLiteral("far.split"));
    QVERIFY(saveSplitFile(split, block).ok());
    const QString device = m_dir.filePath(QStringLiteral("device.png"));
    const QString canvas = m_dir.filePath(QStringLiteral("canvas.png"));
    const QStringList args{QStringLiteral("render"), split, QStringLiteral("--size"), QStringLiteral("960x540")};
    QCOMPARE(runCli(args + QStringList{QStringLiteral("-o"), device}).exitCode, 0);
    QCOMPARE(runCli(args + QStringList{QStringLiteral("-o"), canvas, QStringLiteral("--canvas")}).exitCode, 0);

    const QImage onDevice(device);
    QCOMPARE(onDevice.size(), QSize(960, 540));
    // The scaled window covers x 750 to 899 and y 350 to 499, with its centre near (825, 425).
    // This box of 80 × 40 lies around that point.
    QVERIFY(redPixels(onDevice, QRect(785, 405, 80, 40)) > 20);
    // The samples cross the left edge at mid-height: x 740 is still outside, 750 is the outline
    // and 760 the fill. The two after them do the same for the top edge at y 350.
    QVERIFY(isUncovered(onDevice.pixel(740, 425)));
    QCOMPARE(onDevice.pixelColor(760, 425), kFill);
    QCOMPARE(onDevice.pixelColor(750, 425), kOutline);
    QVERIFY(isUncovered(onDevice.pixel(825, 345)));
    QCOMPARE(onDevice.pixelColor(825, 350), kOutline);

    const QImage onCanvas(canvas);
    // On the canvas the window begins at x 1500, beyond the image's last column 959, so neither
    // its label nor its outline can show.
    QCOMPARE(redPixels(onCanvas, QRect(0, 0, 960, 540)), 0);
    // These points held the outline and the uncovered screen in the device picture. On the canvas
    // both have the plain fill, which also serves as its background.
    QCOMPARE(onCanvas.pixelColor(750, 425), kFill);
    QCOMPARE(onCanvas.pixelColor(740, 425), kFill);
}

void TestCliRender::uncoveredScreenAndFittedLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");
    // Two languages by two sizes make four rows. Label texts can differ in width between
    // languages, and the smaller size leaves each window only 80 × 45 pixels to hold one.
    for (const char* language : {"en", "zh"})
        for (const char* size : {"1920x1080", "960x540"})
            QTest::addRow("%s, %s", language, size) << QString::fromLatin1(language) << QString::fromLatin1(size);
}

// The 36 windows of the quarter preset: each window's label inside it, none on the uncovered three quarters of
// the screen, which show apart from the windows; the canvas keeps the window fill there.
void TestCliRender::uncoveredScreenAndFittedLabels()
{
    QFETCH(QString, language);
    QFETCH(QString, size);
    LayoutBlock block;
    QVERIFY(fillNewLayout(block, {QString(), 36, false}));
    const QString split = m_dir.filePath(QStringLiteral("quarter.split"));
    QVERIFY(saveSplitFile(split, block).ok());
    const QString device = m_dir.filePath(QStringLiteral("quarter.png"));
    const QString canvas = m_dir.filePath(QStringLiteral("quarter-canvas.png"));
    // --lang is a global option and stands before the command, the options of render after it.
    const QStringList args{QStringLiteral("--lang"), language, QStringLiteral("render"), split,
                           QStringLiteral("--size"), size};
    QCOMPARE(runCli(args + QStringList{QStringLiteral("-o"), device}).exitCode, 0);
    QCOMPARE(runCli(args + QStringList{QStringLiteral("-o"), canvas, QStringLiteral("--canvas")}).exitCode, 0);

    const QImage image(device);
    const int w = image.width();
    const int h = image.height();
    // The quarter holds 6 × 6 windows; a label pixel that strays from its window's middle runs into the outlines.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            // Multiplying before dividing keeps rounding from adding up over the columns. At 960 ×
            // 540, column 1 runs from 480 * 1 / 6 = 80 to 480 * 2 / 6 - 1 = 159; the - 1 is there
            // because QRect's second corner is inside the rectangle.
            const QRect window(QPoint(w / 2 * column / 6, h / 2 * row / 6),
                               QPoint(w / 2 * (column + 1) / 6 - 1, h / 2 * (row + 1) / 6 - 1));
            QVERIFY2(redPixels(image, window.adjusted(2, 2, -2, -2)) > 0,
                     qPrintable(QStringLiteral("window %1 shows no label").arg(row * 6 + column + 1)));
            // Only the left and top strips are searched. A label that runs over the right or
            // bottom edge turns up in the strip of the next window or, past the last one, in the
            // uncovered part checked below.
            QCOMPARE(redPixels(image, QRect(window.left(), window.top(), 3, window.height())), 0);
            QCOMPARE(redPixels(image, QRect(window.left(), window.top(), window.width(), 3)), 0);
        }
    // Together the two rectangles form the L around the quarter. They start one pixel past the
    // middle, since the outline of the last windows may lie on the middle line itself: at a width
    // of 960 the first covers x 481 to 959.
    const QRect uncovered[] = {QRect(w / 2 + 1, 0, w / 2 - 1, h), QRect(0, h / 2 + 1, w / 2, h / 2 - 1)};
    for (const QRect& r : uncovered) {
        QCOMPARE(redPixels(image, r), 0);
        // A sample of every 7th row and 5th column is enough for the background, while the red
        // count above has looked at each pixel.
        for (int y = r.top(); y <= r.bottom(); y += 7)
            for (int x = r.left(); x <= r.right(); x += 5)
                QVERIFY2(isUncovered(image.pixel(x, y)), qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
    }
    // The point is the middle of the bottom right quarter, (720, 405) at 960 × 540, where the
    // device picture shows uncovered screen.
    const QImage plain(canvas);
    QCOMPARE(plain.pixelColor(w * 3 / 4, h * 3 / 4), kFill);
}

void TestCliRender::standardOutput()
{
    const QString split = fourWindows();
    QVERIFY(!split.isEmpty());
    const QString png = m_dir.filePath(QStringLiteral("file.png"));
    // The same render to a file first, as the bytes to compare with.
    QCOMPARE(runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png, QStringLiteral("--size"),
                     QStringLiteral("120x80")})
                 .exitCode,
             0);
    QTemporaryDir workDir;
    const CliRun r = runCli({QStringLiteral("render"), split, QStringLiteral("-o"), QStringLiteral("-"),
                             QStringLiteral("--size"), QStringLiteral("120x80")},
                            {.workDir = workDir.path()});
    QCOMPARE(r.exitCode, 0);
    // Equal bytes mean that no message or line ending conversion has got into the image on
    // standard output.
    QCOMPARE(r.out, readAll(png));
    QCOMPARE(QImage::fromData(r.out, "PNG").size(), QSize(120, 80));
    // "-" must not be taken for a file name: a file called that would appear in the working
    // folder.
    QVERIFY(QDir(workDir.path()).isEmpty());
}

void TestCliRender::fullDiskKeepsEarlierImage_data()
{
    QTest::addColumn<double>("fitting");
    // The number is the share of the larger image's bytes that may be written. With 0 the very
    // first write fails, with 0.5 a later one, after part of the data has been accepted.
    QTest::newRow("nothing fits") << 0.0;
    QTest::newRow("half the image fits") << 0.5;
}

// A file-size limit in the child stands in for a full disk: writes past it fail with EFBIG.
void TestCliRender::fullDiskKeepsEarlierImage()
{
    TESSERA_POSIX_ONLY("Windows has no file-size limit (RLIMIT_FSIZE) to stand in for a full disk");
    QFETCH(double, fitting);
    const QString split = fourWindows();
    QVERIFY(!split.isEmpty());
    // A folder of its own, because the last check compares the complete list of its files.
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("four.png"));
    QCOMPARE(runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png, QStringLiteral("--size"),
                     QStringLiteral("300x200")})
                 .exitCode,
             0);
    const QByteArray before = readAll(png);
    QVERIFY(!QImage::fromData(before, "PNG").isNull());

    // Rendered without a limit, only to learn how many bytes the image needs that the limited run
    // will try to write.
    const QString larger = m_dir.filePath(QStringLiteral("larger.png"));
    QCOMPARE(runCli({QStringLiteral("render"), split, QStringLiteral("-o"), larger, QStringLiteral("--size"),
                     QStringLiteral("900x600")})
                 .exitCode,
             0);
    const QByteArray after = readAll(larger);
    QVERIFY(after.size() > before.size());

    // If the larger image took 10000 bytes, the limit would be 0 or 5000. It is set in the child
    // alone, so the test itself can go on writing.
    const auto limit = quint64(fitting * double(after.size()));
    const CliRun r = runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png, QStringLiteral("--size"),
                             QStringLiteral("900x600")},
                            {.child = fileSizeLimitInChild(limit)});
    QCOMPARE(r.exitCode, 1);
    // The system's error is named, also when part of the file was written before the disk filled up.
    QVERIFY2(r.errText().contains(png + QStringLiteral(": cannot write the file: ") +
                                  QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(r.errText()));
    // The failed run must leave the earlier image as it was, byte for byte, not cut short or
    // replaced by half of the new one.
    QCOMPARE(readAll(png), before);
    // No partly written temporary file may stay behind. QDir::Hidden is needed to see one whose
    // name begins with a dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("four.png")});
}

// Without its drawing helper beside it, tessera-cli says so and writes nothing.
void TestCliRender::missingHelper()
{
    const QString split = fourWindows();
    QVERIFY(!split.isEmpty());
    QTemporaryDir dir;
    const QString lonely = dir.filePath(QStringLiteral("tessera-cli"));
    // TESSERA_CLI holds the path of the built program. QFile::copy() takes the permissions along,
    // so the copy can be run, but the helper stays in the build folder.
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("TESSERA_CLI")), lonely));
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const CliRun r = runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png}, {.program = lonely});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.errText().contains(QStringLiteral("render: cannot start the drawing helper")), qPrintable(r.errText()));
    QVERIFY(!QFile::exists(png));
}

// Installed, tessera-cli is in bin and its helper in libexec/tessera: it is found from tessera-cli's own folder.
void TestCliRender::helperInThePrivateProgramFolder()
{
#if defined(Q_OS_WIN)
    QSKIP("on Windows the helper is installed beside tessera-cli, which the other cases cover");
#endif
    const QString split = fourWindows();
    QVERIFY(!split.isEmpty());
    QTemporaryDir prefix;
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("libexec/tessera"))));
    const QString built = QString::fromLocal8Bit(qgetenv("TESSERA_CLI"));
    const QString cli = prefix.filePath(QStringLiteral("bin/tessera-cli"));
    QVERIFY(QFile::copy(built, cli));
    // The helper is taken from beside the built program and put into libexec/tessera only. With
    // nothing but tessera-cli in bin, a search limited to the program's own folder would fail
    // here.
    QVERIFY(QFile::copy(QFileInfo(built).dir().filePath(QStringLiteral("tessera-render")),
                        prefix.filePath(QStringLiteral("libexec/tessera/tessera-render"))));
    const QString png = prefix.filePath(QStringLiteral("x.png"));
    const CliRun r = runCli({QStringLiteral("render"), split, QStringLiteral("-o"), png, QStringLiteral("--size"),
                             QStringLiteral("120x80")},
                            {.program = cli});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QImage(png).size(), QSize(120, 80));
}

void TestCliRender::quietWithoutRuntimeFolder_data()
{
    QTest::addColumn<QStringList>("args");
    // "@" holds the place of the layout's path, which the test fills in once it has saved the
    // file. Each row must keep its output name at index 3, where the test looks for it.
    QTest::newRow("render") << QStringList{QStringLiteral("render"), QStringLiteral("@"),
                                           QStringLiteral("-o"),     QStringLiteral("out.png"),
                                           QStringLiteral("--size"), QStringLiteral("120x80")};
    QTest::newRow("sheet") << QStringList{QStringLiteral("sheet"), QStringLiteral("@"), QStringLiteral("-o"),
                                          QStringLiteral("out.svg")};
}

// Under cron or CI there is no XDG_RUNTIME_DIR: the drawing commands work and say nothing about it.
void TestCliRender::quietWithoutRuntimeFolder()
{
    QFETCH(QStringList, args);
    const QString split = fourWindows();
    QVERIFY(!split.isEmpty());
    args.replaceInStrings(QStringLiteral("@"), split);
    QTemporaryDir work;
    // The output names are relative, so the files land in this working folder.
    const CliRun r = runCli(args, {.workDir = work.path(), .unsetEnvironment = {QStringLiteral("XDG_RUNTIME_DIR")}});
    QCOMPARE(r.exitCode, 0);
    // Exit code 0 is not enough: a warning about the missing folder would reach the user's cron
    // mail or CI log, so the error output has to be empty.
    QCOMPARE(r.errText(), QString());
    // QFileInfo::size() is 0 for a file that does not exist, so this covers a missing output as
    // well as an empty one.
    QVERIFY(QFileInfo(work.filePath(args.at(3))).size() > 0);
}

// Commands that draw nothing must start without the graphics stack: tessera-cli itself needs Qt Core only.
void TestCliRender::linksNoGraphics()
{
    TESSERA_POSIX_ONLY("ldd reads ELF programs only");
    // Here ldd is the program that runs and tessera-cli is its argument. ldd also lists the
    // libraries that other libraries pull in, so an indirect link to the graphics stack is found
    // too.
    const CliRun ldd = runCli({QString::fromLocal8Bit(qgetenv("TESSERA_CLI"))},
                              {.program = QStringLiteral("ldd"), .timeoutMs = 30000});
    QCOMPARE(ldd.exitCode, 0);
    const QString libraries = QString::fromLocal8Bit(ldd.out);
    // Shows that the list was really read. Without this, empty output would pass the checks for
    // absent libraries below.
    QVERIFY2(libraries.contains(QStringLiteral("libQt6Core")), qPrintable(libraries));
    // The names are matched as parts of the text, so libGL also catches libGLX, and libxcb its
    // companion libraries.
    for (const QString& graphics : {QStringLiteral("libQt6Gui"), QStringLiteral("libGL"), QStringLiteral("libX11"),
                                    QStringLiteral("libxcb"), QStringLiteral("libfontconfig")})
        QVERIFY2(!libraries.contains(graphics), qPrintable(graphics + QStringLiteral(" in\n") + libraries));
}

// The test process itself needs only a QCoreApplication: QImage reads pixels without a display, so
// the cases run on a machine that has none.
QTEST_GUILESS_MAIN(TestCliRender)
#include "tst_cli_render.moc"
