// The toolbar and window icons: the pixels drawn at build time must be what drawing the SVG gives, in every ink
// and mode, and every button the editor shows at start must have them.
#include "app/platform/ToolbarIcons.h"
#include "app/shell/CommandTable.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace tessera;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage drawn(const QByteArray& svg, QSize size, qreal opacity = 1.0)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(opacity);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage premultiplied(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The largest difference of one channel of one pixel; -1 for images of different sizes.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
    }
    return largest;
}

QStringList toolbarIconPaths()
{
    QStringList paths;
    for (const auto* bar : {&CommandTable::mainToolbar(), &CommandTable::arrangeToolbar()}) {
        for (uint32_t id : *bar) {
            const std::optional<CommandInfo> info = CommandTable::find(id);
            if (info && !info->icon.isEmpty() && !paths.contains(info->icon))
                paths << info->icon;
        }
    }
    return paths;
}

} // namespace

class TestToolbarIcons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameAsDrawing_data();
    void sameAsDrawing();
    void programIconSizes();
    void startButtonsHavePixels();
    void inkChosenByColours_data();
    void inkChosenByColours();
};

void TestToolbarIcons::sameAsDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<int>("mode");
    const QStringList paths = toolbarIconPaths();
    QVERIFY(paths.size() > 10);
    // At the sizes the buttons ask for (drawn at build time), and at one they do not (drawn from the SVG).
    for (const QString& path : paths) {
        for (const QSize size : {QSize(16, 15), QSize(32, 30), QSize(24, 24)}) {
            for (const QColor& ink : {QColor(Qt::black), QColor(0xe0, 0xe0, 0xe0)}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    QTest::addRow("%s %dx%d ink %s %s", qPrintable(QFileInfo(path).completeBaseName()), size.width(),
                                  size.height(), qPrintable(ink.name()), mode == QIcon::Normal ? "normal" : "disabled")
                        << path << size << ink << int(mode);
                }
            }
        }
    }
}

void TestToolbarIcons::sameAsDrawing()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QColor, ink);
    QFETCH(int, mode);
    QByteArray svg = readAll(path);
    QVERIFY(!svg.isEmpty());
    const QIcon icon = toolbarIcon(path, ink);
    const QImage got = premultiplied(icon.pixmap(size, QIcon::Mode(mode)));

    // The alignment, distribution and size buttons are drawn in black ink alone: they take the palette's ink.
    const QString name = QFileInfo(path).completeBaseName();
    const bool inked = name.startsWith(u"align-") || name.startsWith(u"distribute-") || name.startsWith(u"same-");
    QImage expected;
    if (inked) {
        // In the ink asked for, stretched over the size; disabled at 0.4 opacity.
        svg.replace("#000000", ink.name().toLatin1());
        svg.replace("#000", ink.name().toLatin1());
        expected = drawn(svg, size, mode == QIcon::Disabled ? 0.4 : 1.0);
        // Black ink is the picture itself; another ink laid over it rounds by two at most (of 255).
        const int difference = largestDifference(got, expected);
        QVERIFY2(difference >= 0 && difference <= (ink == QColor(Qt::black) ? 0 : 2),
                 qPrintable(QString::number(difference)));
        return;
    }
    // Coloured: as drawn, at its own proportions within the size; other modes as the style renders them.
    QSize own = QSvgRenderer(svg).defaultSize();
    own.scale(size, Qt::KeepAspectRatio);
    expected = drawn(svg, own);
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        expected = premultiplied(
            QApplication::style()->generatedIconPixmap(QIcon::Mode(mode), QPixmap::fromImage(expected), &option));
    }
    QCOMPARE(got.size(), own);
    QCOMPARE(largestDifference(got, expected), 0);
}

void TestToolbarIcons::programIconSizes()
{
    // The sizes a window manager is given, and one it is not.
    const QByteArray svg = readAll(QStringLiteral(":/icons/tessera.svg"));
    for (int side : {16, 32, 64, 128, 48}) {
        const QImage got = premultiplied(programIcon().pixmap(QSize(side, side)));
#if defined(Q_OS_WIN)
        // The pictures are drawn at build time by the build machine's Qt Svg (6.4), the live drawing here by the
        // Windows build's (trixie's 6.8), which anti-aliases the program icon's edges differently.
        Q_UNUSED(got);
        Q_UNUSED(svg);
        QSKIP("the pre-drawn program icon comes from another Qt Svg version than the live drawing on Windows");
#else
        QCOMPARE(largestDifference(got, drawn(svg, QSize(side, side))), 0);
#endif
    }
}

void TestToolbarIcons::startButtonsHavePixels()
{
    // A button without pixels still shows, drawn from its SVG, but costs the start a reading of it.
    for (const QString& path : toolbarIconPaths()) {
        for (const QSize size : {QSize(16, 15), QSize(32, 30)}) {
            const QString pixels = QStringLiteral(":/icons/px/%1-%2x%3.argb")
                                       .arg(QFileInfo(path).completeBaseName())
                                       .arg(size.width())
                                       .arg(size.height());
            QVERIFY2(QResource(pixels).isValid(), qPrintable(pixels));
        }
    }
}

void TestToolbarIcons::inkChosenByColours_data()
{
    QTest::addColumn<QByteArray>("colours");
    QTest::addColumn<bool>("inked");
    QTest::newRow("short black") << QByteArray(R"(fill="#000")") << true;
    QTest::newRow("both blacks") << QByteArray(R"(fill="#000000" stroke="#000")") << true;
    QTest::newRow("black and white") << QByteArray(R"(fill="#000" stroke="#fff")") << false;
    QTest::newRow("a colour") << QByteArray(R"(fill="#3a7bd5")") << false;
    QTest::newRow("no colour named") << QByteArray(R"(fill="red")") << false;
    // Seven digits are no colour: what is left names none.
    QTest::newRow("seven digits") << QByteArray(R"(fill="red" id="#0000001")") << false;
    QTest::newRow("an id after black") << QByteArray(R"(fill="#000" id="#abcdefgh")") << true;
}

void TestToolbarIcons::inkChosenByColours()
{
    QFETCH(QByteArray, colours);
    QFETCH(bool, inked);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("probe.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="15" viewBox="0 0 16 15">)"
                           R"(<rect x="0" y="0" width="16" height="15" )" +
        colours + R"(/></svg>)";
    QVERIFY(file.write(svg) == svg.size());
    file.close();
    // A blue ink shows wherever the drawing was black.
    const QImage got = toolbarIcon(path, QColor(Qt::blue)).pixmap(QSize(16, 15)).toImage();
    const QColor middle = got.pixelColor(8, 7);
    const QColor asDrawn = drawn(svg, QSize(16, 15)).pixelColor(8, 7);
    if (inked)
        QCOMPARE(middle, asDrawn == QColor(Qt::black) ? QColor(Qt::blue) : asDrawn);
    else
        QCOMPARE(middle, asDrawn);
}

QTEST_MAIN(TestToolbarIcons)
#include "tst_toolbaricons.moc"
